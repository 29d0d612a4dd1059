#pragma once

#include "content/Content.h"

namespace content {

enum class Effect {
    Confetti,  ///< A building pops up.
    Puff,      ///< Something appears or vanishes.
    DirtCloud,
    Sparkle,    ///< A table or a machine is clean.
    StarBurst,  ///< A whole room is.
    Suds,       ///< Loops.
    CoinBurst,
    Anger,
    Sweat,
    LevelUp,
    SpeedTrail,  ///< Loops.
    Strength,    ///< Loops.
    Footprints,  ///< Only what is emitted by hand.
};

/// A child of `parent` that waits to be played.
Ref<ParticleSystem> AddEffect(Ref<Object> parent, Effect effect, Vec3 at = Vec3(0));
/// Each copy plays at once and then removes itself.
Template OneShotEffect(Effect effect);

}  // namespace content

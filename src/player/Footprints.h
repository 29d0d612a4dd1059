#pragma once

#include "core/Game.h"

namespace game {

/// Leaves left and right footprints behind a walking model.
class RingBufferHome : public Component {
public:
    Ref<ParticleSystem> footStepParticle;
    /// The way between two prints.
    float delta = 1;
    /// How far a print lies to the side.
    float gap = 0.5f;

private:
    void OnStart() override { lastEmit = Position(); }
    void OnFrame() override;

    virtual bool LeavesPrints() const { return true; }

    Vec3 lastEmit{0};
    /// 1 is the right foot, -1 the left.
    float dir = 1;
};

/// The same, except while the player is in water.
class RingBuffer final : public RingBufferHome {
private:
    bool LeavesPrints() const override;
};

}  // namespace game

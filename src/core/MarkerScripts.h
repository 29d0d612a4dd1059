#pragma once

#include "core/Game.h"

// Scripts without behaviour, which a scene may carry or bind to.
namespace game {

/// This edition has no haptics.
class HapticTest final : public Component {
public:
    void PlayEmphasis() {}
    void PlayConstant() {}
};

class border final : public Component {};
class Misc final : public Component {};
class tya final : public Component {};

}  // namespace game

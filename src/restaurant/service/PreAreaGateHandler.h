#pragma once

#include "core/Game.h"

namespace game {

/// The exit to the previous area. The collider tagged "Player" entering its trigger ends the player's input for good.
class PreAreaGateHandler final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game

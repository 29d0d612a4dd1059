#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that keeps the upgrade panel open while the player stands in it.
class UpgradeStation final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace game

#pragma once

#include "core/Game.h"
#include "restaurant/building/ZoneName.h"

namespace game {

/// A trigger that notes which zone the player is in. It takes every collider for the player.
class ZoneCollider final : public Component {
public:
    ZoneName currentZone = ZoneName::Zone1;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game

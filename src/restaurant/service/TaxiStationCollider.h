#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that opens the restaurants map for the collider tagged "Player".
class TaxiStationCollider final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace game

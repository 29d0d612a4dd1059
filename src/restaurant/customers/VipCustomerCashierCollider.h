#pragma once

#include "core/Game.h"

namespace game {

/// A trigger at the head of a queue, where a VIP customer places its order.
class VipCustomerCashierCollider final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace game

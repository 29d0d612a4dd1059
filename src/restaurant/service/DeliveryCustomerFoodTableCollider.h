#pragma once

#include "core/Game.h"

namespace game {

/// On the delivery table's tutorial marker, which starts hidden: once the player carries an item, it hides its object
/// and points on to the customer.
class DeliveryCustomerFoodTableCollider final : public Component {
private:
    void OnStart() override;

    Routine PointOnWhenLoaded();
};

}  // namespace game

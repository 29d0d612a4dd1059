#pragma once

#include <optional>

#include "core/Game.h"
#include "restaurant/service/SeatTrigger.h"

namespace game {

class Customer;
class TableFoodHandler;

/// One place at a table, a sunbed or a hammock. Customers walk to its object's position.
///
/// Without a collider on its object it is a mere marker: that is how a queue, an entrance, a toilet and an order table
/// list their one spot. The delivery customer orders at the first of these triggers that it enters.
class GeneralCustomerIntract final : public SeatTrigger {
public:
    /// The seated customer's position and facing. Without one, the spot's own.
    Ref<Object> customerEndPointTransform;
    /// The customer moves with the end point, as in a hammock.
    bool setCustomerAsChild = false;
    /// Optional; one for each spot.
    Ref<TableFoodHandler> tableFoodHandler;
    Event<> onCustomerEnter;
    Event<> onCustomerExit;
    /// Optional. A leaving guest turns it by 45 degrees about its local z axis, so that axis must stand upright.
    Ref<Object> chair;

    Ref<Object> EndPoint() const { return customerEndPointTransform ? customerEndPointTransform : Owner(); }
    void TidyChair();

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    bool Expects(const Customer& customer) const override;
    void OnArrive(Ref<Customer> customer) override;
    void OnLeave(Ref<Customer> customer) override;
    void ServeFood(const Customer& customer);

    std::optional<Quat> chairOriginalRotation;
};

}  // namespace game

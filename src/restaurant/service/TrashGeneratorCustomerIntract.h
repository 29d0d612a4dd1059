#pragma once

#include "core/Game.h"
#include "restaurant/service/SeatTrigger.h"

namespace game {

class Customer;

/// The plainest seat: the customer stays where it entered, and makes trash.
class TrashGeneratorCustomerIntract final : public SeatTrigger {
private:
    void OnArrive(Ref<Customer> customer) override;
    void OnLeave(Ref<Customer> customer) override;
};

}  // namespace game

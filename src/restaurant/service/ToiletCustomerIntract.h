#pragma once

#include "core/Game.h"
#include "restaurant/service/SeatTrigger.h"

namespace game {

class Customer;
class MoneyGenerator;
class TakerGiver;

/// A toilet, which needs one service item (of type `Pizza`) after its block's `customerMaxAccessCount` visits, and
/// turns customers away until it has it. Its block is a seat of station type `Table`, without a trash generator, whose
/// one spot is a marker on another object inside this trigger.
class ToiletCustomerIntract final : public SeatTrigger {
public:
    Ref<Object> customerLayPosition;
    /// The request's bubble, and its row.
    Ref<Canvas> canvas;
    Ref<Object> uiItem;
    /// Its object is hidden and shown, so it is not this one.
    Ref<TakerGiver> taker;
    Ref<MoneyGenerator> moneyGenerator;
    /// Opens to the local Euler angles (0, 0, -113): it rests unrotated, under a mount whose z axis stands upright.
    Ref<Object> door;

    void CallServiceRequired();
    bool IsOrderCompleted() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnArrive(Ref<Customer> customer) override;
    void OnLeave(Ref<Customer> customer) override;

    Quat doorRestRotation = NoRotation;
    bool serviceIsReset = false;
};

}  // namespace game

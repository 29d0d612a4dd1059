#pragma once

#include "core/Game.h"
#include "restaurant/service/SeatTrigger.h"
#include "restaurant/service/ShoppingList.h"

namespace game {

class Customer;
class MoneyGenerator;

/// A table for one, whose guest orders burgers and fish and leaves a tip. Its block is a seat of station type `Table`
/// whose one spot is a marker on another object inside this trigger.
class ResturantTable final : public SeatTrigger, public ShoppingList {
public:
    Ref<Object> customerLayPosition;
    Ref<Canvas> canvas;
    /// Optional; both start hidden.
    Ref<Object> hamberModel;
    Ref<Object> vegetableModel;
    Ref<MoneyGenerator> moneyGenerator;

    /// Shows the dish that was ordered first, in place of the bubble.
    void ActiveTrashGenerator();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnArrive(Ref<Customer> customer) override;
    void OnLeave(Ref<Customer> customer) override;
};

}  // namespace game

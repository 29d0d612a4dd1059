/*
 * Tells the kinds of station apart; a seat passes its station's kind to Customer::Act.
 */
#pragma once

namespace game {

enum class StationType {
    Entrance,
    CashDesk,
    NewZone,
    TrashBin,
    AssistantStart,
    UpgradeStation,
    Assistant,
    Zone,
    Table,
    SunBed,
    CustomerQ,
    VIPFoodTable,
    CleanStuffTable,
    DevliveryCustomerPos
};

}  // namespace game

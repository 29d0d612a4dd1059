/*
 * Serves one guest from arrival to departure on top of SeatTrigger, which decides who is admitted
 * and when it has left. Arrival draws a shopping list and shows the bubble, which the frame check
 * hides once the list is filled. Departure drops the tip, frees the block and resets the visuals.
 */
#include "restaurant/service/ResturantTable.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/UIRect.h"
#include "player/ServiceType.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/MoneyGenerator.h"

namespace game {

namespace {
constexpr int FramesPerCheck = 5;
const std::vector<ServiceType> resturantItems{ServiceType::Hamber, ServiceType::Fish};
}  // namespace

void ResturantTable::OnCreate() {
    // The base version finds the block and the trash generator, which the rest of this class
    // relies on.
    SeatTrigger::OnCreate();
    SetShown(canvas, false);
    ClearTakers();
}

void ResturantTable::OnFrame() {
    if (Time::FrameCount() % FramesPerCheck == 0 && IsOrderCompleted()) SetShown(canvas, false);
}

void ResturantTable::OnArrive(Ref<Customer> customer) {
    // A guest refused here is never admitted, so its exit doesn't trigger OnLeave.
    if (!block->IsClean()) return TurnAway(customer);
    InitBuyingList(resturantItems);
    SetShown(canvas, true);
    block->SetIsBusy(true);
    Admit(customer, {{"Table", this}});
    Place(customer, customerLayPosition);
}

void ResturantTable::OnLeave(Ref<Customer> /*customer*/) {
    if (moneyGenerator) moneyGenerator->DropTip(GameManager::VIPCustomerGemValue());
    StopTrash();
    block->Vacate();
    if (trashGen && trashGen->TrashCount() == 0) trashGen->MakeClean(false);
    ClearTakers();
    SetShown(canvas, false);
    SetShown(hamberModel, false);
    SetShown(vegetableModel, false);
}

void ResturantTable::ActiveTrashGenerator() {
    // Clearing the takers leaves the list itself intact, so the first dish is still known. An
    // empty list shows the vegetable model.
    const bool burger = !BuyingList().empty() && BuyingList().front().first == ServiceType::Hamber;
    SetShown(burger ? hamberModel : vegetableModel, true);
    SetShown(canvas, false);
}

}  // namespace game

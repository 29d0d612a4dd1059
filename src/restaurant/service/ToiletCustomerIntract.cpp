/*
 * Lets customers use a seat until the block's visits run out, then shows a request and turns
 * arrivals away until the taker is full. An arrival opens the door and marks the block busy; a
 * departure closes it, may drop a tip, vacates the block and counts the visit. OnFrame waits for
 * the finished order and resets the count, which opens the seat again.
 */
#include "restaurant/service/ToiletCustomerIntract.h"

#include "core/IfPresent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"
#include "player/ServiceType.h"
#include "player/TakerGiver.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/ShoppingList.h"

namespace game {

namespace {
constexpr float DoorOpenDegrees = -113;
constexpr float DoorOpenSeconds = 0.2f;
constexpr float DoorCloseSeconds = 0.1f;
constexpr int TipPieces = 2;
constexpr int FramesPerPaperCheck = 5;
}  // namespace

void ToiletCustomerIntract::OnCreate() {
    SeatTrigger::OnCreate();
    if (door) doorRestRotation = door->LocalRotation();
    SetShown(canvas, false);
    ClearTaker(taker);
}

void ToiletCustomerIntract::OnStart() {
    // The count starts at its maximum, so the first request comes before the first customer.
    block->accessCount = block->customerMaxAccessCount;
    CallServiceRequired();
}

void ToiletCustomerIntract::CallServiceRequired() {
    ClearTaker(taker);
    if (taker) OpenTaker(taker, ServiceType::Pizza, 1);
    SetShown(uiItem, true);
    SetShown(canvas, true);
    serviceIsReset = true;
}

bool ToiletCustomerIntract::IsOrderCompleted() const { return !taker || taker->IsFull(); }

void ToiletCustomerIntract::OnFrame() {
    // The flag is true only while a request is pending; without it, a full taker would reset the
    // count at each check. Without a taker the order counts as completed, so the request ends at
    // the next check.
    if (Time::FrameCount() % FramesPerPaperCheck != 0 || !serviceIsReset || !IsOrderCompleted()) return;
    serviceIsReset = false;
    SetShown(canvas, false);
    block->ResetAccessCount();
}

void ToiletCustomerIntract::OnArrive(Ref<Customer> customer) {
    if (!block->IsAccessable()) return TurnAway(customer);
    if (door) Tween::LocalRotate(door, FromEuler({0, 0, DoorOpenDegrees}), DoorOpenSeconds);
    block->SetIsBusy(true);
    Admit(customer, {{"Toilet", this}});
    Place(customer, customerLayPosition);
}

void ToiletCustomerIntract::OnLeave(Ref<Customer> /*customer*/) {
    if (door) Tween::LocalRotate(door, doorRestRotation, DoorCloseSeconds);
    // Tested before the count rises, so the last visit before a request is not refused its tip for
    // being the last.
    if (block->IsAccessable() && moneyGenerator)
        moneyGenerator->DropTip(TipPieces * MetaManager::Instance()->Money2x());
    block->Vacate();
    ++block->accessCount;
    if (!block->IsAccessable()) CallServiceRequired();
}

}  // namespace game

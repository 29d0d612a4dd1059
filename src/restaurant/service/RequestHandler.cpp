/*
 * Runs one order at a time: InitRequestList clears the old one, draws a type and count, and opens
 * the first taker and the bubble. The frame check then waits for that taker to fill and reports
 * completion through OnOrderCompleted. Subclasses supply the type and the count's range.
 */
#include "restaurant/service/RequestHandler.h"

#include <algorithm>

#include "core/IfPresent.h"
#include "engine/ui/UIRect.h"
#include "player/TakerGiver.h"
#include "restaurant/service/ShoppingList.h"

namespace game {

void RequestHandler::OnCreate() {
    HideBubble();
    if (clearTakersOnEnable) ClearTakers();
}

void RequestHandler::OnStart() { InitItemTypes(); }

void RequestHandler::SetItemType(ServiceType type) {
    resturantItems = {type};
    if (Taker()) Taker()->serviceType = type;
}

void RequestHandler::InitRequestList() {
    // An order may be asked for before OnStart has set the type.
    if (resturantItems.empty()) InitItemTypes();
    orderCount = 0;
    ClearTakers();
    totalOrderCompleted = false;
    if (resturantItems.empty()) return;

    const int least = GetMinItemCount();
    // The upper bound is exclusive: 1 and 5 give 1 to 4. The max keeps the range from running
    // backwards when the maximum is below the minimum.
    orderCount = Random::Range(least, std::max(least, GetMaxItemCount()));
    if (const auto taker = Taker()) {
        OpenTaker(taker, Random::Pick(resturantItems), orderCount);
        // The count may come from the tuning, and the table later shows one model for each item.
        orderCount = std::max(taker->SlotCount(), 1);
    }
    if (!uiItems.empty()) SetShown(uiItems.front(), true);
    SetShown(canvas, true);
    hasRequest = true;
}

void RequestHandler::OnFrame() {
    constexpr int FramesPerCheck = 5;
    if (!hasRequest || totalOrderCompleted || Time::FrameCount() % FramesPerCheck != 0 || !IsOrderCompleted()) return;
    HideBubble();
    // Set before the callback, so that a new order opened inside it isn't marked completed
    // afterwards.
    totalOrderCompleted = true;
    OnOrderCompleted();
}

void RequestHandler::ClearTakers() {
    std::ranges::for_each(takers, ClearTaker);
    HideBubble();
    hasRequest = false;
}

void RequestHandler::DisableTakers() {
    for (const auto& taker : takers) SetShown(taker, false);
}

void RequestHandler::HideBubble() { SetShown(canvas, false); }

int RequestHandler::FilledOrder() const { return Taker() ? Taker()->currentStock : 0; }

float RequestHandler::OrderFillRatio() const {
    return orderCount > 0 ? static_cast<float>(FilledOrder()) / static_cast<float>(orderCount) : 0;
}

// With no taker there is nothing to fill, so an open order counts as completed at the next check.
bool RequestHandler::IsOrderCompleted() const { return orderCount > 0 && (!Taker() || Taker()->IsFull()); }

bool RequestHandler::IsOneOrderCompleted() const { return orderCount > 0 && Taker() && Taker()->HasItem(); }

}  // namespace game

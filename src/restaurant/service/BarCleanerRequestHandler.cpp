/*
 * Uses up the cleaner's sprays, one for each request interval, and orders a refill when the last
 * is due. Time away counts too: the stock and a timestamp are saved, and `OnStart` settles what
 * was used since then before the routine goes on counting seconds. An order sends the assistant to
 * rest, and the first spray delivered puts it back to work.
 */
#include "restaurant/service/BarCleanerRequestHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/SavedValue.h"
#include "core/UIHelper.h"
#include "player/TakerGiver.h"
#include "player/ZoomManager.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/producers/StackBasedProducer.h"
#include "restaurant/service/SecondsSince.h"
#include "tuning/IntList.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr int StartDelaySeconds = 10;

SavedValue<int> CurrentStock() { return {"BCStock"}; }

/// When the spray now in use was begun, or the refill ordered.
SavedValue<int64_t> RequestTimestamp() { return {fmt::format("{0}_BarCTime", GameManager::Instance()->CurrentArea())}; }

/// In doubles, as the saved time may be anything.
void MoveTimestampOn(double seconds) {
    RequestTimestamp().Set(ToInt64(static_cast<double>(RequestTimestamp().Get()) + seconds));
}

// Depends on the number of orders so far, so it can change with each refill and is asked anew
// every time.
int requestInterval() {
    const auto intervals = RemoteConfigManager::Instance()->BarCleanerRequestInterval();
    const int orders = PlayerPrefsManager::Instance()->BarCleanerRequestCount();
    return IntList::ForRepetition(intervals, orders);
}

}  // namespace

// The producer holds one spray for each level, so this is one full batch.
int BarCleanerRequestHandler::GetMinItemCount() const { return cleanStuffProducer->Level(); }

void BarCleanerRequestHandler::OnEnable() {
    Taker()->OnTakeEvent.Add(this, &BarCleanerRequestHandler::OnSprayDelivered);
    cleanStuffProducer->OnUpgradeProducerEvent.Add(this, &BarCleanerRequestHandler::OnProducerUpgraded);
}

void BarCleanerRequestHandler::OnDisable() {
    if (Taker()) Taker()->OnTakeEvent.Remove(this, &BarCleanerRequestHandler::OnSprayDelivered);
    if (cleanStuffProducer)
        cleanStuffProducer->OnUpgradeProducerEvent.Remove(this, &BarCleanerRequestHandler::OnProducerUpgraded);
}

void BarCleanerRequestHandler::OnStart() {
    RequestHandler::OnStart();
    // Must come before the stock is read below, as it lowers the saved value.
    UseSpraysWhileAway();

    const auto taker = Taker();
    // The capacity is first the number of slots, so that a saved stock above the producer's level
    // still gets its items. With 6 slots, 4 sprays saved and level 3, the stock is 4 and the final
    // capacity 4, not 3.
    taker->capacity = taker->itemsParent->ChildCount();
    taker->currentStock = std::min(CurrentStock().Get(), taker->capacity);
    taker->InitItems();
    taker->capacity = std::max(cleanStuffProducer->Level(), taker->currentStock);

    // A counter at the full interval means that no spray is left; then the assistant is not woken.
    if (requestTimeCounter < requestInterval()) assistant->isResting = false;
    stands.SetUp(bases, cleanStuffProducer->Level());
    Run(UseSprays());
}

// With an interval of 60, 150 seconds away and 3 sprays, 2 are used, the timestamp moves on by 120
// and the counter starts at 30. After 200 seconds all 3 are used, and the full counter makes the
// routine order a refill right after its start delay.
void BarCleanerRequestHandler::UseSpraysWhileAway() {
    const int interval = requestInterval();
    const int64_t elapsed = SecondsSince(RequestTimestamp().Get());
    const int stock = std::max(CurrentStock().Get(), 0);
    const auto used = static_cast<int>(std::clamp<int64_t>(elapsed / interval, 0, stock));
    CurrentStock().Set(stock - used);
    if (used > 0) MoveTimestampOn(static_cast<double>(used) * interval);
    requestTimeCounter = used == stock ? interval : static_cast<int>(elapsed % interval);
}

Routine BarCleanerRequestHandler::UseSprays() {
    while (requestDelayCounter < StartDelaySeconds) {
        co_await Seconds(1);
        ++requestDelayCounter;
    }
    while (true) {
        requestTimeCounter = Saturate(int64_t{requestTimeCounter} + 1);
        if (requestTimeCounter >= requestInterval()) {
            requestTimeCounter = 0;
            // The last spray is not taken out here; its end is the moment of the order.
            Taker()->currentStock > 1 ? UseOneSpray() : OrderRefill();
        }
        co_await Seconds(1);
    }
}

void BarCleanerRequestHandler::UseOneSpray() {
    // The container counts it until it has shrunk away.
    CurrentStock().Set(Taker()->currentStock - 1);
    // Moved by one interval instead of set to the present, so the time already spent on the next
    // spray is not lost at a restart.
    MoveTimestampOn(requestInterval());
    Taker()->Use(true);
}

void BarCleanerRequestHandler::OrderRefill() {
    assistant->GoRest(true);
    InitRequestList();
    // Saved as empty, so a restart before the delivery leads to a new order.
    CurrentStock().Set(0);
    RequestTimestamp().Set(UIHelper::GetCurrentTimestamp());
    const auto session = PlayerPrefsManager::Instance();
    session->SetBarCleanerRequestCount(session->BarCleanerRequestCount() + 1);
    ZoomManager::Instance()->zoomArray.push_back(Owner());
}

void BarCleanerRequestHandler::OnSprayDelivered() {
    HideBubble();
    assistant->isResting = false;
    // Saved at each spray, so a partly delivered order survives a restart.
    CurrentStock().Set(Taker()->currentStock);
}

void BarCleanerRequestHandler::OnOrderCompleted() {
    assistant->isResting = false;
    // Only the first completed order finishes the tutorial step; the assistant is woken every
    // time.
    if (EventManager::FirstDeliverSprayToCleanerEvent()) return;
    EventManager::SetFirstDeliverSprayToCleanerEvent(true);
    EventManager::TutorialStepCompleted();
}

void BarCleanerRequestHandler::OnProducerUpgraded() {
    Taker()->capacity = cleanStuffProducer->Level();
    stands.Grow(cleanStuffProducer->Level());
}

}  // namespace game

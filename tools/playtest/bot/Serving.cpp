/*
 * Carries goods from the containers that give them to those that take them, and collects payment,
 * money and gifts. An order takes several turns: `FillOrders` fetches the kind that the chosen
 * taker wants, and a later call finds it in the player's hands and delivers it. What is in the
 * hands is the only record of which half comes next, so an interrupted order resumes by itself.
 */
#include <algorithm>

#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/FrontStackManager.h"
#include "player/Item.h"
#include "player/TakerGiver.h"
#include "playtest/bot/Errands.h"
#include "progression/panels/DeliveryCustomerPanel.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/BuilderAd.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/service/BarCleanerRequestHandler.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/DeliveryCustomerIntract.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace playtest::errands {
namespace {

/// Tips are not worth a longer way.
constexpr float ShortWay = 7;
/// From further off, the guest would be gone before the dish came.
constexpr float WayToAWaitingGuest = 22;
// Counts pieces, not what they pay.
constexpr int PileWorthTaking = 6;
constexpr float StepOffAPile = 3;

int Carried(ServiceType type) {
    return static_cast<int>(std::ranges::count_if(FrontStackManager::Instance()->objectStack,
                                                  [&](Ref<Item> item) { return item && item->serviceType == type; }));
}

bool HandsAreFull() {
    const auto hands = FrontStackManager::Instance();
    return hands->GetCurrentStackCount() >= hands->GetCapacity();
}

// Empty when no giver of that kind has anything to give at the moment.
Ref<TakerGiver> SourceOf(const Bot& bot, ServiceType type) {
    return bot.Nearest(bot.Sees().containers, [&](Ref<TakerGiver> one) {
        return one->type == TakerGiverType::Giver && one->serviceType == type && one->HasItem();
    });
}

bool CanServe(const Bot& bot, Ref<TakerGiver> taker) {
    // Shown and put off are tested here too, because the courier's box does not come through
    // `Nearest`. The last part makes sure that the goods are in hand or can be fetched.
    return IsShown(taker) && taker->type == TakerGiverType::Taker && taker->HasCapacity() &&
           !bot.IsPutOff(taker->Owner()) && (Carried(taker->serviceType) > 0 || SourceOf(bot, taker->serviceType));
}

Ref<TakerGiver> OrderToServe(const Bot& bot) {
    // The courier's box goes before every other taker, however far away it is.
    if (const auto courier = DeliveryCustomer::Instance(); courier && courier->InOrderMode() && !courier->Checkout()) {
        const Ref<TakerGiver> box = courier->vipRequestHandler->takers.front();
        if (CanServe(bot, box)) return box;
    }
    return bot.Nearest(bot.Sees().containers, [&](Ref<TakerGiver> taker) {
        if (!CanServe(bot, taker)) return false;
        // Goods already in hand are worth any way. A guest 25 away is turned down when his dish
        // must still be fetched, but served when it is being carried.
        if (Carried(taker->serviceType) > 0) return true;
        // The bar cleaner and the toilets are idle until they are served, so they are worth any way.
        const bool isForGuest = taker->serviceType == ServiceType::Hamber || taker->serviceType == ServiceType::Fish;
        return isForGuest ? bot.DistanceTo(taker->Position()) < WayToAWaitingGuest : taker->IsEmpty();
    });
}

}  // namespace

bool FillOrders(Bot& bot) {
    const Ref<TakerGiver> taker = OrderToServe(bot);
    if (!taker) return false;
    const ServiceType type = taker->serviceType;
    if (Carried(type) > 0) {
        // With five carried and room for three, this ends when the taker is full, and the other
        // two stay in hand for the next one.
        bot.Attend(
            taker->Owner(), [&] { return Carried(type) == 0 || taker->IsFull(); }, 1.5s);
    } else if (!HandsAreFull()) {
        // If the taker's current capacity is 4 but the hands hold 3, fetching stops at 3.
        const auto hasEnough = [&] { return Carried(type) >= taker->GetCurrentCapacity() || HandsAreFull(); };
        // There is a source: `CanServe` accepted this taker with none of its kind in hand, and no
        // time has passed since.
        bot.Attend(SourceOf(bot, type)->Owner(), hasEnough, 16s);
    } else {
        // The hands are full of other kinds, so the wanted one could not be picked up. They are
        // emptied into the bin, and the order starts on a later turn.
        const Ref<TrashBinManager> bin = bot.Nearest(bot.Sees().bins);
        if (!bin) return false;
        bot.Attend(
            bin->Owner(), [] { return FrontStackManager::Instance()->objectStack.empty(); }, 2s);
    }
    return true;
}

bool CollectForDelivery(Bot& bot) {
    const auto courier = DeliveryCustomer::Instance();
    if (!courier || !courier->AwaitsPayment()) return false;
    const Ref<Object> button =
        UIManager::Instance()->deliveryCustomerPanel->Get<DeliveryCustomerPanel>()->getButton->Owner();
    // The counter is not part of `Room`, so it is looked up at each call, and only among things
    // not hidden.
    const Ref<Object> counter = OwnerOf(Scenes::FindFirst<DeliveryCustomerIntract>(Hidden::Skip));
    if (!counter || bot.IsPutOff(counter)) return false;
    // The button appears only once the player is at the counter. Whether or not that works out, a
    // step was taken, so the answer is true.
    if (bot.Attend(
            counter, [&] { return IsShown(button); }, 2s))
        bot.Tap(button);
    return true;
}

bool PickUpMoney(Bot& bot) {
    // Gifts come before money at any distance, and one is done when its link goes empty.
    if (const Ref<BuilderAd> gift = bot.Nearest(bot.Sees().gifts)) {
        bot.Attend(
            gift->Owner(), [&] { return !gift; }, 2s, Bot::Thumb::Lifted);
        return true;
    }
    // Until guests pay there is nothing better to do.
    const bool isIdle = BlockManager::Instance()->UnlockedBlocks().size() <= 1;
    const Ref<MoneyGenerator> pile = bot.Nearest(bot.Sees().piles, [&](Ref<MoneyGenerator> one) {
        return one->PieceCount() >= PileWorthTaking && (isIdle || bot.DistanceTo(one->Position()) < ShortWay);
    });
    if (!pile) return false;
    bot.Attend(
        pile->Owner(), [&] { return pile->PieceCount() == 0; }, 0.3s);
    // A pile pays only somebody who comes anew, and there may be no bin to wait at yet.
    if (isIdle) bot.WalkTo(pile->Position() + AxisZ * StepOffAPile);
    return true;
}

}  // namespace playtest::errands

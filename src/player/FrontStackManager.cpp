/*
 * Carries a stack of items and trades them with places in reach. The triggers only note which
 * place is near and what is to be done there; the `Exchange` routine then moves at most one item
 * per round. `activity` chooses the kind of exchange, and the references set by `DealWith` name
 * the partner. The end of `objectStack` is the top of the pile, and an item's index sets its
 * height.
 */
#include "player/FrontStackManager.h"

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "player/Carrying.h"
#include "player/TakerGiver.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/service/Station.h"

namespace game {
namespace {

constexpr float SecondsPerItem = 0.1f;

void PlayItemPop() {
    AudioManager::Play(&AudioManager::pop, &AudioManager::midAudioSource);
    GameManager::Instance()->PlayHapticLight();
}

/// Hiding sends no exit, so the player may be far away by the time it is shown again. If not, it is entered anew.
template <class T>
void ForgetIfHidden(Ref<T>& place) {
    if (place && !place->Owner()->ActiveInHierarchy()) place = {};
}

}  // namespace

void FrontStackManager::OnCreate() {
    ClaimInstance();
    stackCollider = Get<Collider>();
}

void FrontStackManager::OnStart() { Run(Exchange()); }

// Tags speak for the place and activities for the player, so at a taker the player gives.
FrontStackManager::Activity FrontStackManager::ActivityAt(Ref<Collider> place) {
    if (place->HasTag(Tags::Taker)) return Activity::Giving;
    if (place->HasTag(Tags::Giver)) return Activity::Taking;
    return place->HasTag(Tags::TrashBin) ? Activity::Trashing : Activity::None;
}

void FrontStackManager::OnTriggerEnter(Ref<Collider> other) {
    if (ActivityAt(other) == Activity::None) return;
    // Removing it first keeps one entry per place and puts the newest last, where `OnTriggerExit`
    // looks for it.
    std::erase(inReach, other);
    inReach.push_back(other);
    DealWith(other);
}

void FrontStackManager::OnTriggerExit(Ref<Collider> other) {
    std::erase(inReach, other);
    // Compares kinds and not places: leaving one of two takers also gets past this, and the latest
    // place still in reach takes over.
    if (ActivityAt(other) != activity) return;
    activity = Activity::None;
    // The body covers a good stretch of floor, so it may still stand in a place that it entered before.
    std::erase_if(inReach, [](Ref<Collider> place) { return !place || !place->Owner()->ActiveInHierarchy(); });
    if (!inReach.empty()) DealWith(inReach.back());
}

void FrontStackManager::DealWith(Ref<Collider> place) {
    activity = ActivityAt(place);
    // Both references are set anew each time, so none is left from the place before.
    currentTakerGiver = place->Get<TakerGiver>();
    trashBinManager = place->Get<TrashBinManager>();
}

Routine FrontStackManager::Exchange() {
    for (;;) {
        ForgetIfHidden(currentTakerGiver);
        ForgetIfHidden(trashBinManager);
        // Empty references go before any exchange, because `GiveOne` and `TrashOne` use the items
        // unchecked.
        if (std::erase(objectStack, Ref<Item>()) > 0) ReArrangeStack();

        if (activity == Activity::Giving) GiveOne();
        if (activity == Activity::Taking) TakeOne();
        if (activity == Activity::Trashing) TrashOne();
        co_await Seconds(SecondsPerItem);
    }
}

void FrontStackManager::GiveOne() {
    if (!currentTakerGiver || currentTakerGiver->type != TakerGiverType::Taker) return;
    // Searches from the top down: with service types A, B, A, a taker of A is offered index 2
    // first, and index 0 only if it refuses that.
    for (int i = GetCurrentStackCount() - 1; i >= 0; --i) {
        const Ref<Item> item = objectStack[i];
        if (item->serviceType != currentTakerGiver->serviceType || !currentTakerGiver->Take(item)) continue;

        std::erase(objectStack, item);
        if (objectStack.empty()) currentTakerGiver = {};
        PlayItemPop();
        ReArrangeStack();
        // One item per round; the erase has also shifted the indexes, so the loop must not go on.
        return;
    }
}

void FrontStackManager::TakeOne() {
    // Room is checked before `Give` is called, so no item leaves the place without a spot on the
    // stack.
    if (!currentTakerGiver || currentTakerGiver->type != TakerGiverType::Giver ||
        GetCurrentStackCount() >= GetCapacity())
        return;
    const Ref<Item> item = currentTakerGiver->Give();
    if (!item) return;

    item->Owner()->SetParent(Owner(), Keep::Local);
    item->Owner()->SetLocalRotation(NoRotation);
    // Uses the size before the item is added: with cells of 0.5, the third item lands at 2 * 0.5 =
    // 1.
    HopTo(item->Owner(), AxisY * stackCellSize * static_cast<float>(objectStack.size()));
    objectStack.push_back(item);
    PlayItemPop();
}

void FrontStackManager::TrashOne() {
    if (!trashBinManager || objectStack.empty()) return;
    // Handed over before the pop, after which `back` would be another item. The top goes, so
    // nothing needs to slide down.
    trashBinManager->TakeAndDestroy(objectStack.back()->Owner());
    objectStack.pop_back();
    PlayItemPop();
}

void FrontStackManager::ReArrangeStack() {
    for (size_t i = 0; i < objectStack.size(); ++i) {
        if (!objectStack[i]) continue;
        // After an item is taken from the middle, those above slide down: the one at index 3
        // becomes index 2 and drops by one cell.
        Tween::LocalMoveY(objectStack[i]->Owner(), stackCellSize * static_cast<float>(i),
                          GameManager::MoveObjectsDuration);
    }
}

void FrontStackManager::ClearStack() {
    currentTakerGiver = {};
    // The member is emptied first, and the loop then works on the old list.
    for (const Ref<Item>& item : std::exchange(objectStack, {})) Destroy(OwnerOf(item));
}

void FrontStackManager::ActiveCollider(bool active) {
    // Switching off sends no exits, and switching on enters anew whatever is in reach.
    inReach.clear();
    stackCollider->SetEnabled(active);
}

void FrontStackManager::TakeMoney(Ref<Object> moneyObject) {
    const auto game = GameManager::Instance();
    // Only the effect needs a cash desk; the coins are added either way.
    if (game->cashDesk) UIManager::Instance()->IncomeEffect(game->cashDesk->Position(), 1);
    game->SetCoinAmount(game->CoinAmount() + GameManager::MoneyValue());
    Destroy(moneyObject);
}

}  // namespace game

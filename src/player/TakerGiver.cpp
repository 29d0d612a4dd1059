/*
 * Stores items as children of slot objects, so that the scene tree itself tells which slots are
 * taken. `Take` fills the lowest gap, while `Give` and `Use` work from the top and pass over items
 * that are already shrinking away. `currentStock` is a separate count behind the label, so moving
 * an offered item out frees its slot without changing that number.
 */
#include "player/TakerGiver.h"

#include <algorithm>

#include "core/IfPresent.h"
#include "core/SavedValue.h"
#include "engine/ui/Widgets.h"
#include "player/Carrying.h"
#include "restaurant/service/Station.h"

namespace game {
namespace {

/// Destruction waits for the end of the frame; the slot must be free before that.
void Discard(Ref<Object> item) {
    item->SetActive(false);
    item->SetParent({});
    Destroy(item);
}

}  // namespace

void TakerGiver::OnCreate() {
    station = GetInParent<Station>();
    // Fixes the capacity to the slots present at creation: 10 with six children becomes 6.
    capacity = SlotCount();
}

// Without an `itemsParent` this is 0, so the slot loops never touch it, and the container counts
// as both full and empty.
int TakerGiver::SlotCount() const { return std::clamp(capacity, 0, itemsParent ? itemsParent->ChildCount() : 0); }

Ref<Object> TakerGiver::ItemIn(int slot) const {
    // The slot must exist; callers stay below `SlotCount()`.
    const Ref<Object> holder = itemsParent->Child(slot);
    return holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

Ref<Object> TakerGiver::TopItem() const {
    for (int slot = SlotCount() - 1; slot >= 0; --slot) {
        const Ref<Object> item = ItemIn(slot);
        // A shrinking item still fills its slot but is skipped, so two quick uses consume two
        // different items.
        if (item && std::ranges::count(beingUsed, item) == 0) return item;
    }
    return {};
}

int TakerGiver::OccupiedCount() const {
    int count = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) count += ItemIn(slot) ? 1 : 0;
    return count;
}

std::string TakerGiver::Name() const { return (station ? station->Owner()->name : "") + "+" + Owner()->name; }

bool TakerGiver::Take(Ref<Item> item) {
    if (isTakingBusy || IsFull()) return false;
    // The check for a full container guarantees that this search ends. With slots 0 and 2 taken,
    // the item goes into 1.
    int lowestFree = 0;
    while (ItemIn(lowestFree)) ++lowestFree;

    const Ref<Object> slot = itemsParent->Child(lowestFree);
    const Ref<Object> object = item->Owner();
    // Reparenting occupies the slot before the flight begins, so the next `Take` already looks
    // further.
    object->SetParent(slot);
    object->SetRotation(slot->Rotation());
    const Tween flight =
        doJump ? HopTo(object, Vec3(0)) : Tween::LocalMove(object, Vec3(0), GameManager::MoveObjectsDuration);
    flight.OnComplete(this, [this, object, slot] {
        // An item that was moved on during its flight has another parent by now, and must stay
        // visible there.
        if (hideItemOnTake && object->Parent() == slot) object->SetActive(false);
    });

    currentStock = Saturate(currentStock + 1LL);
    SetLabelAndIcon();
    OnTakeEvent.Raise();
    return true;
}

Ref<Item> TakerGiver::Give() const {
    const Ref<Object> top = isGivingBusy ? nullptr : TopItem();
    return top ? top->Get<Item>() : nullptr;
}

void TakerGiver::Use(bool scaleEffect) {
    const Ref<Object> item = TopItem();
    if (!item) return;
    if (!scaleEffect) return Consume(item);
    beingUsed.push_back(item);
    Tween::Scale(item, 0, 0.2f).OnComplete(this, [this, item] {
        // Not if the container was emptied meanwhile.
        if (std::erase(beingUsed, item) > 0) Consume(item);
    });
}

void TakerGiver::Consume(Ref<Object> item) {
    Discard(item);
    currentStock = Saturate(currentStock - 1LL);
    SetLabelAndIcon();
}

// Clears from the top down to the stock: with five slots and a stock of 2, slots 4, 3 and 2 are
// emptied. A negative stock counts as 0.
void TakerGiver::InitItems() { DiscardFrom(std::max(currentStock, 0)); }

void TakerGiver::RemoveItemsFromItemParent() {
    DiscardFrom(0);
    currentStock = 0;
}

void TakerGiver::DiscardFrom(int firstSlot) {
    for (int slot = SlotCount() - 1; slot >= firstSlot; --slot) {
        if (const Ref<Object> item = ItemIn(slot)) {
            // Tells a shrink still running from `Use` that its item is gone, so the stock is not
            // lowered a second time.
            std::erase(beingUsed, item);
            Discard(item);
        }
    }
}

void TakerGiver::SetLabelAndIcon() {
    // Goes by the stock and not by the slots: five slots and a stock of 3 show "x2".
    const int64_t missing = int64_t{SlotCount()} - currentStock;
    if (hideIconOnFull && missing <= 0) SetShown(icon, false);
    if (icon) icon->sprite = GameManager::Instance()->GetItemIcon(serviceType);
    SetLabel(label, fmt::format("x{}", missing));
}

void TakerGiver::SaveCurrentState() const {
    // Saves the occupied slots rather than `currentStock`, so an item that is still shrinking is
    // counted. Containers without a station are not saved.
    if (station) SavedValue<int>(Name()).Set(OccupiedCount());
}

}  // namespace game

#pragma once

#include "player/Item.h"
#include "player/TakerGiverType.h"

namespace game {

class Station;

/// Holds service items of one type, one to a slot. A slot is occupied while it has a child, and the queries go by the
/// slots alone. The front stack finds it on a trigger tagged "Taker" or "Giver".
class TakerGiver final : public Component {
public:
    ServiceType serviceType = ServiceType::Hamber;
    /// Its first `capacity` children are the slots.
    Ref<Object> itemsParent;
    TakerGiverType type = TakerGiverType::Taker;
    Ref<Object> workerDestination;
    /// Whether an item jumps or glides into its slot.
    bool doJump = true;
    /// Both may be absent. The label shows how many are still missing.
    Ref<Image> icon;
    Ref<Text> label;
    bool hideItemOnTake = false;
    bool hideIconOnFull = false;
    /// More than there are slots counts as all of them.
    int capacity = 0;
    /// The nearest one above it, found when it is created.
    Ref<Station> station;
    /// Raised by `Take` and lowered by `Use`, but not by `Give`.
    int currentStock = 0;
    Event<> OnTakeEvent;

    bool IsTakingBusy() const { return isTakingBusy; }
    void SetIsTakingBusy(bool busy) { isTakingBusy = busy; }
    bool IsGivingBusy() const { return isGivingBusy; }
    void SetIsGivingBusy(bool busy) { isGivingBusy = busy; }

    /// `capacity`, held within the slots that exist.
    int SlotCount() const;
    int OccupiedCount() const;
    bool HasCapacity() const { return GetCurrentCapacity() > 0; }
    bool IsFull() const { return !HasCapacity(); }
    bool IsEmpty() const { return !HasItem(); }
    bool HasItem() const { return OccupiedCount() > 0; }
    /// The free slots.
    int GetCurrentCapacity() const { return SlotCount() - OccupiedCount(); }
    std::string Name() const;

    /// Into the lowest free slot. When it answers false the giver keeps the item.
    bool Take(Ref<Item> item);
    /// Only offers the top item, or none: the caller frees the slot by moving the item away.
    Ref<Item> Give() const;
    /// Consumes the top item; with the effect it stays in its slot until it has shrunk away.
    void Use(bool scaleEffect);
    /// For a container that the scene fills: keeps only the first `currentStock` items.
    void InitItems();
    /// Empties it at once, without refreshing the label.
    void RemoveItemsFromItemParent();
    void SetLabelAndIcon();
    void SaveCurrentState() const;

private:
    void OnCreate() override;

    /// Empty when the slot is free.
    Ref<Object> ItemIn(int slot) const;
    /// Of those that are not being used up; may be empty.
    Ref<Object> TopItem() const;
    void DiscardFrom(int firstSlot);
    void Consume(Ref<Object> item);

    /// Items that are shrinking away, and cannot be used or given again.
    std::vector<Ref<Object>> beingUsed;
    bool isTakingBusy = false;
    bool isGivingBusy = false;
};

}  // namespace game

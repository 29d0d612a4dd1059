#pragma once

#include "core/Instanced.h"

namespace game {

class Item;
class TakerGiver;
class TrashBinManager;

/// The service items in the player's hands. On the trigger tagged "StackFront", whose children they become.
/// It deals with the container or bin that it entered last, and on leaving that, with the latest one still in reach.
class FrontStackManager final : public Instanced<FrontStackManager> {
public:
    float stackCellSize = 0.2f;
    /// Bottom first.
    std::vector<Ref<Item>> objectStack;
    /// Its own, found when it is created.
    Ref<Collider> stackCollider;

    int GetCapacity() const { return 5; }
    int GetCurrentStackCount() const { return static_cast<int>(objectStack.size()); }

    /// Destroys the carried items, and forgets the container in range.
    void ClearStack();
    void ActiveCollider(bool active);
    /// Closes the gaps that items have left.
    void ReArrangeStack();
    /// One bill from the cash desk. Does not save.
    void TakeMoney(Ref<Object> moneyObject);
    void StackMoney(Ref<Object> /*moneyObject*/) {}

private:
    enum class Activity { None, Giving, Taking, Trashing };

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    static Activity ActivityAt(Ref<Collider> place);
    void DealWith(Ref<Collider> place);
    Routine Exchange();
    void GiveOne();
    void TakeOne();
    void TrashOne();

    Activity activity = Activity::None;
    Ref<TakerGiver> currentTakerGiver;
    Ref<TrashBinManager> trashBinManager;
    /// In the order of entering.
    std::vector<Ref<Collider>> inReach;
};

}  // namespace game

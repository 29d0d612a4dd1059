#pragma once

#include "core/CurrencyType.h"
#include "core/Singleton.h"
#include "player/ITrashTaker.h"
#include "player/IWorker.h"
#include "player/TrashLevel.h"

namespace game {

class TrashBinManager;
class UpgradeManager;

/// The trash on the player's back, and the vacuum in the player's hands. On the trigger tagged "Player".
class StackManager final : public Singleton<StackManager>, public ITrashTaker, public IWorker {
public:
    /// The first piece lands as far above this object as the object is above its own parent.
    Ref<Object> stackParent;
    float stackCellSize = 0.2f;
    /// Shown while the stack is exactly full.
    Ref<Object> maxBox;
    Ref<UpgradeManager> upgradeManager;
    /// The suction trigger, enabled while the vacuum is held.
    Ref<Collider> magnet;
    /// Where the vacuum's handle is held.
    Ref<Object> vacuumParent;
    /// The vacuum's handle, its body, and where the handle is put away. A dirty zone sets them to its own.
    Ref<Object> vacuumObi;
    Ref<Object> vacuumObject;
    Ref<Object> vacuumObiOriginalParent;
    Ref<Object> washingMachineParent;
    TrashLevel collectingLevel = TrashLevel::Level1;
    /// Its own, found when it is created.
    Ref<Collider> stackCollider;

    bool IsVacuumEnabled() const { return isVacuumEnabled; }
    void SetIsVacuumEnabled(bool value) { isVacuumEnabled = value; }
    /// The player carries the floor-washing machine.
    bool IsWashingEnabled() const { return isWashingEnabled; }
    void SetIsWashingEnabled(bool value) { isWashingEnabled = value; }
    /// The player is in a dirty zone, or washing the floor.
    bool InCleaningMode() const { return inCleaningMode; }
    void SetInCleaningMode(bool value) { inCleaningMode = value; }

    int GetCapacity() const override;
    int GetCurrentStackCount() const override { return static_cast<int>(trashStack.size()); }
    /// Before the first-visit clean-up is done, the piece is destroyed instead.
    void TakeTrash(Ref<Trash> trash, GiverType giverType) override;
    float GetWashingTime() const override;
    /// Destroys the carried pieces, and stops unloading.
    void ClearStack();
    void ActiveCollider(bool active);

    /// Draws the object in, then pays, saves and destroys it.
    void TakeMoney(Ref<Object> gameObject, int moneyValue, CurrencyType currencyType);
    /// Pays and saves at once; the object stays the caller's.
    void TakeCollectableMoney(Ref<Object> obj, int value);

    /// Takes the vacuum up, or puts it away and hides it.
    void EnableVaccumCleaner(bool active);
    /// Puts the vacuum back, in sight.
    void TakeVacuum();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Routine UnloadInto(Ref<TrashBinManager> trashBin);
    void UnloadTopPiece(Ref<TrashBinManager> trashBin);
    void SetSuction(bool on);

    /// The top piece is the last.
    std::vector<Ref<Trash>> trashStack;
    bool isVacuumEnabled = false;
    bool isWashingEnabled = false;
    bool inCleaningMode = false;
};

}  // namespace game

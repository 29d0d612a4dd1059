#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "player/ITrashTaker.h"
#include "player/TrashLevel.h"
#include "player/adscenes/VideoAdSteps.h"

namespace game {

class UpgradeManager;

/// A vacuum that pushes what it collects along as a growing pile, and hands it to a bin tagged "TakeObject".
/// Its object has a `SphereCollider` trigger, which grows with the pile.
class PileManager final : public Singleton<PileManager>, public ITrashTaker {
public:
    static constexpr int LevelCount = 3;

    /// Moves along its local -z as the pile grows, and never back.
    Ref<Object> stackParent;
    /// The pile's radius is this times the square root of its count.
    float stackCellSize = 0.05f;
    float pileScaleFactorC = 0.00005f;
    /// Shown while the pile is exactly full.
    Ref<Canvas> maxCanvas;
    /// Its stack is the capacity.
    Ref<UpgradeManager> upgradeManager;
    /// The first is shown at the start, unless the restaurant is clean already.
    std::array<VacuumLevel, LevelCount> levels;
    /// Dust clouds, which the last level stops.
    Ref<ParticleSystem> cloud1;
    Ref<ParticleSystem> cloud2;
    TrashLevel collectingLevel = TrashLevel::Level1;

    int GetCapacity() const override;
    int GetCurrentStackCount() const override { return static_cast<int>(trashStack.size()); }
    void TakeTrash(Ref<Trash> trash, GiverType giverType) override;
    /// The object stays the caller's.
    void TakeCollectableMoney(Ref<Object> /*obj*/) { PayForMoneyItem(); }

    void EnableVac2() { EnableVac(2); }
    void EnableVac3();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    void EnableVac(int level);
    Routine UnloadInto(Ref<ITrashTaker> objectTaker);

    /// The newest piece is the last.
    std::vector<Ref<Trash>> trashStack;
    Ref<SphereCollider> _Collider;
};

}  // namespace game

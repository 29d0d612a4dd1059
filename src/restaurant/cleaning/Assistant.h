#pragma once

#include "core/Game.h"
#include "player/GiverType.h"
#include "player/ITrashTaker.h"
#include "player/IWaterAnim.h"
#include "player/IWorker.h"
#include "restaurant/building/ZoneName.h"
#include "restaurant/service/StationType.h"

namespace game {

class Block;
class Station;
class Trash;

/// A hired cleaner, who clears and washes the seats and carries the trash to a bin.
///
/// Its object carries the collider that meets the tables and the bins, and the `NavAgent` is on it or above it. It
/// rests where it stands when it is first shown, so its block has `scaleUpOnCreate` off. Pieces are stacked from the
/// local height of `stackParent` upwards, in that object's space. Exactly one of "Walk", "Idle", "Swim" and "IdleSwim"
/// is set.
class Assistant final : public Component, public ITrashTaker, public IWorker, public IWaterAnim {
public:
    Ref<Object> stackParent;
    Ref<Animator> anim;
    /// It looks there first.
    ZoneName workingZone = ZoneName::Zone1;
    Ref<ParticleSystem> speedParticle;
    Ref<ParticleSystem> upgradeVFX;
    /// When not empty, the only seats that it serves.
    std::vector<Ref<Block>> cleaningBlockList;
    /// Without one it goes to the nearest bin.
    Ref<Station> exclusiveTrashBin;

    /// It makes no decisions meanwhile.
    bool isResting = false;

    /// The seat that it works at, or worked at last.
    Ref<Block> TargetBlock() const { return targetBlock; }
    /// On its way to that seat, or at it.
    bool WorksAt(Ref<Block> block) const { return IsAtWork() && targetBlock == block; }

    int GetCapacity() const override;
    int GetCurrentStackCount() const override { return static_cast<int>(trashStack.size()); }
    void TakeTrash(Ref<Trash> trash, GiverType giverType) override;
    float GetWashingTime() const override;
    bool InWater() const override { return inWater; }
    void SetInWater(bool value) override { inWater = value; }

    /// Picks the next seat, preferring any of its zone to `exception`; with nothing to do it walks home.
    void SetBlockTarget(Ref<Block> exception);
    void GoToTrashBin();
    void GoToRestPosition();
    void GoRest(bool rest);
    void StopAgent(bool stop);
    void ResumeAgent();
    void OnUpgradeSpeed();
    void OnCheckUpgradeStatus();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override;

    bool IsAtWork() const { return targetBlock && targetStationType != StationType::TrashBin; }
    void Animate();
    void Decide();
    void DecideAtSeat();
    void WatchIdleness();
    Ref<Block> PickListedSeat() const;
    void LeaveSeat();
    void WalkTo(Vec3 point);
    Routine Unload(Ref<ITrashTaker> trashTaker);

    Ref<NavAgent> agent;
    Ref<Block> targetBlock;
    /// The seat's type while it works there; `TrashBin` while it unloads, rests or looks for work.
    StationType targetStationType = StationType::Entrance;
    std::vector<Ref<Trash>> trashStack;
    Vec3 restPosition{0};
    float waitTime = 0;
    bool sentHome = false;
    bool inWater = false;
};

}  // namespace game

#pragma once

#include "core/Game.h"
#include "core/Instanced.h"

namespace game {

class Block;
class TrashBuilder;

/// A restaurant's first clean-up and its opening show. It wakes after the `GameManager`, and its object stays shown.
///
/// In a restaurant that is clean already it only hides the children of `dirtyStuff` and opens the first spot. So
/// whatever else belongs to the derelict state (the bar, the boards, the dirty floor, the trash) stands under those.
/// The effects, `cashDesk` and the lists are optional.
class CleanProgress final : public Instanced<CleanProgress> {
public:
    /// The wallet is raised to this.
    int cleanReward = 200;
    Ref<Image> cleanProgressImage;
    /// Its children are destroyed by the show.
    Ref<Object> dirtyStuff;
    /// The HUD's star bar, hidden until the show.
    Ref<Object> gameProgressLevel;
    float fillMultiplier = 1;
    /// The show's camera takes this object's height and local rotation, 18 units before it.
    Ref<Object> basicZonePosition;
    /// Kinematic until they are blown away along their +z.
    std::vector<Ref<RigidBody>> woods;
    Ref<ParticleSystem> poof;
    Ref<ParticleSystem> starFX;
    std::vector<Ref<ParticleSystem>> poofs;
    Ref<Object> dirtyPlane;
    Ref<Object> allTrashParent;
    Ref<Object> moneyRewardParent;
    Ref<Block> firstBlock;
    /// These two are hidden from the start of the clean-up until the show.
    Ref<Object> cashDesk;
    std::vector<Ref<Object>> zone1DefaultUnits;
    /// Carries a `CollectableMoney`.
    Template moneyPrefab;
    /// A coin's jump: its height, how far it may land from the player, and its seconds.
    float jumpPower = 3;
    float x = 0;
    float duration = 0;
    /// Treats the restaurant as clean.
    bool isCleand = false;
    bool makeCurrentAreaDirtyDone = true;
    Ref<TrashBuilder> trashParent;

    /// The clean-up was finished while this scene was loaded.
    bool IsDone() const { return isDone; }
    void GenerateMoney();
    void WoodForce();
    void OpenRestaurantEffect();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine WatchProgress();
    Routine Finish();
    void GatherCoins();
    void GrantStartingCoins();
    Routine OpeningShow();
    void ShowFurnishings(bool shown);

    bool isDone = false;
};

}  // namespace game

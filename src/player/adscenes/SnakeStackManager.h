#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "engine/tween/Tween.h"
#include "player/ITaker.h"
#include "player/TrashLevel.h"
#include "player/adscenes/VideoAdSteps.h"

namespace game {

/// A vacuum that grows a snake of bags as the floor is cleaned, unloads them into a bin, and then pays.
/// Its object has a trigger that meets the bin's, which is tagged "TakeObject", and a parent that upgrades make pulse.
class SnakeStackManager final : public Singleton<SnakeStackManager>, public ITaker {
public:
    static constexpr int LevelCount = 5;

    /// The spacing at which new bags appear.
    float stackCellSize = 1;
    std::array<VacuumLevel, LevelCount> levels;
    /// Carries a `SnakeNode`, and grows from the scale that it has.
    Template snakeNodePrefab;
    Ref<ParticleSystem> upgradeVac;
    Ref<ParticleSystem> MoneyVFX;
    Ref<ParticleSystem> puffVFX;
    /// Its flag "Scale" is on while bags arrive.
    Ref<Animator> TrashBinAnim;
    /// Yellow, and flashing red the first time that the snake is full.
    Ref<MeshRenderer> vacMat;
    Ref<ChannelCounter> channelCounter;
    Ref<Image> fullImage;

    /// From 1.
    int UpgradeLevel() const { return upgradeLevel; }

    int GetCapacity() const override;
    int GetCurrentStackCount() const override { return static_cast<int>(objectStack.size()); }
    bool HasCapacity() const { return GetCurrentStackCount() < GetCapacity(); }
    /// Swallows the piece, and every 51st makes a bag. A full snake leaves it untouched.
    void Take(Ref<Object> obj, GiverType giver) override;
    /// The object stays the caller's.
    void TakeCollectableMoney(Ref<Object> /*obj*/) { PayForMoneyItem(); }

    void EnableVac2() { EnableVac(2); }
    void EnableVac3() { EnableVac(3); }
    void EnableVac4() { EnableVac(4); }
    void EnableVac5() { EnableVac(5); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    void EnableVac(int level);
    void ShowWhetherFull();
    Ref<Object> AddBag(float scale);
    Ref<Object> LastNode() const { return objectStack.empty() ? Owner() : objectStack.back(); }
    Routine UnloadInto(Ref<ITaker> objectTaker);
    void Puff();
    void MoneyParticle() { PayOut(MoneyVFX); }

    /// The newest bag is the last.
    std::vector<Ref<Object>> objectStack;
    TrashLevel collectingLevel = TrashLevel::Level1;
    int upgradeLevel = 1;
    /// Pieces swallowed since the last bag that they made.
    int trashCount = 0;
    bool isColorChanging = false;
    Tween tw;
    Tween pulse;
    /// The dirt that was left at the last bag.
    float prevChannelCounter = 0;
};

}  // namespace game

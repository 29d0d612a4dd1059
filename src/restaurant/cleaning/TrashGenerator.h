#pragma once

#include "core/Game.h"

namespace game {

class Assistant;
class Block;
class ITrashTaker;
class IWorker;
class Trash;

/// A table's trash and washing: pieces land on it while guests eat, go to whoever stands by, and leave it to be washed.
///
/// It stands under its `Block`, at the height of the table top, where the pieces land around it. The trigger on its
/// object meets only the player's back stack and the assistants, and reaches well beyond the table onto the navigation
/// mesh. The prompt, the sponge and the sign start hidden; they and the effects are optional.
class TrashGenerator final : public Component {
public:
    static constexpr int TrashCapacity = 50;
    static constexpr float delayBeforeActive = 1;

    /// How far from it the pieces land.
    float range = 1;
    float minRange = 0.5f;
    /// Seconds for each piece and guest, in place of the restaurant's when `overrideInterval` is set.
    float interval = 1;
    bool overrideInterval = false;
    Ref<Object> washingBox;
    Ref<Object> sponge;
    Ref<Image> washingProgress;
    Ref<Object> dirtySign;
    Ref<ParticleSystem> cleanVFX;
    Ref<ParticleSystem> washingVFX;
    /// Transparent stains, whose alpha shows the dirt.
    std::vector<Ref<MeshRenderer>> dirtyPlanes;
    bool changeDirtyPlaneOffset = true;
    /// An emptied table asks to be washed by itself.
    bool immediateWashing = true;

    /// The pieces that have landed.
    int TrashCount() const { return static_cast<int>(trashStack.size()); }
    bool IsWashed() const { return isWashed; }
    void SetIsWashed(bool value) { isWashed = value; }
    bool IsDusty() const { return isDusty; }
    int ActiveCustomersCount() const { return activeCustomersCount; }
    void SetActiveCustomersCount(int value) { activeCustomersCount = value; }
    /// Whose turn it is to wash, if anybody's.
    Ref<Collider> Washer() const { return collidedCharacter; }

    /// Starts or stops the trash, and saves whether the table has guests.
    void Active(bool active, bool isVip);
    void GenerateTrash();
    void MakeClean(bool isMainPlayer);
    void MakeDusty(bool dusty);
    void PlayCleanSFX();
    void FadeStainsIn(float seconds);
    void ClearStains();

private:
    struct Visitor {
        Ref<Collider> collider;
        Ref<ITrashTaker> taker;
        Ref<IWorker> worker;
        Ref<Assistant> assistant;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override;

    void Produce();
    Routine HandOver();
    void GiveOnePiece();
    void ForgetVanishedVisitors();
    /// Answers whether the visitor washes now.
    bool TakeAsWasher(const Visitor& visitor);
    /// After the washer has gone.
    void ChooseWasher();
    void DismissWasher();
    void Wash();
    void ResetWashing();
    void HideSuds();
    void RefreshSigns();
    bool WaitsForWashing() const;

    Ref<Block> block;
    std::vector<Ref<Trash>> trashStack;
    /// In the order in which they came.
    std::vector<Visitor> objectTakers;
    Ref<Collider> collidedCharacter;
    Ref<Assistant> assistant;
    float intervalValue = 1;
    float generatorTimer = 0;
    float washingTime = 0;
    float washingTimeCounter = 0;
    int activeCustomersCount = 0;
    bool isActive = false;
    bool isDusty = false;
    bool isWashed = true;
};

}  // namespace game

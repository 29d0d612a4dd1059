/*
 * Carries a block from hidden spot to built thing and keeps the scene in step with its saved
 * flags. `UnlockBuilder` sets the first flag and `UnlockBuilding` the second; both then call
 * `InitBlock`, which reads the flags back, so a flag must be saved before that call. `OnEnable`
 * goes through the same method, which is how a load restores the block. A finished building also
 * makes `BlockManager` reveal the child spots and rebuild its seat lists.
 */
#include "restaurant/building/Block.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "player/ZoomManager.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/BuildEffect.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/TrashGenerator.h"

namespace game {

namespace {
constexpr float ZoomDelay = 1;
constexpr float GrowSeconds = 0.5f;
}  // namespace

const std::string& Block::BuildingKey() const {
    // Composed once and kept, so the object needs its final name before the first use.
    if (buildingKey.empty()) buildingKey = "Building_" + Owner()->name + "_Unlocked";
    return buildingKey;
}

SavedValue<bool> Block::BuilderFlag() const { return {"Builder_" + Owner()->name + "_Unlocked"}; }

bool Block::IsBuildingUnlocked() const { return Prefs::GetInt(BuildingKey()) != 0; }
void Block::SetIsBuildingUnlocked(bool value) { Prefs::SetInt(BuildingKey(), value); }
bool Block::IsBuilderUnlocked() const { return BuilderFlag().Get(); }
void Block::SetIsBuilderUnlocked(bool value) { BuilderFlag().Set(value); }

Ref<Station> Block::Station() const {
    if (!stationComponent) stationComponent = Get<game::Station>();
    return stationComponent;
}

int Block::CustomerCapacity() const {
    const auto station = Station();
    return station ? static_cast<int>(station->customerDestinations.size()) : 0;
}

bool Block::HasNoTrash() const { return !trashGenerator || trashGenerator->TrashCount() == 0; }
bool Block::IsClean() const { return HasNoTrash() && (!trashGenerator || trashGenerator->IsWashed()); }

void Block::OnEnable() {
    if (visibleFromScrach) SetIsBuilderUnlocked(true);
    if (unlockedFromScrach) SetIsBuildingUnlocked(true);
    if (building) {
        // Must come before the zeroing: measured afterwards, the scale would read 0 and be
        // replaced by 1, losing the size set in the scene.
        RememberBuildingScale();
        building->SetLocalScale(0);
    }
    InitBlock(false);
}

// Only once: later the building may be in the middle of growing.
void Block::RememberBuildingScale() {
    if (!buildingOriginalScale)
        buildingOriginalScale = building->LocalScale() == Vec3(0) ? Vec3(1) : building->LocalScale();
}

void Block::InitBlock(bool newBlock) {
    const bool built = IsBuildingUnlocked();
    const bool revealed = IsBuilderUnlocked();
    SetShown(preBuilder, !revealed);
    SetShown(builder, revealed && !built);
    if (newBlock && WillZoomOnReveal()) {
        // Set now and not when the camera moves, so that a second reveal within the delay does not
        // queue another visit.
        isZoomed = true;
        CallAfter(ZoomDelay, &Block::CameraZoom);
    }
    if (building) ShowBuilding(built);
    // A load, a quiet reveal and a finished building all end here.
    if (!newBlock) return;

    onBuilderUnlocked.Raise();
    const Ref<Builder> spot = builder ? builder->Get<Builder>() : nullptr;
    if (spot && spot->openWithAd) EventManager::RewardedAdSuggested("OpenPosition");
}

void Block::ShowBuilding(bool built) {
    RememberBuildingScale();
    const Vec3 fullScale = *buildingOriginalScale;
    if (!scaleUpOnCreate) building->SetLocalScale(fullScale);
    building->SetActive(built);
    // Grows from the present scale, which is 0 after `OnEnable`. With `scaleUpOnCreate` off the
    // building is already at full size, so nothing visibly grows.
    if (built) Tween::Scale(building, fullScale, GrowSeconds).Ease(Ease::OutBack);
}

bool Block::WillZoomOnReveal() const { return builder && zoomOnVisible && !isZoomed && !IsBuildingUnlocked(); }

void Block::CameraZoom() { ZoomManager::Instance()->zoomArray.push_back(Owner()); }

void Block::UnlockBuilder(bool newBlock) {
    // The flag is saved only after the delay. Should the scene end sooner, the manager reveals the
    // spot quietly at the next load, because the parent is built.
    if (newBlock && unlockBuilderDelay > 0) return CallAfter(unlockBuilderDelay, &Block::RevealAsNew);
    SetIsBuilderUnlocked(true);
    InitBlock(newBlock);
}

void Block::RevealAsNew() {
    SetIsBuilderUnlocked(true);
    InitBlock(true);
}

void Block::UnlockBuilding() {
    // Keeps a second call from giving the stars and raising the events again.
    if (IsBuildingUnlocked()) return;
    if (playSfxOnOpen) PlayBuildSound();
    SpawnBuildEffect(Position());
    if (effectiveInGameProgress) {
        GameManager::Instance()->IncreaseAreaProgress(starRewardCount);
        UIManager::Instance()->UIGetStarEffect(starRewardCount);
    }
    // Must precede the calls below: `InitBlock` and the manager's seat lists both read this flag.
    SetIsBuildingUnlocked(true);
    InitBlock(false);
    if (const auto registry = BlockManager::Instance()) {
        registry->UnlockChildStationsBuilder(Owner());
        registry->CalculateUnlockedBlocks(false);
    }
    UnlockBuildingEvent.Raise();
    onBuildingUnlocked.Raise();
}

// The children's spots and the next restaurant follow from the save at the next load.
std::function<void()> Block::UnlockInSave() const {
    const RestaurantName restaurant = GameManager::Instance()->CurrentArea();
    const int64_t stars = effectiveInGameProgress ? starRewardCount : 0;
    // Captures values and not the block, so it can run after the block is gone. The flag is tested
    // when it runs, so a block built in the meantime earns no second reward.
    return [built = SavedValue<bool>(BuildingKey()), restaurant, stars] {
        if (built.Get()) return;
        built.Set(true);
        const int progress = PlayerPrefsManager::GetRestaurantCurrentProgress(restaurant);
        // `stars` is 64 bits wide, so the sum cannot wrap before `Saturate` narrows it.
        PlayerPrefsManager::SetRestaurantCurrentProgress(restaurant, Saturate(progress + stars));
    };
}

}  // namespace game

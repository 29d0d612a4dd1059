/*
 * Starts a restaurant scene and answers questions about it: its progress, the nearest bin or
 * reward spot, the items it can serve. OnCreate settles the current area and the joystick, which
 * OnStart and the later calls rely on. Progress is kept in PlayerPrefsManager;
 * IncreaseAreaProgress stores it first and then derives unlocks and the end of the game from the
 * stored value. Managers tested for null may be absent from a scene, while those used directly
 * must exist.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <span>

#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "platform/bridge/OrvoManager.h"
#include "player/CharacterMovement.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/retention/OfflineEarningManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BuildEffect.h"
#include "restaurant/building/RewardPosition.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/service/Station.h"
#include "tuning/RemoteConfigManager.h"

namespace game {
namespace {

/// Up to this step of the tutorial, pickups would only distract.
constexpr int LastStepWithoutPickups = 9;
/// The game has ended once every playable restaurant has this many stars.
constexpr int GameEndProgress = 90;
constexpr size_t PlayableRestaurants = 4;
constexpr float PuffHeight = 2;

// The comparison is strict: progress that exactly equals the required share of the maximum does
// not open the next restaurant yet.
bool OpensTheNextRestaurant(RestaurantName name) {
    const auto prefs = PlayerPrefsManager::Instance();
    return static_cast<float>(prefs->GetAreaMaxProgress(name)) * GameManager::NextAreaUnlockPercent <
           static_cast<float>(prefs->GetRestaurantCurrentProgress(name));
}

void UnlockRestaurantAfter(RestaurantName name) {
    // The last restaurant has no successor, and adding one to it would leave the enum. The step
    // below relies on the restaurants having consecutive values.
    if (name == AllRestaurants.back()) return;
    PlayerPrefsManager::SetRestaurantUnlocked(static_cast<RestaurantName>(static_cast<int>(name) + 1));
}

// Looks at the first four entries of AllRestaurants only, so later ones never hold back the end of
// the game. One of the four at 89 is enough to make this false.
bool EveryRestaurantIsFinished() {
    return std::ranges::all_of(std::span(AllRestaurants).first(PlayableRestaurants), [](RestaurantName name) {
        return PlayerPrefsManager::GetRestaurantCurrentProgress(name) >= GameEndProgress;
    });
}

/// Of those that qualify, the first among equals; empty when none does.
template <class T, class Test>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec3 point, Test qualifies) {
    Ref<T> nearest;
    // Means nothing until a candidate has been taken, which is why the test below checks nearest
    // first. With distances 5, 3 and 3 the second candidate wins.
    float shortest = 0;
    for (const Ref<T>& candidate : candidates) {
        if (!candidate || !qualifies(candidate)) continue;
        const float distance = glm::distance(candidate->Position(), point);
        if (nearest && distance >= shortest) continue;
        nearest = candidate;
        shortest = distance;
    }
    return nearest;
}

}  // namespace

void GameManager::OnCreate() {
    ClaimInstance();
    ReadWallet();

    Input::SetMultiTouch(true);
    Application::SetTargetFrameRate(Screen::RefreshRate());
    Application::SetVSyncCount(0);

    // Must be read before OnStart, where restoring the progression marks this area as started.
    currentArea = Loader::Instance()->CurrentArea();
    currentAreaDirtyIsDone = Loader::Instance()->CurrentAreaDirtyIsDone();

    // Only the chosen joystick is shown here; the other one is left as the scene has it.
    joystick = RemoteConfigManager::Instance()->UseFixedJoystick() ? floatingJoystick : dynamicJoystick;
    SetShown(joystick, true);
}

void GameManager::OnStart() {
    LoadWallet();
    CheckRestaurantUnlocked();
    OrvoManager::Init();
    OrvoAnalysis::OnTjCustom("app_loading_show");
    RestoreProgression();
    OrvoAnalysis::OnTjCustom("app_home_show");
    KestAdsManager::Instance()->ShowBannerAd();
}

void GameManager::RestoreProgression() {
    const auto meta = MetaManager::Instance();
    if (meta) meta->Init();
    if (const auto shop = ShopManager::Instance()) shop->UnlockCurrentAreaSkins();
    // The routine runs on the offline manager itself, not on this object.
    if (const auto offline = OfflineEarningManager::Instance()) offline->Run(offline->_ShowOfflineEarningPanel());
    PlayerPrefsManager::SetRestaurantStarted(currentArea);
    // Without a MetaManager, skins, offline earnings and the started mark have still been handled;
    // only boosters and permanent purchases are skipped.
    if (!meta) return;

    const auto tutorial = TutorialManager::Instance();
    // Step 9 still resets the booster time, step 10 no longer does. Without a tutorial there is no
    // reset.
    if (tutorial && tutorial->Step() <= LastStepWithoutPickups) meta->ResetBoosterTime();
    if (PlayerPrefsManager::IsSkateboardPurchased()) meta->ActiveSkateboardPermanently();
    if (PlayerPrefsManager::IsDoubleCapacityPurchased()) meta->ActiveDoubleCapacityPermanently();
}

int GameManager::nightDuration() { return RemoteConfigManager::Instance()->NightDuration(); }

// Two gems times the current factor: a factor of 2 makes it 4.
int GameManager::VIPCustomerGemValue() { return 2 * MetaManager::Instance()->Gem2x(); }

int GameManager::CurrentAreaProgress() const { return PlayerPrefsManager::GetRestaurantCurrentProgress(currentArea); }

void GameManager::SetLostObjectCount(int count) {
    lostObjectCount = count;
    if (const auto hud = UIManager::Instance()) hud->UpdateOpponentCount(std::to_string(count));
}

// Goes through all restaurants at the start, so progress saved in earlier sessions also opens what
// it has earned. IncreaseAreaProgress makes the same test for the current area alone.
void GameManager::CheckRestaurantUnlocked() {
    for (const RestaurantName name : AllRestaurants) {
        if (OpensTheNextRestaurant(name)) UnlockRestaurantAfter(name);
    }
}

void GameManager::IncreaseAreaProgress(int progressAmount) {
    // The sum is made in 64 bits and then limited, so a huge amount stops at the end of the int
    // range instead of wrapping round.
    PlayerPrefsManager::SetRestaurantCurrentProgress(currentArea,
                                                     Saturate(int64_t{CurrentAreaProgress()} + progressAmount));

    const auto hud = UIManager::Instance();
    // Reads the progress back from the store, so it has to come after the line that saves it. Once
    // the share is passed this holds on each later call too, and the unlock is simply set again.
    if (OpensTheNextRestaurant(currentArea)) {
        if (currentArea == RestaurantName::Restaurant1 && !PlayerPrefsManager::MapTutDone()) {
            // Marked as done before the box is shown, and also when there is no HUD, so the hint
            // comes up at most once.
            PlayerPrefsManager::SetMapTutDone(true);
            if (hud) SetShown(hud->mapTutBox, true);
        }
        UnlockRestaurantAfter(currentArea);
    }
    if (hud) hud->UpdateLevelProgress();
    if (EveryRestaurantIsFinished()) PlayerPrefsManager::SetIsGameEnded(true);
}

// Only queues the camera's visit to the block. The block itself opens in UnlockNextlevelBlock,
// when the zoom reports its end; without a next block nothing happens.
void GameManager::ShowUnlockedArea() {
    if (!nextLevelBlock) return;
    const auto zoom = ZoomManager::Instance();
    zoom->ZoomEndEvent.Add(this, &GameManager::UnlockNextlevelBlock);
    zoom->zoomArray.push_back(nextLevelBlock->Owner());
}

void GameManager::UnlockNextlevelBlock() {
    SpawnBuildEffect(nextLevelBlock->Position());
    // The unlocked state is set before InitBlock, so the block is set up as an open one.
    nextLevelBlock->SetIsBuilderUnlocked(true);
    nextLevelBlock->InitBlock(false);
}

void GameManager::BringInvestorZone3() {
    if (!RemoteConfigManager::Instance()->Rest1HasOnly2Zones()) SetShown(investorZone3, true);
}

Ref<Station> GameManager::GetNearestTrashBin(Ref<Object> from) const {
    // Every bin qualifies, so the result is empty only when there are no bins, or when the nearest
    // one has no Station above it.
    const auto bin = Nearest(TrashBinManager::AllTrashBins(), from->Position(), [](auto) { return true; });
    return bin ? bin->GetInParent<Station>() : Ref<Station>();
}

Ref<Object> GameManager::GetNearestRewardPosition() const {
    const auto isFree = [](Ref<RewardPosition> spot) {
        // Free means that nothing lies on the spot yet and that its zone's block exists and is
        // built.
        return spot->Owner()->ChildCount() == 0 && spot->zoneBlock && spot->zoneBlock->IsBuildingUnlocked();
    };
    const auto nearest = Nearest(rewardLocations, CharacterMovement::Instance()->Position(), isFree);
    // With no free spot, the first location serves even if it is taken or its zone is closed. An
    // empty list throws, so the scene needs at least one.
    return (nearest ? nearest : rewardLocations.at(0))->Owner();
}

// Answers a pointer into producerItems, or null for an unknown type. It must not be kept across
// changes to that list.
const ProducerItem* GameManager::FindItem(ServiceType type) const {
    const auto row = std::ranges::find(producerItems, type, &ProducerItem::serviceType);
    return row != producerItems.end() ? &*row : nullptr;
}

const Template& GameManager::GetItemPrefab(ServiceType type) const {
    const ProducerItem* item = FindItem(type);
    // A reference cannot stand for "none", so an unknown type throws here, while GetItemIcon
    // answers an empty sprite for it.
    if (!item) throw Error(fmt::format("The catalogue has no item of service type {}", static_cast<int>(type)));
    return item->prefab;
}

Sprite GameManager::GetItemIcon(ServiceType type) const {
    const ProducerItem* item = FindItem(type);
    return item ? item->icon : Sprite();
}

void GameManager::PlayPuffParticle(Vec3 position) {
    // Appears two units above the given point, so callers pass the position on the ground.
    if (puffVFX) Instantiate(puffVFX, position + AxisY * PuffHeight);
}

void GameManager::MoneyTextScaleAnimation() {
    if (moneyBoxAnim) moneyBoxAnim->SetTrigger("Scale");
}

}  // namespace game

/*
 * Chooses which restaurant scene to open and covers the change with a fade. The save holds a
 * position in the tuned order, not a restaurant: `CurrentArea` looks that position up, and
 * `OpenGameScene` turns the restaurant into a build index. `LoadArea` therefore stores the new
 * position first, then fades out, and `OnFadedOut` opens whatever the stored position now names.
 * Once the scene is in, `OnSceneLoaded` fades back. Positions count from 0, restaurant numbers
 * from 1.
 */
#include "core/Loader.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "tuning/RemoteConfigManager.h"

namespace game {
namespace {

constexpr float FadeDuration = 0.5f;
constexpr int LoaderSceneIndex = 1;
constexpr int FirstZone = 1;

/// Restaurant numbers, counted from 1.
std::vector<int> Order() { return RemoteConfigManager::Instance()->RestaurantsOrder(); }
int NumberOf(RestaurantName name) { return Saturate(static_cast<int64_t>(name) + 1); }
RestaurantName NameOf(int number) { return static_cast<RestaurantName>(number - 1); }

}  // namespace

void Loader::OnCreate() {
    // Only the instance that keeps its place subscribes; a later copy is being destroyed and would
    // fade the panel a second time.
    if (ClaimPersistentInstance()) Scenes::Loaded().Add(this, &Loader::OnSceneLoaded);
    MigrateSavedSceneIndex();
}

void Loader::OnStart() {
    if (autoLoadScene) Run(OpenGameSceneNextFrame());
}

void Loader::OnPause(bool paused) {
    if (paused) PlayerPrefsManager::SetGamePausedTimestamp(UIHelper::GetCurrentTimestamp());
}

// Older versions saved a build index instead of a position in the order.
void Loader::MigrateSavedSceneIndex() {
    if (IsRemapDone()) return;
    SetIsRemapDone(true);
    // With `firstAreaIndex` 2, a saved build index of 4 becomes position 2. With nothing saved,
    // the default gives position 0. A smaller index gives a negative position, which `CurrentArea`
    // tolerates.
    const int64_t sceneIndex = SavedValue<int>("CurrentSceneIndex", firstAreaIndex).Get();
    SetCurrentLevelIndex(Saturate(sceneIndex - firstAreaIndex));
}

bool Loader::HasScene(int restaurantNumber) const {
    return restaurantNumber >= 1 &&
           restaurantNumber <= std::min(availableRestaurantCount, PlayerPrefsManager::AreasCount);
}

bool Loader::IsPlayable(RestaurantName areaName) const {
    return HasScene(NumberOf(areaName)) && std::ranges::count(Order(), NumberOf(areaName)) > 0;
}

RestaurantName Loader::CurrentArea() const {
    const std::vector<int> order = Order();
    const int index = CurrentLevelIndex();
    // The tuned order can change after a position was saved, so both the position and the number
    // found there are checked. With order {3, 9, 1}, position 0 gives restaurant 3; position 1
    // names 9, which has no scene, so the search below also ends at 3.
    if (index >= 0 && index < std::ssize(order) && HasScene(order[index])) return NameOf(order[index]);

    const auto firstPlayable = std::ranges::find_if(order, [this](int number) { return HasScene(number); });
    return firstPlayable != order.end() ? NameOf(*firstPlayable) : RestaurantName::Restaurant1;
}

bool Loader::CurrentAreaDirtyIsDone() const {
    return PlayerPrefsManager::GetRestaurantDirtyPartDone(CurrentArea(), FirstZone);
}

void Loader::SetCurrentAreaDirtyIsDone(bool /*done*/) {
    PlayerPrefsManager::SetRestaurantDirtyPartDone(CurrentArea(), FirstZone);
}

int Loader::GetRestaurantSceneIndex(int levelIndex) const {
    // With `firstAreaIndex` 2, level index 3 reads position 1; if restaurant 4 stands there, the
    // result is 4 + 2 - 1 = 5. A level index below `firstAreaIndex` turns into a huge unsigned
    // position, which `at` rejects by throwing.
    const int64_t number = Order().at(static_cast<size_t>(int64_t{levelIndex} - firstAreaIndex));
    return Saturate(number + firstAreaIndex - 1);
}

Routine Loader::OpenGameSceneNextFrame() {
    co_await NextFrame();
    OpenGameScene();
}

void Loader::OpenGameScene() {
    const int number = NumberOf(CurrentArea());
    const bool isTutorial = number == 1 && RemoteConfigManager::Instance()->ShowTutorialVersion2();
    // With the defaults, restaurant 3 is scene 2 + 2 = 4, and the tutorial, standing behind all
    // four restaurants, is 2 + 4 = 6.
    const int buildIndex = firstAreaIndex + (isTutorial ? availableRestaurantCount : number - 1);
    Log::Error("Kest 加载的场景为：{0}", buildIndex);
    Scenes::Load(buildIndex);
}

void Loader::LoadArea(RestaurantName areaName) {
    if (!IsPlayable(areaName)) {
        Log::Error("{} cannot be loaded: it has no scene, or no place in the restaurant order", areaName);
        return;
    }
    const std::vector<int> order = Order();
    // `IsPlayable` has made sure that the number is in the order, so `find` cannot return the end.
    // A number listed twice resolves to its first place.
    SetCurrentLevelIndex(static_cast<int>(std::ranges::find(order, NumberOf(areaName)) - order.begin()));
    if (const auto game = GameManager::Instance()) game->SaveWallet();

    if (!fadePanel) return OnFadedOut();
    // An earlier fade would hide the panel again, or load a second time.
    Tween::KillAll(fadePanel);
    // The fade-in after the previous load left the panel inactive, so it has to be shown again
    // before it can darken.
    fadePanel->SetActive(true);
    Tween::Fade(fadePanel, 1, FadeDuration).OnComplete(this, &Loader::OnFadedOut);
}

void Loader::OnFadedOut() {
    SetShown(loadingTextParent, true);
    OpenGameScene();
}

void Loader::OnSceneLoaded(int buildIndex) {
    // The loader scene is only a stop on the way, so the cover stays up until another scene
    // arrives.
    if (buildIndex == LoaderSceneIndex) return;
    SetShown(loadingTextParent, false);
    if (!fadePanel) return;
    Tween::Fade(fadePanel, 0, FadeDuration).OnComplete(this, [this] { fadePanel->SetActive(false); });
}

}  // namespace game

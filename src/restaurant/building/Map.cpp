/*
 * Shows the restaurant panel and keeps it in step with the save. Opening it registers the panel
 * with the popup sets, stops the player, then sets the markers, locks and titles before the
 * earnings are drawn. A click opens the card of an unlocked restaurant, and closing frees the
 * player and hides the panel, which takes it out of the sets again.
 */
#include "restaurant/building/Map.h"

#include <array>

#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/RestaurantName.h"
#include "core/Scaler.h"
#include "core/UIManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestGameModule.h"
#include "player/CharacterMovement.h"
#include "progression/retention/OfflineEarningManager.h"

namespace game {

namespace {

constexpr std::array restaurantsFullNames{"汉堡店", "海鲜店", "披萨店", "咖啡店", "炸鸡店", "快餐店"};
constexpr float CardOpenSeconds = 0.2f;

// A value past the end gives null, so a list of four entries simply has nothing for restaurants 4
// and 5.
template <class T>
Ref<T> EntryOf(const std::vector<Ref<T>>& list, RestaurantName restaurant) {
    const auto index = static_cast<size_t>(restaurant);
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void Map::OnEnable() {
    if (const auto module = KestGameModule::Instance()) {
        module->SecondaryPopupHashSet.Add(Owner());
        module->ActiveFullPopupHashSet.Add(Owner());
    }
    CharacterMovement::Instance()->StopMovement(true);

    const RestaurantName current = Loader::Instance()->CurrentArea();
    for (const RestaurantName restaurant : AllRestaurants) {
        SetShown(EntryOf(areasYAH, restaurant), restaurant == current);
        // Only unlocked restaurants are touched; the others keep the lock and hidden title that
        // they start with.
        if (PlayerPrefsManager::GetRestaurantUnlocked(restaurant)) {
            SetShown(EntryOf(areasLock, restaurant), false);
            SetShown(EntryOf(areasTitle, restaurant), true);
        }
    }
    // Must follow the loop, which also shows the title of the current restaurant when that one is
    // unlocked.
    SetShown(EntryOf(areasTitle, current), false);
    CheckForIdle();
}

void Map::OnDisable() {
    if (const auto module = KestGameModule::Instance()) {
        module->SecondaryPopupHashSet.Remove(Owner());
        module->ActiveFullPopupHashSet.Remove(Owner());
    }
}

void Map::CheckForIdle() {
    const auto earnings = OfflineEarningManager::Instance();
    // Worked out once, before the loop reads the figure of each restaurant.
    earnings->CalculateOfflineEarning();
    for (const RestaurantName restaurant : AllRestaurants) {
        const bool started = PlayerPrefsManager::GetRestaurantStarted(restaurant);
        SetLabel(EntryOf(areasIncomeText, restaurant),
                 started ? UIManager::NumberToDisplayText(earnings->GetOfflineEarnings(restaurant))
                         : restaurantsFullNames[static_cast<size_t>(restaurant)]);
        const auto titleBox = EntryOf(areasTitleBox, restaurant);
        if (const Ref<Scaler> pulse = titleBox ? titleBox->GetInParent<Scaler>() : nullptr) pulse->SetEnabled(!started);
    }
}

void Map::OnAreaClicked(int areaIndex) {
    const auto restaurant = static_cast<RestaurantName>(areaIndex);
    const Ref<Object> card = EntryOf(areasPopup, restaurant);
    // The index comes from a button, so a missing card or a locked restaurant is ignored here.
    if (!card || !PlayerPrefsManager::GetRestaurantUnlocked(restaurant)) return;
    card->SetActive(true);
    Tween::Scale(card, 1, CardOpenSeconds).Ease(Ease::OutBack);
}

void Map::OnClose() {
    CharacterMovement::Instance()->StopMovement(false);
    SetActive(false);
}

}  // namespace game

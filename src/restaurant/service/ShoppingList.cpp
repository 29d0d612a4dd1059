/*
 * Draws a random order and spreads it over the takers, one kind to each, in list order. That
 * shared index links the list, the takers and the icons, so the completion test needs only the
 * first few takers.
 */
#include "restaurant/service/ShoppingList.h"

#include <algorithm>

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"

namespace game {

namespace {
constexpr int MostKinds = 2;
constexpr int MostOfAKind = 2;
constexpr int ValuePerItem = 10;
}  // namespace

void OpenTaker(Ref<TakerGiver> taker, ServiceType type, int count) {
    taker->serviceType = type;
    taker->capacity = count;
    taker->SetActive(true);
    taker->SetLabelAndIcon();
}

void ClearTaker(Ref<TakerGiver> taker) {
    if (!taker) return;
    taker->RemoveItemsFromItemParent();
    taker->SetActive(false);
}

void ShoppingList::InitBuyingList(std::vector<ServiceType> choice) {
    buyingList.clear();
    ClearTakers();
    const auto wanted = static_cast<size_t>(Random::Range(1, MostKinds + 1));
    // Limited by the choices and the containers too: 2 wanted with 1 taker gives 1 kind.
    const size_t kinds = std::min({wanted, choice.size(), takers.size()});
    for (size_t i = 0; i < kinds; ++i) {
        const ServiceType type = Random::Pick(choice);
        const int amount = Random::Range(1, MostOfAKind + 1);
        // Removed once picked, so that no kind is drawn twice.
        std::erase(choice, type);
        buyingList.emplace_back(type, amount);
        OpenTaker(takers[i], type, amount);
    }
    for (size_t i = 0; i < uiItems.size(); ++i) SetShown(uiItems[i], i < kinds);
}

void ShoppingList::ClearTakers() { std::ranges::for_each(takers, ClearTaker); }

// Two of one kind and one of another make 3 items, worth 30.
int ShoppingList::ItemsValue() const {
    int items = 0;
    for (const auto& [type, amount] : buyingList) items += amount;
    return items * ValuePerItem;
}

// Unused takers are left out. An empty list counts as completed.
bool ShoppingList::IsOrderCompleted() const {
    return std::all_of(takers.begin(), takers.begin() + std::ssize(buyingList),
                       [](Ref<TakerGiver> taker) { return taker->IsFull(); });
}

}  // namespace game

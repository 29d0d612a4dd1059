/*
 * Finds a dish's prefab by searching the normal or the VIP menu from the front, so the first entry
 * wins if a food type is listed twice.
 */
#include "restaurant/service/FoodManager.h"

#include <algorithm>

namespace game {

namespace {

Template Lookup(const std::vector<Food>& menu, FoodType type) {
    const auto food = std::ranges::find(menu, type, &Food::foodType);
    return food != menu.end() ? food->prefab : nullptr;
}

}  // namespace

void FoodManager::OnCreate() { ClaimInstanceOrDestroy(); }

Template FoodManager::GetFoodPrefab(FoodType type) const { return Lookup(foods, type); }

Template FoodManager::GetVIPFoodPrefab(FoodType type) const { return Lookup(vipFoods, type); }

}  // namespace game

#pragma once

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/customers/FoodType.h"

namespace game {

struct Food {
    FoodType foodType = FoodType::Burger;
    Template prefab;
};

/// The scene's dishes.
class FoodManager final : public Instanced<FoodManager> {
public:
    /// The height of one layer of stacked food.
    float extraFoodYSpace = 0.5f;
    std::vector<Food> foods;
    std::vector<Food> vipFoods;

    /// Empty for a food type that is not listed.
    Template GetFoodPrefab(FoodType type) const;
    Template GetVIPFoodPrefab(FoodType type) const;

private:
    void OnCreate() override;
};

}  // namespace game

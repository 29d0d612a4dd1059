#pragma once

#include "core/Game.h"
#include "player/TrashLevel.h"
#include "restaurant/customers/FoodType.h"

namespace game {

/// On the root of every pooled piece of table trash. The food type and `isVIP` must match the pool that makes it: they
/// pick the pool that it returns to.
class Trash final : public Component {
public:
    TrashLevel trashLevel = TrashLevel::Level1;
    FoodType foodtype = FoodType::Burger;
    bool isVIP = false;

    /// On what a piece pays at the bin.
    float ProfitFactor() const { return isVIP ? 1.5f : 1; }

    static Ref<Trash> FromPool(FoodType foodType, bool vip);
    void ReturnToPool();
};

}  // namespace game

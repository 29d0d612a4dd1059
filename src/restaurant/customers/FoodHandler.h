#pragma once

#include "core/Game.h"
#include "restaurant/customers/FoodType.h"

namespace game {

/// A customer's tray. The customer shows and hides its object.
class FoodHandler final : public Component {
public:
    FoodType Type() const { return type; }
    void SetType(FoodType value) { type = value; }
    /// Puts the dish of its type on it.
    void Init();

private:
    FoodType type = FoodType::Burger;
};

}  // namespace game

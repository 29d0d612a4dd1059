#pragma once

#include "core/Game.h"
#include "restaurant/service/ShoppingList.h"

namespace game {

/// Draws a shopping list from all kinds of item whenever it is enabled.
class CustomerResturant final : public Component, public ShoppingList {
private:
    void OnEnable() override;
};

}  // namespace game

#pragma once

#include "core/Game.h"
#include "restaurant/customers/FoodType.h"

namespace game {

enum class GeneralFoodType { Normal, VIP };

/// The food in front of one place; it stands under the table's block. The three parents are separate, empty objects
/// other than its own, and the last two are optional.
class TableFoodHandler final : public Component {
public:
    Ref<Object> normalFoodParent;
    Ref<Object> vipFoodParent;
    Ref<Object> extraFoodParent;

    /// A normal meal is one dish and the extra food; a VIP meal is `foodCount` dishes.
    void ActiveFood(GeneralFoodType type, int foodCount, int extraFoodCount);
    void DeactiveFood();

private:
    void OnStart() override;

    FoodType Food() const;
};

}  // namespace game

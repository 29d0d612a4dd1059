#pragma once

#include "core/Game.h"

namespace game {

/// Lines its children up along an axis, at start.
class OrderChilds final : public Component {
public:
    float distance = 0;
    Vec3 axis{0};
    /// Takes the distance from the `FoodManager`.
    bool useExtraFoodYSpace = false;

private:
    void OnStart() override;
};

}  // namespace game

/*
 * Puts child i at i times the distance along the axis, so the first sits at the parent's origin.
 */
#include "restaurant/service/OrderChilds.h"

#include "restaurant/service/FoodManager.h"

namespace game {

void OrderChilds::OnStart() {
    if (useExtraFoodYSpace) distance = FoodManager::Instance()->extraFoodYSpace;
    for (int i = 0; i < Owner()->ChildCount(); ++i)
        Owner()->Child(i)->SetLocalPosition(axis * (distance * static_cast<float>(i)));
}

}  // namespace game

/*
 * Picks one of four pools from a food type and a VIP flag. A piece is taken out and returned by
 * the same choice, so its own fields decide where it ends up.
 */
#include "restaurant/cleaning/Trash.h"

#include "core/PoolManager.h"
#include "engine/scene/Pool.h"
#include "restaurant/customers/CustomerManager.h"

namespace game {

namespace {

Pool<Trash>& PoolOf(FoodType foodType, bool vip) {
    const auto pools = PoolManager::Instance();
    // A type other than the first counts as the second food.
    if (foodType == CustomerManager::Instance()->foodTypes.at(0))
        return vip ? pools->TrashPoolVIPFood1 : pools->TrashPoolFood1;
    return vip ? pools->TrashPoolVIPFood2 : pools->TrashPoolFood2;
}

}  // namespace

Ref<Trash> Trash::FromPool(FoodType foodType, bool vip) { return PoolOf(foodType, vip).Get(); }

void Trash::ReturnToPool() { PoolOf(foodtype, isVIP).Release(this); }

}  // namespace game

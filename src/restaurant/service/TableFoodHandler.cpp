/*
 * Shows and clears the food at one place. The normal dish is created once at start and then only
 * hidden or shown, while VIP dishes and extra food are created for each meal and removed by
 * DeactiveFood. ActiveFood adds without clearing, so DeactiveFood has to run between meals.
 */
#include "restaurant/service/TableFoodHandler.h"

#include "core/GameManager.h"
#include "core/MyExtensions.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/GeneralProducerMachine.h"
#include "restaurant/service/FoodManager.h"

namespace game {

namespace {

// Item i lies i layers up: with a spacing of 0.2, three items lie at 0, 0.2 and 0.4. A missing
// template or parent means no pile.
void Pile(const Template& food, int count, Ref<Object> parent) {
    if (!food || !parent) return;
    const float layer = FoodManager::Instance()->extraFoodYSpace;
    for (int i = 0; i < count; ++i)
        Instantiate(food, parent)->SetLocalPosition(AxisY * (layer * static_cast<float>(i)));
}

}  // namespace

FoodType TableFoodHandler::Food() const { return GetInParent<Block>()->foodType; }

void TableFoodHandler::OnStart() {
    if (const Template dish = FoodManager::Instance()->GetFoodPrefab(Food())) Instantiate(dish, normalFoodParent);
    DeactiveFood();
}

void TableFoodHandler::ActiveFood(GeneralFoodType type, int foodCount, int extraFoodCount) {
    // Returns early, so the normal dish stays hidden for a VIP.
    if (type == GeneralFoodType::VIP)
        return Pile(FoodManager::Instance()->GetVIPFoodPrefab(Food()), foodCount, vipFoodParent);
    // The extra item's type comes from the producer, so without one only the dish is shown.
    if (const auto machine = CustomerManager::Instance()->extraFoodProducer; machine && extraFoodCount > 0) {
        Pile(GameManager::Instance()->GetItemPrefab(machine->ResturantItem()), extraFoodCount, extraFoodParent);
    }
    normalFoodParent->SetActive(true);
}

void TableFoodHandler::DeactiveFood() {
    normalFoodParent->SetActive(false);
    if (vipFoodParent) MyExtensions::Clear(vipFoodParent);
    if (extraFoodParent) MyExtensions::Clear(extraFoodParent);
}

}  // namespace game

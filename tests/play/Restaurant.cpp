/*
 * Prepares saved games for the play tests and launches them. A save starts from a common base,
 * gets the keys of the blocks that count as built, and can be extended backwards through whatever
 * had to be built before them. The restaurant plans supply those links, and the finished save is
 * handed to the game before it launches.
 */
#include "play/Restaurant.h"

#include <algorithm>

#include "engine/Application.h"
#include "restaurant/customers/CustomerManager.h"

namespace test {

using namespace engine;
using playtest::SavedValues;

namespace {

void MarkBuilt(SavedValues& save, const std::string& block) {
    save["Builder_" + block + "_Unlocked"] = 1;
    save["Building_" + block + "_Unlocked"] = 1;
    if (block.find("Zone") != std::string::npos) save["INV_Tut_Done_" + block + "Investor"] = 1;
}

void MarkClean(SavedValues& save, int restaurant, int zone) {
    save[fmt::format("Restaurant{}_Z{}_Done", restaurant, zone)] = 1;
}

/// Its parent, or else the block that opens its zone; null for the very first.
const content::Piece* BlockBefore(const content::RestaurantPlan& plan, const content::Piece& block) {
    if (!block.parent.empty()) return plan.FindBlock(block.parent);
    // A block without a parent hangs on its zone: one in zone 2 follows the block whose `opens` is
    // 2. If no block opens the zone, the chain ends here.
    const auto opener = std::ranges::find(plan.blocks, block.zone, &content::Piece::opens);
    return opener != plan.blocks.end() ? &*opener : nullptr;
}

}  // namespace

const content::RestaurantPlan& PlanOf(int restaurant) {
    // Loaded on the first call and kept, so the returned reference stays valid for later callers.
    // Restaurants count from 1, and `at` throws for a number outside the plans.
    static const auto plans = content::LoadRestaurantPlans(Application::AssetFolder() / "restaurants");
    return plans.at(static_cast<size_t>(restaurant - 1));
}

SavedValues SaveIn(int restaurant, const std::vector<std::string>& built) {
    SavedValues save{
        {"IFGO", 0},
        {"TutStep", 13},
        {"Loader_ISRMPD", 1},
        {"CurrentLevelIndex", restaurant - 1},
        {"LDRCT", "9999999999"},
    };
    MarkClean(save, restaurant, 1);
    for (const std::string& block : built) MarkBuilt(save, block);
    return save;
}

SavedValues SaveUpTo(int restaurant, const std::vector<std::string>& built) {
    const content::RestaurantPlan& plan = PlanOf(restaurant);
    SavedValues save = SaveIn(restaurant);
    for (const std::string& name : built) {
        // Walks from the block back to the very first one. Chains that share ancestors write the
        // same values again, which changes nothing, and a name that the plan lacks adds nothing.
        for (const content::Piece* block = plan.FindBlock(name); block; block = BlockBefore(plan, *block)) {
            MarkBuilt(save, block->name);
            MarkClean(save, restaurant, block->zone);
            if (block->opens != 0) save["INV_Tut_Done_" + block->name + "Investor"] = 1;
        }
    }
    return save;
}

PlayTest OpenRestaurant(SavedValues save, const SavedValues& more) {
    PlayTest game;
    // Later values win, so a caller can replace any key of the base save.
    for (const auto& [key, value] : more) save[key] = value;
    game.Set(save);
    game.Launch();
    game.Wait(1s);
    return game;
}

int GuestsWho(game::Customer::Status status) {
    const auto& all = game::CustomerManager::Instance()->AllCustomers();
    return static_cast<int>(std::ranges::count(all, status, &game::Customer::CurrentStatus));
}

}  // namespace test

#include "play/Restaurant.h"

#include "engine/Application.h"
#include "engine/navigation/Navigation.h"
#include "player/CharacterMovement.h"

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
    const auto opener = std::ranges::find(plan.blocks, block.zone, &content::Piece::opens);
    return opener != plan.blocks.end() ? &*opener : nullptr;
}

}  // namespace

const content::RestaurantPlan& PlanOf(int restaurant) {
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
        for (const content::Piece* block = plan.FindBlock(name); block; block = BlockBefore(plan, *block)) {
            MarkBuilt(save, block->name);
            MarkClean(save, restaurant, block->zone);
        }
    }
    return save;
}

PlayTest OpenRestaurant(SavedValues save, const SavedValues& more) {
    PlayTest game;
    game.Set(save);
    game.Set(more);
    game.Launch();
    game.Wait(1s);
    return game;
}

void WalkTo(PlayTest& game, Vec3 point) {
    const Vec2 thumb{540, 400};
    const auto player = game::CharacterMovement::Instance();
    game.RunUntil([&] { return !player->Stop(); });
    game.Touch(TouchPhase::Began, thumb);
    bool arrived = false;
    for (int frame = 0; frame < 60 * 30 && !arrived; ++frame) {
        const std::vector<Vec3> path = Navigation::FindPath(player->Position(), point);
        const auto corner =
            std::ranges::find_if(path, [&](Vec3 p) { return glm::distance(p, player->Position()) > 0.2f; });
        arrived = !path.empty() && corner == path.end();
        if (corner == path.end()) continue;
        const Vec3 way = Normalized(*corner - player->Position());
        game.Touch(TouchPhase::Moved, thumb + Vec2(way.x, way.z) * 110.0f);
    }
    game.Touch(TouchPhase::Ended, thumb);
    EXPECT_TRUE(arrived) << "The player is stuck at " << player->Position().x << ", " << player->Position().z;
}

}  // namespace test

/*
 * Plays the spot that raises a hired assistant's level: the player walks onto it, and the test
 * checks the level bought, the camera's visit and the spot's return. The parameterized test does
 * this in restaurants 1 to 4 and relaunches to see that the level was kept. The other test buys
 * levels for one assistant until the spot stays away.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "play/Panels.h"
#include "player/ZoomManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/cleaning/Assistant.h"

namespace test {
namespace {

using namespace game;

/// The first assistant of each restaurant, hired.
class StaffLevelsPlay : public testing::TestWithParam<int> {
protected:
    // The plan must hold a block of kind "assistant", as the result of the search is used
    // unchecked. `spot` is built from this name, so it has to be declared after it.
    std::string assistant = std::ranges::find(PlanOf(GetParam()).blocks, "assistant", &content::Piece::kind)->name;
    std::string spot = assistant + "LevelUp";

    PlayTest Open() const { return OpenRestaurant(SaveUpTo(GetParam(), {assistant})); }
    std::string Label(PlayTest& game) const { return game.Find<Text>(spot)->text; }
};

TEST_P(StaffLevelsPlay, TheSpotBesideAnAssistantRaisesItsOwnLevelWithACameraVisit) {
    PlayTest game = Open();
    const auto levels = game.Find<UpgradeManager>(assistant);
    const Ref<Object> walker = levels->movingObject;
    ASSERT_TRUE(IsShown(spot));
    // The label names the level on offer, not the one held: at total level 1 it reads "Level 2",
    // and after the purchase "Level 3".
    EXPECT_EQ(Label(game), "Level 2");

    game.Walk(spot);
    EXPECT_EQ(levels->TotalLevel(), 2);
    EXPECT_EQ(levels->StackLevel(), 2);
    EXPECT_EQ(levels->SpeedLevel(), 2);
    EXPECT_EQ(levels->ProfitLevel(), 1);
    EXPECT_FALSE(IsShown(spot));
    const Vec3 visited = walker->Position() - AxisZ * 18.0f;
    ASSERT_TRUE(game.RunUntil([&] { return levels->upgradeVFX->IsPlaying(); }, 3s));
    const Vec3 camera = ZoomManager::Instance()->Position();
    // Height is not compared, only the place on the floor, to half a unit.
    EXPECT_NEAR(camera.x, visited.x, 0.5f);
    EXPECT_NEAR(camera.z, visited.z, 0.5f);
    EXPECT_EQ(walker->Get<Assistant>()->anim->CurrentState(), "Upgrade");

    // Comes back with the next level, and the level outlasts the launch.
    game.Walk(walker->Position() + AxisZ * -4.0f);
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(spot); }, 15s));
    EXPECT_EQ(Label(game), "Level 3");
    game.KillAndLaunch();
    game.Wait(1s);
    EXPECT_EQ(game.Saved<int>(fmt::format("Restaurant{}{}-TotalLevel", GetParam(), assistant)), 2);
    EXPECT_EQ(Label(game), "Level 3");
}

INSTANTIATE_TEST_SUITE_P(Restaurants, StaffLevelsPlay, testing::Range(1, 5), testing::PrintToStringParamName());

TEST(StaffLevelsPlay, AfterThreeLevelsTheSpotStaysAway) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerAssistant2"}));
    const auto levels = game.Find<UpgradeManager>("BurgerAssistant2");
    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(game.RunUntil([] { return IsShown("BurgerAssistant2LevelUp"); }, 15s));
        game.Walk("BurgerAssistant2LevelUp");
        EXPECT_EQ(levels->TotalLevel(), level);
        game.Walk(levels->movingObject->Position() + AxisZ * -4.0f);
    }
    // This wait has to run out: the same 15 seconds were enough for the spot to return after the
    // earlier purchases.
    EXPECT_FALSE(game.RunUntil([] { return IsShown("BurgerAssistant2LevelUp"); }, 15s));
    EXPECT_EQ(levels->TotalLevel(), 4);
    EXPECT_EQ(game.Find<UpgradeManager>("BurgerAssistant1")->TotalLevel(), 1) << "each has its own";
}

}  // namespace
}  // namespace test

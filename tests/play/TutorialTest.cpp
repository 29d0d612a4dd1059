#include "engine/scene/Scenes.h"
#include "engine/ui/TargetMarker.h"
#include "play/Restaurant.h"
#include "playtest/Inspect.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/building/Block.h"

namespace test {
namespace {

using namespace game;

int Step() { return TutorialManager::Instance()->Step(); }

/// One move of somebody who does nothing but what the tutorial shows.
void FollowTheTutorial(PlayTest& game) {
    const auto tapIfShown = [&](std::string_view name) {
        const bool shown = std::ranges::any_of(playtest::ObjectsNamed(name), playtest::IsReachable);
        if (shown) game.Tap(name);
        return shown;
    };
    if (tapIfShown("FreeUpgradeButton") || tapIfShown("TakeSkinButton") || tapIfShown("Close")) return;
    if (TutorialManager::Instance()->upgradeHand->ActiveInHierarchy() && tapIfShown("UpgradeButton")) return;
    if (const auto goal = Scenes::FindFirst<TargetMarker>(Hidden::Skip)) game.Walk(goal->Position());
}

/// Answers whether the step came within two minutes.
bool FollowUntil(PlayTest& game, int step) {
    for (const auto limit = game.Elapsed() + 120s; Step() < step && game.Elapsed() < limit;) {
        FollowTheTutorial(game);
        game.RunUntil([&] { return Step() >= step; }, 1.5s);
    }
    return Step() >= step;
}

PlayTest StartAfterCleanUp() { return OpenRestaurant(1, {{"TutStep", 0}, {"CoinAmount", 200}}); }

TEST(TutorialPlay, ItsPointersAloneLeadToTheEnd) {
    PlayTest game = StartAfterCleanUp();

    ASSERT_TRUE(FollowUntil(game, TutorialStep::RevealCashier));
    EXPECT_FALSE(game.Find<Block>("BurgerCashier")->IsBuilderUnlocked()) << "the cashier waits for its lesson";
    ASSERT_TRUE(FollowUntil(game, TutorialStep::Finished));
    game.Wait(1s);

    EXPECT_TRUE(game.Find<Block>("BurgerCashier")->IsBuildingUnlocked());
    EXPECT_FALSE(Scenes::FindFirst<TargetMarker>(Hidden::Skip));
    EXPECT_FALSE(TutorialManager::Instance()->upgradeHand->ActiveInHierarchy());
}

TEST(TutorialPlay, ItGoesOnAfterAKillAtEveryStep) {
    PlayTest game = StartAfterCleanUp();
    while (Step() < TutorialStep::Finished) {
        const int step = Step();
        game.KillAndLaunch();
        ASSERT_TRUE(FollowUntil(game, step + 1)) << "stuck at step " << step;
    }
}

TEST(TutorialPlay, TheRestaurantOpensWithoutItWhenTheTuningSaysSo) {
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"B_SHOW_TUTORIAL_VERSION2": false}})");
    game.Set(SaveIn(1));
    game.Set({{"TutStep", 0}, {"CoinAmount", 200}});
    game.Launch();
    EXPECT_FALSE(TutorialManager::Instance());

    for (const char* spot : {"BurgerTable1", "BurgerCashier"}) {
        game.Walk(spot);
        game.Wait(2s);
    }

    EXPECT_TRUE(game.RunUntil([&] { return game.Find<Block>("BurgerTable1")->IsBusy(); }, 30s));
}

}  // namespace
}  // namespace test

/*
 * Plays the tutorial as a newcomer would, by doing only what the screen points at.
 * FollowTheTutorial makes one move, and FollowUntil repeats it until the wanted step comes or two
 * minutes have passed. On top of these the tests play from a first launch, from a prepared save,
 * and with a kill at one step after another. The remaining tests cover single lessons and the game
 * with the tutorial switched off.
 */
#include "core/GameManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TargetMarker.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "playtest/Inspect.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/CleanProgress.h"
#include "restaurant/cleaning/TrashBuilder.h"
#include "restaurant/service/RequestHandler.h"
#include "restaurant/service/Station.h"

namespace test {
namespace {

using namespace game;

// Needs a launched game that has the tutorial: with the tutorial switched off the instance is
// null.
int Step() { return TutorialManager::Instance()->Step(); }

/// One move of somebody who does nothing but what the tutorial shows.
void FollowTheTutorial(PlayTest& game) {
    // Answers whether it tapped, so that the callers can stop after the first button found.
    const auto tapIfShown = [&](std::string_view name) {
        const bool shown = std::ranges::any_of(playtest::ObjectsNamed(name), playtest::IsReachable);
        if (shown) game.Tap(name);
        return shown;
    };
    // Panels come first, and the chain stops at the first button tapped, so one call makes at most
    // one move.
    if (tapIfShown("FreeUpgradeButton") || tapIfShown("TakeSkinButton") || tapIfShown("Close")) return;
    if (TutorialManager::Instance()->upgradeHand->ActiveInHierarchy() && tapIfShown("UpgradeButton")) return;
    // With no marker shown nothing is done, and the caller just lets time pass.
    if (const auto goal = Scenes::FindFirst<TargetMarker>(Hidden::Skip)) game.Walk(goal->Position());
}

/// Answers whether the step came within two minutes.
bool FollowUntil(PlayTest& game, int step) {
    // After each move the game runs on for up to 1.5 seconds, less if the step comes sooner. A
    // step already passed counts as reached, so asking for step 3 at step 5 answers true at once.
    for (const auto limit = game.Elapsed() + 120s; Step() < step && game.Elapsed() < limit;) {
        FollowTheTutorial(game);
        game.RunUntil([&] { return Step() >= step; }, 1.5s);
    }
    return Step() >= step;
}

PlayTest StartAfterCleanUp() { return OpenRestaurant(1, {{"TutStep", 0}, {"CoinAmount", 1000}}); }

void VacuumEverything(PlayTest& game) {
    // The bound on trips ends the loop even if some piece can never be picked up.
    for (int trip = 0; trip < 200 && !GameManager::Instance()->CurrentAreaDirtyIsDone(); ++trip) {
        const auto pieces = CleanProgress::Instance()->trashParent->Owner()->Children();
        const auto distance = [](Ref<Object> piece) {
            return glm::distance(piece->Position(), CharacterMovement::Instance()->Position());
        };
        // The nearest piece is chosen anew on each trip, from where the player stands now. The
        // list may be empty before the area counts as done; taking the minimum of an empty range
        // is undefined, so that trip only waits.
        if (!pieces.empty()) game.Walk(std::ranges::min(pieces, {}, distance)->Position());
        game.Wait(0.3s);
    }
}

void ClearTablesUntilThereAre(PlayTest& game, int coins) {
    // Each trip goes from the table to the bin, and the wallet is looked at only between trips.
    // After 100 trips it gives up without a failure of its own, so a shortage shows in the
    // caller's later checks.
    for (int trip = 0; trip < 100 && GameManager::Instance()->CoinAmount() < static_cast<float>(coins); ++trip) {
        game.Walk(game.Find<Station>("BurgerTable2")->AssistantPosition());
        game.Wait(3s);
        game.Walk(game.Find<Station>("BurgerBin1")->AssistantPosition());
        game.Wait(0.5s);
    }
}

TEST(TutorialPlay, ANewPlayerGetsFromTheFirstLaunchToAnAssistantAndFindsItThereAgain) {
    PlayTest game;
    game.Set({{"LDRCT", "9999999999"}});
    game.Launch();
    game.Wait(1s);
    game.Tap("👧 女孩");
    VacuumEverything(game);
    ASSERT_TRUE(FollowUntil(game, TutorialStep::Finished));
    game.Wait(1s);
    // The price is read once, before the collecting starts, and is the sum that the wallet must
    // reach.
    ClearTablesUntilThereAre(game, game.Find<Builder>("BurgerAssistant1")->CurrentCost());
    game.Walk("BurgerAssistant1");
    game.Wait(2s);
    EXPECT_LT(game.Elapsed(), 6min);

    game.Quit();
    game.Launch();

    EXPECT_TRUE(game.Find<Assistant>("BurgerAssistant1")->ActiveAndEnabled());
    EXPECT_EQ(Step(), TutorialStep::Finished);
}

TEST(TutorialPlay, ANewBarCleanerAsksForSprayAndAnArrowShowsItsShelf) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerSprayShelf"}), {{"CoinAmount", 100'000}});
    game.Walk("BurgerBarCleaner");
    game.Wait(4s);
    EXPECT_TRUE(game.Find<RequestHandler>("BurgerBarCleaner")->HasRequest());
    ASSERT_TRUE(game.Find("SprayGuide")->ActiveInHierarchy());

    game.Walk("SprayGuide");

    EXPECT_FALSE(game.Find("SprayGuide")->ActiveInHierarchy());
}

TEST(TutorialPlay, OpeningTheSecondRestaurantExplainsTheTaxi) {
    PlayTest game = OpenRestaurant(1, {{"Restaurant1_CUP", 180}, {"CoinAmount", 1000}});
    const auto panel = game.Find("MapTutorialPanel");
    game.Walk("BurgerTable1");
    ASSERT_TRUE(game.RunUntil([&] { return panel->ActiveInHierarchy(); }));
    game.Wait(1s);

    game.Tap("Close");

    EXPECT_FALSE(panel->ActiveInHierarchy());
}

TEST(TutorialPlay, ItsPointersAloneLeadToTheEnd) {
    PlayTest game = StartAfterCleanUp();

    ASSERT_TRUE(FollowUntil(game, TutorialStep::RevealCashier));
    // This has to be checked at exactly this stage, since the cashier stands by the end of the
    // tutorial.
    EXPECT_FALSE(game.Find<Block>("BurgerCashier")->IsBuilderUnlocked()) << "the cashier waits for its lesson";
    ASSERT_TRUE(FollowUntil(game, TutorialStep::Finished));
    game.Wait(1s);

    EXPECT_TRUE(game.Find<Block>("BurgerCashier")->IsBuildingUnlocked());
    // Nothing may point anywhere once the tutorial is over: no marker is left and the hand is
    // gone.
    EXPECT_FALSE(Scenes::FindFirst<TargetMarker>(Hidden::Skip));
    EXPECT_FALSE(TutorialManager::Instance()->upgradeHand->ActiveInHierarchy());
}

TEST(TutorialPlay, ItGoesOnAfterAKillAtEveryStep) {
    PlayTest game = StartAfterCleanUp();
    while (Step() < TutorialStep::Finished) {
        const int step = Step();
        game.KillAndLaunch();
        // The step was read before the kill, so progress has to go beyond it even if the relaunch
        // falls back a little. Each turn therefore either raises the step or ends the test, and
        // the loop cannot run forever.
        ASSERT_TRUE(FollowUntil(game, step + 1)) << "stuck at step " << step;
    }
}

TEST(TutorialPlay, TheRestaurantOpensWithoutItWhenTheTuningSaysSo) {
    PlayTest game;
    // The settings go in before the launch, so that the game starts with the tutorial already off.
    game.MergeSettings(R"({"tuning": {"B_SHOW_TUTORIAL_VERSION2": false}})");
    game.Set(SaveIn(1));
    game.Set({{"TutStep", 0}, {"CoinAmount", 1000}});
    game.Launch();
    EXPECT_FALSE(TutorialManager::Instance());

    for (const char* spot : {"BurgerTable1", "BurgerCashier"}) {
        game.Walk(spot);
        game.Wait(2s);
    }

    // A guest at the table shows that the restaurant has opened, without any lesson having led
    // there.
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<Block>("BurgerTable1")->IsBusy(); }, 30s));
}

}  // namespace
}  // namespace test

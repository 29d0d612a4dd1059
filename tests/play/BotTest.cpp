/*
 * Plays the game with the bot and checks that it gets on: it walks round obstacles, finishes the
 * tutorial even when killed at each step, can afford what an income needs, and repeats itself from
 * the same seed. A test opens a restaurant from a save or launches from nothing, lets PlayUntil
 * run up to a limit of game time, and then reads saved keys, objects or the list of purchases.
 * Progress is mostly read from Prefs, which outlive a kill.
 */
#include "core/GameManager.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "player/TakerGiver.h"
#include "playtest/FloorMap.h"
#include "progression/tutorial/TutorialManager.h"

namespace test {
namespace {

using namespace game;
using playtest::Duration;

bool IsBuilt(const std::string& block) { return Prefs::GetInt("Building_" + block + "_Unlocked") == 1; }
int TutorialStepNow() { return Prefs::GetInt("TutStep"); }
// Takes both conditions, as the tutorial's last step alone does not show that the assistant was
// hired.
bool HasLearntTheTrade() { return TutorialStepNow() == TutorialStep::Finished && IsBuilt("BurgerAssistant1"); }

TEST(Walk, GoesRoundWallsAndFurnitureAndFailsAtAClosedZone) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerTable5"}));
    const auto player = CharacterMovement::Instance();

    for (const char* name : {"BurgerDeliverySpot", "BurgerTable6"}) {
        game.Walk(name);
        EXPECT_LT(playtest::FloorDistance(player->Position(), game.Find(name)->Position()), 0.3f) << name;
        EXPECT_TRUE(player->IsPointerUp());
    }
    // A goal that can't be reached must raise a Failure; a walk that just stopped short would let
    // later steps run in the wrong place.
    EXPECT_THROW(game.Walk("BurgerTable16"), playtest::Failure);
    EXPECT_THROW(game.Walk("UpgradePanel"), playtest::Failure);
}

TEST(FirstLaunch, TheBotBuildsATableFinishesTheTutorialAndHiresAnAssistant) {
    PlayTest game;
    game.Launch();

    // The limits count from the launch, so time already spent is taken off: the table within 2
    // minutes, the tutorial within 15.
    EXPECT_TRUE(game.PlayUntil([] { return IsBuilt("BurgerTable1"); }, 2min - game.Elapsed()));
    EXPECT_TRUE(game.PlayUntil(HasLearntTheTrade, 15min - game.Elapsed()));
}

TEST(FirstLaunch, TheTutorialGoesOnAfterAKillAtEachStep) {
    // Some steps set things going with a delay, so the kill comes both at once and a little later.
    for (const Duration delay : {0.0s, 0.4s, 2.0s}) {
        SCOPED_TRACE(delay.count());
        PlayTest game;
        game.Launch();
        ASSERT_TRUE(game.PlayUntil([] { return IsBuilt("BurgerTable1"); }, 2min));

        for (int step = 0; step <= TutorialStep::Finished; ++step) {
            // The step may have moved past the awaited one while the delay ran or after the
            // relaunch, hence "at least" and not "equal".
            ASSERT_TRUE(game.PlayUntil([step] { return TutorialStepNow() >= step; }, 15min - game.Elapsed())) << step;
            game.Play(delay);
            game.KillAndLaunch();
        }
        EXPECT_TRUE(game.PlayUntil(HasLearntTheTrade, 15min - game.Elapsed()));
    }
}

TEST(FirstLaunch, TheStartingCoinsPayForAllThatAnIncomeNeeds) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        SCOPED_TRACE(restaurant);
        PlayTest game = OpenRestaurant(restaurant, {{"CoinAmount", 200}});
        const auto seatsGuests = [&] {
            return std::ranges::all_of(PlanOf(restaurant).blocks, [](const content::Piece& block) {
                // Only cashiers and food machines have to stand; blocks of other kinds pass
                // unbuilt.
                return (block.kind != "cashier" && block.kind != "foodMachine") || IsBuilt(block.name);
            });
        };
        ASSERT_TRUE(game.PlayUntil(seatsGuests, 1min));

        int spent = 0;
        // The bot might earn coins on the way, so finished blocks alone would not prove that 200
        // is enough. The prices paid until then are added up instead.
        for (const playtest::Purchase& purchase : game.Purchases()) spent += purchase.price;
        EXPECT_LE(spent, 200);
    }
}

TEST(Bot, StocksAToiletAndServesAnOrderTable) {
    for (const auto& [restaurant, name] : {std::pair{1, "BurgerToilet1"}, {2, "SeafoodOrderTable1"}}) {
        PlayTest game = OpenRestaurant(SaveUpTo(restaurant, {name}));
        // Includes hidden children, as the takers may not be active yet when the restaurant opens.
        const auto takers = game.Find(name)->GetAllInChildren<TakerGiver>(Hidden::Include);
        const auto isServed = [&] { return std::ranges::any_of(takers, [](auto taker) { return taker->HasItem(); }); };
        // Most guests have left before a busy player gets round to them.
        EXPECT_TRUE(game.PlayUntil(isServed, 30min)) << name;
    }
}

/// What a run leaves behind: each purchase with its moment, and every saved key.
struct Playthrough {
    std::vector<std::string> purchases;
    playtest::SavedValues keys;
};

TEST(Bot, PlaysTheSameGameFromTheSameSeed) {
    const auto play = [] {
        PlayTest game({.seed = 7});
        // The clock is fixed before the launch; otherwise the two runs would start at different
        // moments and could differ in keys that depend on the time.
        game.SetClock(1'700'000'000);
        game.Launch();
        game.Play(3min);
        Playthrough run{{}, game.Keys()};
        for (const playtest::Purchase& purchase : game.Purchases()) {
            // Moments are compared to the millisecond, so a purchase that comes a frame earlier in
            // one run counts as a difference.
            run.purchases.push_back(fmt::format("{:.3f} {} {}", purchase.time.count(), purchase.what, purchase.price));
        }
        return run;
    };
    const Playthrough first = play();
    const Playthrough second = play();

    // Two runs without purchases would be equal too, and the comparison below would prove little.
    EXPECT_GE(first.purchases.size(), 3u) << "the bot did play";
    EXPECT_EQ(first.purchases, second.purchases);
    std::vector<std::string> differing;
    for (const auto& [key, value] : first.keys) {
        const auto other = second.keys.find(key);
        if (other == second.keys.end() || other->second != value) differing.push_back(key);
    }
    // The loop above misses keys that exist in the second run alone. Names are collected rather
    // than maps compared, so a failure lists just the keys that differ.
    for (const auto& [key, value] : second.keys) {
        if (!first.keys.contains(key)) differing.push_back(key);
    }
    EXPECT_EQ(differing, std::vector<std::string>{}) << "saved keys that differ between the two runs";
}

TEST(Monkey, LeavesAGameInWhichTheBotCanStillEarnAndBuild) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        SCOPED_TRACE(restaurant);
        PlayTest game({.seed = static_cast<uint64_t>(restaurant)});
        game.MergeSettings(R"({"publisher": {"channel": "store"}})");
        game.Set(SaveUpTo(restaurant, {PlanOf(restaurant).blocks.at(9).name}));
        game.Launch();
        game.Monkey(4min);

        const auto stars = [] {
            int sum = 0;
            // Stars are summed over all restaurants, so a gain counts wherever the monkey has left
            // the game.
            for (const RestaurantName name : AllRestaurants) sum += Prefs::GetInt(fmt::format("{}_CUP", name));
            return sum;
        };
        // The sum is taken once, when the lambda is made after the monkey has finished; what is
        // awaited is a new star and not one from the save.
        EXPECT_TRUE(game.PlayUntil([&, before = stars()] { return stars() > before; }, 15min));
    }
}

}  // namespace
}  // namespace test

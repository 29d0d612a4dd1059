#include "play/trials/Trial.h"

namespace test {
namespace {

using MonkeyTrial = Trial;

/// One time in four the restaurant is as it is first found: in the first, that is the tutorial.
void MoveTo(PlayTest& game, int restaurant, engine::Generator& luck) {
    constexpr auto Wallets = std::to_array({0, 500, 50'000, 5'000'000});
    // Something is left for the bot to build.
    const int mostBlocks = static_cast<int>(PlanOf(restaurant).blocks.size()) * 3 / 4;
    if (luck.Range(0, 4) > 0) {
        game.Set(SaveWithFirstBlocks(restaurant, static_cast<size_t>(luck.Range(1, mostBlocks))));
    } else {
        game.Set({{"Loader_ISRMPD", 1}, {"CurrentLevelIndex", restaurant - 1}});
        game.Set({{fmt::format("Restaurant{}_ULCK", restaurant), 1}});
        if (restaurant == 1) game.Set({{"TutStep", 0}});
    }
    const int wealth = Wallets.at(static_cast<size_t>(luck.Range(0, std::ssize(Wallets))));
    game.Set({{"CoinAmount", wealth}, {"GemAmount", wealth / 100}});
    // Long away: the daily reward and the offline earnings are waiting.
    game.Set({{"LDRCT", "0"}, {fmt::format("Restaurant{}_OELastTimestamp", restaurant), "1"}});
}

TEST_P(MonkeyTrial, LeavesAGameThatCanBePlayed) {
    const playtest::Duration stay = 1s * Size("MONKEY_SECONDS", 40) / Restaurants;
    for (const int seed : MyRounds(Size("MONKEY_SEEDS", 4))) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        PlayTest game({.seed = static_cast<uint64_t>(seed)});
        engine::Generator luck(static_cast<uint64_t>(seed));
        game.MergeSettings(R"({"publisher": {"channel": "store"}})");
        if (luck.Range(0, 2) == 0) Hurry(game);

        for (int visit = 0; visit < Restaurants; ++visit) {
            if (game.IsRunning()) game.Kill();
            MoveTo(game, 1 + (seed + visit) % Restaurants, luck);
            game.Launch();
            for (const char* reply : {"none", "failure", "success", "success"}) {
                game.MergeSettings(fmt::format(R"({{"publisher": {{"videoReply": "{}"}}}})", reply));
                game.Monkey(stay / 4);
            }
        }
        EXPECT_TRUE(CanEarnAndBuild(game));
    }
}

INSTANTIATE_TEST_SUITE_P(Lane, MonkeyTrial, Trial::Lanes());

}  // namespace
}  // namespace test

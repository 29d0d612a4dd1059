/*
 * Checks that a bad number among the settings fetched from a local server is refused while a good
 * one beside it is applied, and that guests go on paying as usual.
 */
#include "core/GameManager.h"
#include "play/Restaurant.h"
#include "support/LoopbackServer.h"
#include "tuning/RemoteConfigManager.h"

namespace test {
namespace {

using namespace game;

bool Logged(PlayTest& game, std::string_view part) {
    const std::vector<engine::LogEntry> log = game.Log();
    return std::ranges::any_of(log,
                               [&](const engine::LogEntry& entry) { return entry.text.find(part) != entry.text.npos; });
}

TEST(RemoteTuningPlay, ANegativeProfitFromTheServerLeavesTheGuestsPayingAsBefore) {
    // Declared before the game, so it is destroyed after it. The valid night duration of 91 serves
    // as the sign that the reply has been taken in.
    const LoopbackServer server({.body = R"({"I_REST1_CUSTOMER_BASE_PROFIT": -2147483648, "I_NIGHT_DURATION": 91})"});
    constexpr int Savings = 8'000'000;
    PlayTest game = OpenRestaurant(SaveIn(1, {"BurgerTable4", "BurgerCashier"}), {{"CoinAmount", Savings}});
    game.MergeSettings(fmt::format(R"({{"tuningUrl": "{}"}})", server.Url()));
    // The comma runs a frame before each comparison, so the game moves on while real time passes
    // for the request.
    ASSERT_TRUE(AwaitInRealTime([&] { return game.Frames(), RemoteConfigManager::Instance()->NightDuration() == 91; }));
    game.Frames();
    EXPECT_TRUE(Logged(game, R"("I_REST1_CUSTOMER_BASE_PROFIT" is out of the range)"));

    game.Wait(90s);
    // Widened before subtracting, so that even a hugely negative balance gives a true difference.
    const int64_t earned = int64_t{game.Saved<int>("CoinAmount")} - Savings;
    // A guest pays 8, and 2 for the first profit level.
    EXPECT_GT(earned, 0) << earned;
    EXPECT_EQ(earned % 10, 0) << earned;
}

}  // namespace
}  // namespace test

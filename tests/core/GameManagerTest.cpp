/*
 * Plays a bare restaurant and checks that coins, gems and area progress reach the save and the
 * HUD. A test seeds the save through Launch, acts on the game manager, lets the world run, and
 * then reads Prefs, a label or the log. Both suite names stand for one fixture, so the money and
 * progress tests share their setup. The manager's figure, the saved one and the label may differ
 * for a while, so the tests check them at separate moments.
 */
#include <cmath>

#include "core/BareRestaurant.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "engine/ui/Widgets.h"

namespace test {
namespace {

using namespace game;

using Wallet = BareRestaurant;
using Progress = BareRestaurant;

TEST_F(Wallet, SavesWhatIsUnsavedOnPauseLeavingAndQuit) {
    Launch({{"CoinAmount", 1500}, {"GemAmount", 3}});
    EXPECT_EQ(Hud()->coinAmountText->text, "1.5K");

    // The label follows at once while the save keeps 1500 until the pause. Both show 10.7 cut to
    // 10.
    Game()->SetCoinAmount(10.7f);
    EXPECT_EQ(Hud()->coinAmountText->text, "10");
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 1500);
    world->Engine().SetPaused(true);
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 10);
    world->Engine().SetPaused(false);

    Loader::Instance()->LoadArea(RestaurantName::Restaurant2);
    Game()->AddToCoin(5, false, 0);  // Earned during the fade.
    world->Wait(1);
    EXPECT_EQ(Game()->CurrentArea(), RestaurantName::Restaurant2);
    // The 10 saved at the pause plus the 5 that arrived after the load was requested.
    EXPECT_EQ(Game()->CoinAmount(), 15);

    Game()->SetGemAmount(9);
    world->Engine().Quit();
    // No keys are passed, so the 9 gems can only come from what the first game left in the save.
    Launch();
    EXPECT_EQ(Game()->GemAmount(), 9);
}

TEST_F(Wallet, Saturates) {
    Launch({{"CoinAmount", INT_MAX}, {"GemAmount", INT_MAX}});
    Game()->AddToCoin(INT_MAX, true, 0);
    Game()->AddGem(1, false);
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("GemAmount"), INT_MAX);
    // Whole numbers would leave one less than 1 << 30. The expected figure is that of float
    // arithmetic, where INT_MAX rounds up to 2^31.
    Game()->DecreaseCoinAmount(1 << 30);
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 1 << 30);

    // Profits tuned beyond all measure, one way and then the other.
    for (const float profit : {-INFINITY, INFINITY}) Game()->SetCoinAmount(Game()->CoinAmount() + profit);
    // Each step has to be clamped before the next, since minus infinity plus infinity would be
    // NaN.
    Game()->SaveCoinAmount();
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), INT_MAX);
}

TEST_F(Wallet, PaysAtOnceWhileTheLabelCountsUp) {
    Launch();
    Game()->AddToCoin(100, true, 1);
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 100);
    // At 0.9 s the delay of 1 s still holds the label at 0; at 1.23 s it is half way, and by 1.73
    // s it has arrived.
    world->Wait(0.9);
    EXPECT_EQ(Hud()->coinAmountText->text, "0");
    world->Wait(0.33);
    EXPECT_EQ(Hud()->coinAmountText->text, "50");
    world->Wait(0.5);
    EXPECT_EQ(Hud()->coinAmountText->text, "100");
}

TEST_F(Wallet, GemsFlyIntoTheirCounter) {
    Launch();
    Hud()->gemUIPreafab = [] { return Object::Create("Flying"); };
    Hud()->UIGemEffect(0);
    Game()->AddGem(1, true);
    world->Wait(2);
    const auto landed = Hud()->gemIcon->Owner()->Children();
    ASSERT_EQ(landed.size(), 10u);
    for (const Ref<Object>& gem : landed) EXPECT_NEAR(glm::length(gem->LocalPosition()), 0, 0.01f);
}

TEST_F(Progress, OpensTheNextRestaurantAboveNinetyPercentAndHintsOnce) {
    Launch();
    Hud()->mapTutBox = Panel("Hint");
    Game()->IncreaseAreaProgress(180);
    EXPECT_EQ(Hud()->levelProgressText->text, "180/200");
    EXPECT_FALSE(Prefs::Has("Restaurant2_ULCK"));

    // 180 of 200 is exactly 90 percent and opens nothing; 181 is the first value above it.
    Game()->IncreaseAreaProgress(1);
    EXPECT_EQ(Prefs::GetInt("Restaurant2_ULCK"), 1);
    EXPECT_TRUE(Hud()->mapTutBox->ActiveSelf());

    // Opening the map uses up the hint, so more progress above the threshold must not show it
    // again.
    Hud()->OpenMap(true);
    Game()->IncreaseAreaProgress(1);
    EXPECT_FALSE(Hud()->mapTutBox->ActiveSelf());
}

TEST_F(Progress, TheGameEndsWhenEachRestaurantHasNinetyStars) {
    // Restaurant 1 is played; the others already hold their stars.
    Launch({{"Restaurant2_CUP", 90}, {"Restaurant3_CUP", 200}, {"Restaurant4_CUP", 90}});
    // Restaurant 1 has no saved stars, so 89 falls one short and the next completes it. Restaurant
    // 5 has none either, and the end does not wait for it.
    Game()->IncreaseAreaProgress(89);
    EXPECT_FALSE(PlayerPrefsManager::IsGameEnded());

    Game()->IncreaseAreaProgress(1);
    EXPECT_TRUE(PlayerPrefsManager::IsGameEnded());
}

TEST_F(Progress, ReportsEachOpenedRestaurantOnceInItsLife) {
    const auto reports = [this] {
        return std::ranges::count_if(
            world->log, [](const LogEntry& entry) { return entry.text.find("self_unlock") != std::string::npos; });
    };
    Launch({{"Restaurant4_CUP", 200}, {"Restaurant5_CUP", 200}});
    EXPECT_EQ(reports(), 2);
    EXPECT_FALSE(world->Logged("self_unlock = map:1")) << "an empty save counts as one entry";
    EXPECT_TRUE(world->Logged("self_unlock = map:2"));
    EXPECT_TRUE(world->Logged("self_unlock = map:3"));
    // The list starts from an empty string, hence the leading comma. The reported number counts
    // the entries, the empty one included: 2 after the first name, 3 after the second.
    EXPECT_EQ(Prefs::GetString("UserUnlockMapData"), ",Restaurant1_ULCK,Restaurant5_ULCK");
    Launch();
    EXPECT_EQ(reports(), 0);
}

TEST_F(Progress, IsAFractionWhateverTheMaximum) {
    Launch();
    const auto prefs = PlayerPrefsManager::Instance();
    for (const auto& [progress, maximum, fraction] :
         {std::tuple{0, 0, 0.0f}, {5, 0, 1}, {150, 100, 1}, {50, 200, 0.25f}, {-3, 100, 0}}) {
        // Index 1 belongs to Restaurant2. A maximum of 0 must not be divided by: no progress then
        // gives 0, and 5 gives 1.
        prefs->areasMaxProgress[1] = maximum;
        Prefs::SetInt("Restaurant2_CUP", progress);
        EXPECT_EQ(prefs->GetAreaProgressAmount01(RestaurantName::Restaurant2), fraction);
    }
}

}  // namespace
}  // namespace test

/*
 * Plays whole stories of the game's economy and checks that each reward is paid once and in the
 * promised amount. A story prepares a save and settings, launches, then drives the game by
 * walking, pressing buttons and letting the clock run, and compares coins, gems, saved values and
 * visible panels with what was read beforehand. Settings shorten days and cooldowns so that a day
 * or a booster passes within seconds of play. Stories that quit or kill the game also check what
 * the save carries over. Those with a rewarded button run once for each advertisement channel.
 */
#include "content/data/Catalogues.h"
#include "core/Loader.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "play/Panels.h"
#include "progression/meta/MetaManager.h"
#include "progression/meta/NightManager.h"
#include "progression/retention/DailyRewardManager.h"
#include "progression/retention/DailyRewardPopup.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"

namespace test {
namespace {

using namespace game;

constexpr double Hour = 3600;

/// Stories with a rewarded button in them, told with and without real advertisements.
class RewardedPlay : public testing::TestWithParam<const char*> {};

TEST_P(RewardedPlay, ABoosterOutlastsASceneLoadAndEndsWithAnOffer) {
    PlayTest game = OpenOnChannel(GetParam(), {}, R"({"I_BOOSTERS_COOLDOWN": 5, "I_BOOSTERS_ACTIVE_TIME": 60})");
    const auto meta = MetaManager::Instance();
    ASSERT_TRUE(game.RunUntil([] { return IsShown("Stack2XPickup"); }));

    game.Walk("Stack2XPickup");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("BoosterPanel"); }));
    EXPECT_TRUE(Reads(game, "1 分钟"));
    Watch(game);
    EXPECT_EQ(meta->StackMultiplier(), 2);
    EXPECT_FALSE(IsShown("BoosterPanel"));
    // Counted from here, once the reward has been granted, so the time spent on the advertisement
    // stays out of the 60 s measured below.
    const auto started = game.Elapsed();

    game.Wait(20s);
    // This handle tests false once the HUD it refers to is gone. Without that half of the wait,
    // the timer box of the old scene could end it before the new scene is up.
    const auto oldHud = UIManager::Instance();
    Loader::Instance()->LoadArea(RestaurantName::Restaurant1);
    ASSERT_TRUE(game.RunUntil([&] { return !oldHud && IsShown("BoosterTimerBox"); }));
    EXPECT_EQ(meta->StackMultiplier(), 2);

    // Some 20 s of the 60 are already spent, so the limit leaves about 20 s to spare. The check
    // after it holds the total to within 3 s, which fails if the scene load restarts or stops the
    // countdown.
    ASSERT_TRUE(game.RunUntil([&] { return meta->StackMultiplier() == 1; }, 60s));
    EXPECT_NEAR((game.Elapsed() - started).count(), 60, 3);
    EXPECT_FALSE(IsShown("BoosterTimerBox"));
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DoubleCapacityOffer"); }));
    const int before = Coins();
    Press(game, "CollectButton");
    EXPECT_EQ(Coins(), before + 1000);
}

TEST_P(RewardedPlay, FreeMoneyPaysWhatThePanelPromised) {
    PlayTest game = OpenOnChannel(GetParam(), {{"Restaurant1_CUP", 10}}, R"({"I_FREE_MONEY_COOLDOWN": 12})");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("FreeMoneyPickup"); }, 15s));

    game.Walk("FreeMoneyPickup");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("BoosterPanel"); }));
    EXPECT_TRUE(Reads(game, "+600"));
    // Read before the reward is taken, so that the saved amount can be held against the +600 that
    // the panel showed.
    const int before = Coins();
    Watch(game);

    EXPECT_EQ(game.Saved<int>("CoinAmount"), before + 600);
    EXPECT_FALSE(IsShown("FreeMoneyPickup"));
}

// The stories need a first day that ends within 15 s and a next one that barely moves while they
// look at it: 5 s of 600 is under 0.01, whereas 5 s of 10 would be half a day and fail the checks
// for progress below 0.1.
constexpr char ShortDays[] = R"({"S_DAY_COOLDOWN": "10;600", "I_NIGHT_DURATION": 15})";

TEST_P(RewardedPlay, ACleaningNightLeadsToANewDay) {
    PlayTest game = OpenOnChannel(GetParam(), {}, ShortDays);
    const auto meta = MetaManager::Instance();
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DayFinishPanel"); }, 15s));

    Watch(game);
    EXPECT_TRUE(meta->NightMode());
    EXPECT_TRUE(UIManager::Instance()->moonIcon->Owner()->ActiveInHierarchy());

    // A night lasts 15 s here, so it ends within this limit even if nothing is cleaned.
    ASSERT_TRUE(game.RunUntil([] { return IsShown("NewDayPanel"); }, 20s));
    Press(game, "OpenUpButton");
    game.Wait(1s);
    EXPECT_FALSE(IsShown("NewDayPanel"));
    EXPECT_FALSE(meta->NightMode());
    EXPECT_EQ(meta->StackMultiplier(), 1);
    EXPECT_LT(NightManager::Instance()->DaylightProgress(), 0.1f);
}

TEST(ProgressionPlay, ANightCutShortByATaxiEndsWithTheNewDayOfTheNextRestaurant) {
    PlayTest game = OpenOnChannel(AdChannel, {{"Restaurant2_ULCK", 1}, {"Restaurant2_Z1_Done", 1}}, ShortDays);
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DayFinishPanel"); }, 15s));
    // Litter that keeps the night going until the taxi leaves.
    game.Find<Block>("BurgerTable1")->trashGenerator->GenerateTrash();
    Watch(game);
    ASSERT_TRUE(MetaManager::Instance()->NightMode());
    UIManager::Instance()->OpenMap(true);
    game.Tap("MapPlace2");
    game.Wait(0.5s);
    game.Tap("GoButton");
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->CurrentArea() == RestaurantName::Restaurant2; }));

    ASSERT_TRUE(game.RunUntil([] { return IsShown("NewDayPanel"); }, 5s));
    EXPECT_EQ(MetaManager::Instance()->StackMultiplier(), 1);
    // The result is dropped on purpose: it takes away the calls recorded so far, so that the
    // "game_win" looked for below can only come from closing the new day's panel.
    game.Calls();
    Press(game, "OpenUpButton");
    game.Wait(1.5s);
    EXPECT_FALSE(IsShown("NewDayPanel"));
    EXPECT_LT(NightManager::Instance()->DaylightProgress(), 0.1f);
    EXPECT_TRUE(std::ranges::any_of(game.Calls(), [](const host::BridgeCall& call) {
        return call.method == "openAd" && call.arguments.at(0) == engine::BridgeValue("game_win");
    }));
}

TEST(ProgressionPlay, ARestaurantIsEnteredWithAFifthOfItsDayLeftAtLeast) {
    // In days of 100 s, a day saved at 0.95 goes on from 0.8 and ends 20 s later; one saved at 0.5, 50 s later.
    for (const auto& [saved, secondsLeft] : {std::pair{0.95f, 20.0}, {0.5f, 50.0}}) {
        SCOPED_TRACE(saved);
        PlayTest game;
        // Settings and save have to be in place before the launch, as the starting progress is
        // checked right after it.
        game.MergeSettings(R"({"tuning": {"S_DAY_COOLDOWN": "100"}})");
        game.Set(SaveIn(1));
        game.Set({{"Restaurant1_DaylightProg", saved}});
        game.Launch();
        const auto entered = game.Elapsed();
        // The tolerance is 1.5 s of a 100 s day, the same as is allowed for the time left below.
        EXPECT_NEAR(NightManager::Instance()->DaylightProgress(), std::min(saved, 0.8f), 0.015f);

        ASSERT_TRUE(game.RunUntil([] { return IsShown("DayFinishPanel"); }, 70s));
        EXPECT_NEAR((game.Elapsed() - entered).count(), secondsLeft, 1.5);
    }
}

TEST(ProgressionPlay, DuskWaitsForTheStoreAndTheNightCanBeSkipped) {
    PlayTest game = OpenOnChannel("common", {}, ShortDays);
    Press(game, "StoreButton");
    // Longer than the 10 s day, so dusk falls due while the store is open and has to wait for it
    // to close.
    game.Wait(15s);
    EXPECT_FALSE(IsShown("DayFinishPanel"));

    Press(game, "Close");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DayFinishPanel"); }));
    EXPECT_FALSE(IsShown("Decline")) << "the way round the advertisement comes late";
    Press(game, "Decline");
    game.Wait(5s);

    // Declining goes straight to a new day: no night, and no panel to announce the morning.
    EXPECT_FALSE(MetaManager::Instance()->NightMode());
    EXPECT_LT(NightManager::Instance()->DaylightProgress(), 0.1f);
    EXPECT_FALSE(IsShown("NewDayPanel"));
}

TEST_P(RewardedPlay, AClosedHourEarnsCoinsOnceOrTwice) {
    // 60 of 90 minutes, of 5000 coins, at half the stars.
    constexpr int Earned = 1666;
    // 5000 * 60 / 90 is 3333.3, and half of that 1666.7, of which the fraction is dropped. The
    // first hour is collected plainly and the second doubled, which makes 1666 + 3332 = 4998, or
    // three times Earned.
    PlayTest game = OpenOnChannel(GetParam(), {{"Restaurant1_CUP", 100}});
    const auto comeBackAfterAnHour = [&] {
        game.Quit();
        game.Wait(1h);
        game.Launch();
    };

    comeBackAfterAnHour();
    Press(game, "CollectButton");
    EXPECT_EQ(Coins(), Earned);

    comeBackAfterAnHour();
    Watch(game);
    EXPECT_EQ(Coins(), 3 * Earned);

    // Killed rather than quit, and started again at once: the coins must already be in the save,
    // and an absence that has been paid for must not be offered again.
    game.KillAndLaunch();
    game.Wait(3s);
    EXPECT_FALSE(IsShown("OfflineEarningPanel"));
    EXPECT_EQ(Coins(), 3 * Earned);
}

// The channel becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Channels, RewardedPlay, testing::Values("common", AdChannel),
                         [](const auto& info) { return std::string(info.param); });

TEST(ProgressionPlay, TheCalendarPaysOnceEachUtcDayAndStartsOverOnTheEighth) {
    // A whole number of days of 86400 s since the epoch, hence a midnight in UTC.
    constexpr double SomeMidnight = 20'000 * 24 * Hour;
    const auto gifts = content::LoadCatalogues(Application::AssetFolder()).dailyGifts;
    PlayTest game;
    game.Set(SaveIn(1));
    game.Set({{"LDRCT", "0"}});

    for (size_t day = 0; day < 8; ++day) {
        // Day 0 is played at hour 23 and day 1 at hour 25, only two hours later but on a new date;
        // day 2 comes at hour 71, 46 hours on and still just one date further.
        SCOPED_TRACE(day);
        // Late one day and early the next: it is the date that counts, not the hours between.
        game.SetClock(SomeMidnight + static_cast<double>(day * 24 + (day % 2 == 0 ? 23 : 1)) * Hour);
        game.Launch();
        const int coins = Coins();
        const int gems = GameManager::Instance()->GemAmount();
        ASSERT_TRUE(game.RunUntil([] { return IsShown("DailyRewardPanel"); }, 17s));
        Press(game, "ClaimButton");

        // Killing the game right after the claim shows that the gift was saved at once. The
        // amounts are compared only after the relaunch.
        game.KillAndLaunch();
        game.Wait(1s);
        // The eighth round has day 7, and 7 % 7 is 0, so it expects the first gift again.
        EXPECT_EQ(Coins() - coins, gifts[day % 7].coins);
        EXPECT_EQ(GameManager::Instance()->GemAmount() - gems, gifts[day % 7].gems);
        Press(game, "DailyRewardButton");
        ASSERT_TRUE(game.RunUntil([] { return IsShown("ReceivedButton"); }));
        EXPECT_FALSE(IsShown("ClaimButton"));
        game.Quit();
    }
}

TEST(ProgressionPlay, AQuestIsClaimedOnceAndReplacedAtTheRenewal) {
    const content::Piece& helper = *PlanOf(1).FindBlock("BurgerAssistant1");
    // The save has the assistant's parent built and exactly its cost in coins, so walking to its
    // spot is enough to hire it and fulfil the quest.
    PlayTest game = OpenRestaurant(SaveUpTo(1, {helper.parent}),
                                   {{"CoinAmount", helper.cost}, {"Builder_BurgerAssistant1_Unlocked", 1}});
    game.Walk("BurgerAssistant1");
    game.Wait(5s);
    const int gems = GameManager::Instance()->GemAmount();

    Press(game, "QuestButton");
    EXPECT_TRUE(Reads(game, "Hire an Assistant"));
    Press(game, "ClaimQuestButton");
    EXPECT_EQ(GameManager::Instance()->GemAmount(), gems + 10);
    EXPECT_FALSE(IsShown("ClaimQuestButton"));

    game.Quit();
    // Comes back a minute before the twelve hours are over, so the claimed quest is still listed
    // as completed and its replacement happens while the panel is open.
    game.Wait(12h - 1min);
    game.Launch();
    Press(game, "QuestButton");
    EXPECT_TRUE(IsShown("Completed"));
    EXPECT_TRUE(game.RunUntil([&] { return Reads(game, "Buy a Pet From Store"); }, 1min));
    game.Frames();
    EXPECT_FALSE(Reads(game, "Hire an Assistant"));
    EXPECT_FALSE(IsShown("Completed"));
}

TEST(ProgressionPlay, ThePanelsThatNothingOpensWorkWhenOpened) {
    PlayTest game = OpenRestaurant(1);
    const auto hud = UIManager::Instance();

    // Switched on directly, since no button or event of the game leads here.
    game.Find("RateUsPanel")->SetActive(true);
    Press(game, "Star4Button");
    Press(game, "SendButton");
    game.Wait(1s);
    EXPECT_EQ(game.Saved<int>("RateSM"), 1);
    EXPECT_FALSE(IsShown("RateUsPanel"));

    hud->ShowTicketPanel();
    Press(game, "CollectButton");
    EXPECT_TRUE(Reads(game, "0/6"));
    EXPECT_FALSE(IsShown("TicketPanel"));

    const auto calendar = DailyRewardManager::Instance();
    calendar->GoToNextDay();
    calendar->CheckLocalTime();
    calendar->ShowClaimedRewardPopup(calendar->dailyRewardPopup->rewardItems.front());
    game.Find("ClaimedRewardPanel")->SetActive(true);
    Press(game, "ClaimButton");
    EXPECT_EQ(game.Saved<int>("LDRCD"), 1);
    EXPECT_FALSE(IsShown("ClaimedRewardPanel"));

    // Taken after the earlier panels have been collected, so that only the 750 of this one counts.
    const int before = Coins();
    hud->OpenAreaCompleteRewardPanel(750);
    Press(game, "CollectButton");
    game.Wait(2s);
    EXPECT_EQ(Coins(), before + 750);
    EXPECT_FALSE(IsShown("FreeRewardPanel"));
}

}  // namespace
}  // namespace test

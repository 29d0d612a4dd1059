/*
 * Checks prices, caps and stat formulas of the player, cleaner, customer and robot upgrades, and
 * how the panel, the quests and the tutorial follow them. Levels are saved under one key per
 * family and stat, so a test starts from any level by handing those keys to Launch. The fixture
 * adds the managers to the scene and builds the panel with its row of widgets in code. Purchases
 * go through the managers or the panel's buttons, and the results are read from managers,
 * preferences and labels.
 */
#include "progression/ProgressionTest.h"
#include "progression/meta/MetaManager.h"
#include "progression/retention/QuestManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "progression/upgrades/UpgradeRows.h"

namespace test {
namespace {

using namespace game;

using Stat = UpgradeModel::Stat;

class Upgrades : public ProgressionTest {
protected:
    Ref<UpgradeManager> player;
    Ref<UpgradePanel> panel;

    void FurnishLoader(Ref<Object> root) override { Add<QuestManager>(root); }

    void FurnishRestaurant(Ref<Object> root) override {
        Add<CleanersUpgradeManager>(root);
        Add<CustomersUpgradeManager>(root);
        Add<CleanBotUpgradeManager>(root);
        Add<TutorialManager>(root);
        player = root->GetInChildren<UpgradeManager>(Hidden::Include);
        player->isMainCharacter = true;

        panel = AddHidden<UpgradePanel>(root);
        const Ref<Object> window = panel->Owner();
        panel->playerUpgradeManager = player;
        panel->closeButton = Add<Button>(window);
        panel->freeBox = AddHidden<Image>(window)->Owner();
        panel->playerUpgradeRow = Add<UIPlayerUpgradeRow>(window);
        // Each StatWidgets refers to fields of the row, so assigning through it fills txtWashCost,
        // btnUpgradeSpeed and the others that the tests read by name.
        for (const StatWidgets& widgets : panel->playerUpgradeRow->Stats()) {
            widgets.level = Add<Text>(window);
            widgets.cost = Add<Text>(window);
            widgets.moneyButton = Add<Button>(window);
            widgets.adButton = Add<Button>(window);
        }
        // The UI manager holds the window's object and not the panel component, and
        // ShowUpgradePopup works from there.
        root->GetInChildren<UIManager>(Hidden::Include)->upgradePanel = window;
    }
};

TEST_F(Upgrades, TheFirstLevelAlreadyAddsAStep) {
    Launch();
    const auto cleaners = CleanersUpgradeManager::Instance();
    const auto robot = CleanBotUpgradeManager::Instance();

    // Nothing is saved, so every stat stands at level 1 and already has one step added. The player
    // washes in 3 - 0.4 = 2.6 s, a cleaner in 4 - 0.2 = 3.8 s, and the robot runs for 240 + 60 =
    // 300 s.
    EXPECT_EQ(player->StackCount(), 5);
    EXPECT_FLOAT_EQ(player->Speed(), 4.1f);
    EXPECT_FLOAT_EQ(player->WashingTime(), 2.6f);
    EXPECT_EQ(cleaners->StackCount(), 3);
    EXPECT_FLOAT_EQ(cleaners->Profit(), 0.2f);
    EXPECT_FLOAT_EQ(cleaners->WashingTime(), 3.8f);
    EXPECT_FLOAT_EQ(robot->ManualSpeedMultiplier(), 1.05f);
    EXPECT_EQ(robot->ActiveTime(), 300);
    EXPECT_EQ(CustomersUpgradeManager::Instance()->Profit(), 10);
    // The booster doubles the customers' profit from 10 to 20 without a change of level.
    MetaManager::Instance()->StartBooster(BoosterType::Money2X);
    EXPECT_EQ(CustomersUpgradeManager::Instance()->Profit(), 20);
}

TEST_F(Upgrades, EachFamilyBuysWithExactlyThePriceAndReportsItsOwnWay) {
    UseChannelWithAds();
    Launch();
    const struct {
        // The managers have different types and are held by their common base, so one loop can buy
        // from all of them.
        Ref<UpgradeModel> model;
        Stat stat;
        int price;
        const char* key;
        const char* report;
    } purchases[] = {
        {player, Stat::Speed, 400, "Restaurant1Avatar-SPD", "player:5"},
        {CleanersUpgradeManager::Instance(), Stat::Stack, 200, "Restaurant1_AllCln-STK", "cleaner:5"},
        {CustomersUpgradeManager::Instance(), Stat::Profit, 1000, "Restaurant1_AllCust-PRF", "customer:3"},
        {CleanBotUpgradeManager::Instance(), Stat::Range, 300, "Restaurant1_CleanBot-Range", "cleanbot:4"},
    };
    for (const auto& [model, stat, price, key, report] : purchases) {
        SCOPED_TRACE(key);
        // One coin short comes first and must leave the level at 1. The exact price then has to
        // succeed and leave 0 coins, which pins the comparison from both sides.
        Game()->SetCoinAmount(static_cast<float>(price - 1));
        model->UpgradeWithMoney(stat);
        EXPECT_EQ(Prefs::GetInt(key), 1);

        Game()->SetCoinAmount(static_cast<float>(price));
        model->UpgradeWithMoney(stat);
        EXPECT_EQ(Prefs::GetInt(key), 2);
        EXPECT_EQ(Game()->CoinAmount(), 0);
        EXPECT_TRUE(world->Logged(fmt::format("self_upgrade = {}", report)));
    }
    // One for each purchase that went through; the four refused ones add nothing.
    EXPECT_EQ(TimesOpened("level_up"), 4u);
    EXPECT_EQ(QuestManager::Instance()->dailyQuests[3].progress, 1);
    EXPECT_EQ(QuestManager::Instance()->dailyQuests[4].progress, 2);
}

TEST_F(Upgrades, NothingRisesPastTheMaximumAndWildLevelsAreHarmless) {
    // Each key tries another edge: 6 is the cap for washing, -4 lies below the first level,
    // INT_MAX leaves no room for adding a step, and 99 is far past the robot's prices.
    Launch({{"Restaurant1Avatar-Wash", 6},
            {"Restaurant1Avatar-SPD", -4},
            {"Restaurant1Avatar-STK", INT_MAX},
            {"Restaurant1_CleanBot-Range", 99},
            {"CoinAmount", 50'000}});
    player->UpgradeWashTimeWithMoney();
    player->UpgradeWashAd();

    EXPECT_EQ(player->WashLevel(), 6);
    EXPECT_EQ(Coins(), 50'000);
    // A level of -4 is priced like level 1, which costs 400.
    EXPECT_EQ(player->SpeedCost(), 400);
    EXPECT_EQ(player->StackCost(), UpgradeModel::NoPrice);
    // The count stays at INT_MAX where a plain addition would overflow.
    EXPECT_EQ(player->StackCount(), INT_MAX);
    EXPECT_EQ(CleanBotUpgradeManager::Instance()->RangeLevel(), 99);
}

TEST_F(Upgrades, ARobotKeepsTheLevelsPaidForWhenItsPriceListShrinks) {
    // Just two prices remain, while the saved range level is 5. The level must be neither cut down
    // to the list nor sold any further.
    services.tuning.Set<std::string>("S_REST1_CLEANBOT_RANGE_COST", "300;600");
    Launch({{"Restaurant1_CleanBot-Range", 5}, {"Restaurant1_CleanBot-ACTIM", 15}, {"CoinAmount", 50'000}});
    const auto robot = CleanBotUpgradeManager::Instance();
    robot->UpgradeRangeWithMoney();
    robot->UpgradeActiveTimeWithMoney();

    EXPECT_EQ(std::tuple(Prefs::GetInt("Restaurant1_CleanBot-Range"), Prefs::GetInt("Restaurant1_CleanBot-ACTIM")),
              std::tuple(5, 15));
    EXPECT_EQ(std::tuple(robot->RangeCost(), robot->ActiveTimeCost()), std::tuple(-10, -10));
    // The stat follows the saved level and not the length of the price list: 2 + 0.5 * 5 = 4.5.
    EXPECT_FLOAT_EQ(robot->Range(), 2 + 0.5f * 5);
    EXPECT_EQ(robot->ActiveTime(), 240 + 15 * 60);
    EXPECT_EQ(Coins(), 50'000);
}

TEST_F(Upgrades, AWatchedAdCountsEvenAfterTheSceneIsGone) {
    UseChannelWithAds();
    Launch();
    player->UpgradeProfitAd();
    // With false the video ends without a reward, so the level stays at 1.
    FinishVideo("level_up_mfzs", false);
    EXPECT_EQ(player->ProfitLevel(), 1);

    player->UpgradeProfitAd();
    // The scene that asked is replaced before the reply comes. The fixture fills player again for
    // the new scene, so the last check reads the level from the new manager.
    ReloadRestaurant();
    FinishVideo("level_up_mfzs");
    EXPECT_EQ(player->ProfitLevel(), 2);
}

TEST_F(Upgrades, WholeLevelsStopAtTheCap) {
    Launch();
    // Five calls are more than the way from level 1 to 4 needs; the surplus must do nothing, and
    // washing isn't raised at all.
    for (int i = 0; i < 5; ++i) player->UpgradeLevel();
    EXPECT_EQ(std::tuple(player->TotalLevel(), player->StackLevel(), player->SpeedLevel(), player->WashLevel()),
              std::tuple(4, 4, 4, 1));
}

TEST_F(Upgrades, ThePanelFollowsPurchasesMadeWithItsButtons) {
    // Washing costs 4000 at this level, which leaves 399 coins, one short of the 400 for speed. A
    // single purchase therefore has to disable the speed button as well.
    Launch({{"Restaurant1Avatar-Wash", 5}, {"CoinAmount", 4399}});
    Hud()->ShowUpgradePopup();
    const auto row = panel->playerUpgradeRow;
    EXPECT_EQ(row->txtWashCost->text, "4K");
    EXPECT_TRUE(row->btnUpgradeSpeed->interactable);

    // Raised through the button and not the manager, so the row's own wiring is tested too.
    row->btnUpgradeWash->onClick.Raise();

    EXPECT_EQ(row->txtWashLevel->text, "6/6");
    EXPECT_EQ(row->txtWashCost->text, "上限");
    EXPECT_FALSE(IsShown(row->btnUpgradeWashAd));
    EXPECT_FALSE(row->btnUpgradeSpeed->interactable);
    EXPECT_TRUE(row->btnUpgradeProfit->interactable);
}

TEST_F(Upgrades, TheFreeUpgradeMovesTheTutorialOnOnlyInItsOwnStep) {
    // Each pair is the step before and the step expected after: step 4 stays where it is, and step
    // 8 moves on to 9.
    for (const auto& [before, after] : {std::pair(4, 4), std::pair(8, 9)}) {
        Launch({{"TutStep", before}, {"Restaurant1Avatar-STK", 1}});
        Hud()->ShowUpgradePopup();
        EXPECT_TRUE(panel->freeBox->ActiveSelf());
        // While the free upgrade is on offer the panel can't be closed, so the player has to take
        // it.
        EXPECT_FALSE(panel->closeButton->interactable);

        panel->OnFreeButtonClicked();
        EXPECT_EQ(player->StackLevel(), 2);
        EXPECT_EQ(TutorialManager::Instance()->Step(), after);
        EXPECT_FALSE(IsShown(panel));
    }
}

TEST_F(Upgrades, ALevelGainedAnotherWayFreesThePanelAndTheTutorial) {
    Launch({{"TutStep", 8}});
    Hud()->ShowUpgradePopup();
    // Without a channel with ads the level is granted at once, behind the back of the open panel.
    // The panel must then drop its free offer, or its close button would stay locked.
    player->UpgradeStackAd();
    world->Wait(2);

    EXPECT_FALSE(panel->freeBox->ActiveSelf());
    EXPECT_TRUE(panel->closeButton->interactable);
    EXPECT_EQ(TutorialManager::Instance()->Step(), TutorialStep::AwaitSkin);
}

}  // namespace
}  // namespace test

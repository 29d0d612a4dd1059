/*
 * Covers what brings players back: offline earnings, the daily calendar, quests, reminders and the
 * store page. Most tests write a saved time or move the wall clock, load the restaurant again and
 * compare what is paid or offered. Launching a second time within a test keeps the saved values,
 * which is how the quests are checked across sessions. The last three tests do without the
 * restaurant and build a small TestWorld around one component.
 */
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "progression/ProgressionTest.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/DailyRewardItem.h"
#include "progression/retention/DailyRewardManager.h"
#include "progression/retention/DailyRewardPopup.h"
#include "progression/retention/OfflineEarningManager.h"
#include "progression/retention/OfflineEarningPanel.h"
#include "progression/retention/QuestManager.h"
#include "progression/retention/QuestManager2.h"
#include "progression/retention/RateUsManager.h"
#include "progression/retention/UIQuestRow.h"
#include "progression/retention/UnifiedNotificationManager.h"

namespace test {
namespace {

using namespace game;

constexpr double Hour = 3600;

class OfflineEarnings : public ProgressionTest {
protected:
    Ref<OfflineEarningPanel> panel;

    // The manager belongs to the loader, while the panel belongs to the restaurant and is created
    // again with it.
    void FurnishLoader(Ref<Object> root) override { Add<OfflineEarningManager>(root); }
    void FurnishRestaurant(Ref<Object> root) override {
        panel = AddHidden<OfflineEarningPanel>(root);
        root->GetInChildren<UIManager>(Hidden::Include)->offlineEarningPanel = panel->Owner();
    }
};

TEST_F(OfflineEarnings, GrowByWholeMinutesUpToTheCap) {
    Launch({{"Restaurant1_CUP", 100}});
    const auto manager = OfflineEarningManager::Instance();
    const int64_t now = UIHelper::GetCurrentTimestamp();
    // Pairs of the last collection and the coins due. 119 s count as one whole minute: 2500 / 90
    // gives 27. 45 minutes give 1250, and the cap of 2500 is reached at 90 minutes. A time in the
    // future gives nothing, and the smallest integer must give the cap although a plain
    // subtraction would overflow.
    const std::pair<int64_t, int> cases[] = {
        {now - 119, 27}, {now - 45 * 60, 1250}, {now - 200 * 60, 2500}, {now + 3600, 0}, {INT64_MIN, 2500}};
    for (const auto& [collected, earnings] : cases) {
        Prefs::SetString("Restaurant1_OELastTimestamp", std::to_string(collected));
        // The panel is offered for 1250 and 2500 but not for 27 or 0.
        EXPECT_EQ(manager->ShowableOEPanel(), earnings > 1000) << collected;
        EXPECT_EQ(manager->GetOfflineEarnings(RestaurantName::Restaurant1), earnings) << collected;
    }
    // Asking about one restaurant must not start the clock of another.
    EXPECT_FALSE(Prefs::Has("Restaurant2_OELastTimestamp"));
}

TEST_F(OfflineEarnings, TheUnlockTriplesBothTheEarningsAndTheAd) {
    Launch({{"Restaurant1_CUP", 100}, {"OErPur", 1}});
    // Two hours are beyond the cap, so the base amount is 2500.
    MoveClockAndReload(2 * Hour);
    ASSERT_TRUE(world->RunUntil([this] { return IsShown(panel); }));

    panel->OnMoreGetClicked();
    // A second button on the same panel must not pay again. The unlock and the ad multiply each
    // other: 3 * 3 * 2500 = 22,500.
    panel->OnGetClicked();
    EXPECT_EQ(Coins(), 9 * 2500);
}

class DailyReward : public ProgressionTest {
protected:
    Ref<DailyRewardPopup> calendar;

    void FurnishRestaurant(Ref<Object> root) override {
        calendar = AddHidden<DailyRewardPopup>(root);
        for (int day = 1; day <= 7; ++day) {
            const auto tile = Add<DailyRewardItem>(calendar->Owner());
            tile->day = day;
            // The coins equal the number of the day, so the amount paid tells which tile was
            // claimed. The single gem counts the claims.
            tile->rewards = {{DailyRewardRewards::RewardsType::Coin, day}, {DailyRewardRewards::RewardsType::Gem, 1}};
            calendar->rewardItems.push_back(tile);
        }
        Add<DailyRewardManager>(root)->dailyRewardPopup = calendar;
    }
};

TEST_F(DailyReward, PaysOnceADayAndCyclesWithoutAStreak) {
    Launch();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const int before = Coins();
        calendar->ClaimReward();
        // The second claim on the same day must pay nothing.
        calendar->ClaimReward();
        EXPECT_EQ(Coins() - before, day);
        // The pause grows from one day to seven. Missed days neither skip a tile nor restart the
        // calendar; after the seventh it begins again with the first.
        MoveClockAndReload(day * 24 * Hour);
    }
    EXPECT_EQ(Prefs::GetInt("GemAmount"), 8);
}

TEST_F(DailyReward, ReopensAtMidnightUtc) {
    Launch();
    calendar->ClaimReward();
    MoveClockAndReload(12 * Hour - 30);
    // Before midnight the calendar stays closed, even after a reload.
    EXPECT_FALSE(world->RunUntil([this] { return IsShown(calendar); }, 17));

    MoveClockAndReload(15);
    // Brackets the moment of opening: nothing for 14 s, then the calendar within the next 2. It
    // opens in the running scene, without another load.
    EXPECT_FALSE(world->RunUntil([this] { return IsShown(calendar); }, 14));
    EXPECT_TRUE(world->RunUntil([this] { return IsShown(calendar); }, 2));
}

class Quests : public ProgressionTest {
protected:
    Ref<DailyQuestPanel> panel;

    static Ref<QuestManager> Manager() { return QuestManager::Instance(); }
    static std::vector<int> DailyIds() {
        std::vector<int> ids;
        for (const Quest& quest : Manager()->dailyQuests) ids.push_back(quest.ID);
        return ids;
    }
    // Asked for anew at each use, since a launch builds new rows. Hidden ones are included because
    // the panel itself starts hidden.
    std::vector<Ref<UIQuestRow>> Rows() const {
        return panel->rowsParent->GetAllInChildren<UIQuestRow>(Hidden::Include);
    }

    void FurnishLoader(Ref<Object> root) override { Add<QuestManager>(root); }
    void FurnishRestaurant(Ref<Object> root) override {
        panel = AddHidden<DailyQuestPanel>(root);
        panel->rowsParent = panel->Owner()->AddChild("Rows");
        panel->rowPrefab = [] {
            const auto row = Object::Create("Row")->Add<UIQuestRow>();
            row->claimButton = Add<Button>(row->Owner());
            row->progressText = Add<Text>(row->Owner());
            return row->Owner();
        };
        root->GetInChildren<UIManager>(Hidden::Include)->questPanel = panel;
    }
};

TEST_F(Quests, ANewGameSavesTheFirstFive) {
    Launch();
    EXPECT_EQ(DailyIds(), (std::vector{1, 2, 3, 4, 5}));
    // Holds the names and the order of the saved fields in place, so that existing saves stay
    // readable.
    EXPECT_TRUE(
        Prefs::GetString("DailyQuestsData")
            .starts_with(
                R"({"Items":[{"type":0,"ID":1,"title":"Open 10 Relax Position","goal":10,"reward":20,"progress":0,)"
                R"("isActive":true,"isRewardClaimed":false},)"));
}

TEST_F(Quests, OnlyAFinishedQuestPaysAndOnlyOnce) {
    Launch();
    // The quest is not finished yet, so its button must pay nothing.
    Rows()[1]->claimButton->onClick.Raise();
    EXPECT_EQ(Game()->GemAmount(), 0);

    Manager()->CompleteQuest(QuestType::NewZone);
    // The goal is 1, and the surplus completion must not show as 2/1.
    Manager()->CompleteQuest(QuestType::NewZone);
    Rows()[1]->claimButton->onClick.Raise();
    EXPECT_EQ(Rows()[1]->progressText->text, "1/1");
    // Lets the claim be saved before the next launch reads it.
    world->Frames();

    Launch();
    // Already claimed in the previous session. The total stays at the 10 gems of the first claim.
    Rows()[1]->claimButton->onClick.Raise();
    EXPECT_EQ(Game()->GemAmount(), 10);
}

TEST_F(Quests, ARenewalDropsTheFinishedAndRestartsTheRest) {
    Launch();
    Manager()->CompleteQuest(QuestType::RelaxPosition);
    Manager()->CompleteQuest(QuestType::HireAssistant);
    world->Frames();
    // The renewal falls 3 s after the launch, so the progress from before can still be seen first.
    Launch({{"nextRenewalTime", std::to_string(UIHelper::GetCurrentTimestamp() + 3)}});
    EXPECT_EQ(Rows()[0]->progressText->text, "1/10");

    world->Wait(5);
    // Quest 3 was finished and drops out, 6 fills the free place, and the unfinished ones stay.
    // Quest 1 keeps its place but loses its progress of 1.
    EXPECT_EQ(DailyIds(), (std::vector{1, 2, 4, 5, 6}));
    EXPECT_EQ(Rows()[0]->progressText->text, "0/10");
}

TEST_F(Quests, EmptySlotsGetNoRowAndADamagedCatalogueIsRebuilt) {
    // A catalogue of one quest for five slots, with the progress and claim fields left out of the
    // text.
    Launch({{"AllQuestsData", R"({"Items":[{"type":3,"ID":9,"title":"Last","goal":1,"isActive":true}]})"}});
    // The one quest has another type, so this must neither finish it nor make an empty slot look
    // claimable.
    Manager()->CompleteQuest(QuestType::RelaxPosition);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Manager()->UnclaimedQuestExists());

    // Text cut off in the middle cannot be read. The full list of 20 quests takes its place, and
    // the log names the damaged key.
    Launch({{"AllQuestsData", "{\"Items\":[4"}});
    EXPECT_EQ(Manager()->allQuests.size(), 20u);
    EXPECT_TRUE(world->Logged("\"AllQuestsData\" is damaged"));
}

TEST_F(Quests, AnOverlongSavedSetIsCutToTheDaysSlots) {
    Launch();
    world->Frames();
    // Feeds the whole catalogue in as the daily set; only the first launch's frame of saving makes
    // that text available.
    Launch({{"DailyQuestsData", Prefs::GetString("AllQuestsData")}});
    EXPECT_EQ(Rows().size(), 5u);
}

TEST(QuestRotator, DealsInOrderUntilTheListRunsOut) {
    Ref<QuestManager2> rotator;
    TestWorld world([&](Ref<Object> root) {
        rotator = root->AddChild("Quests")->Add<QuestManager2>();
        // Seven quests cover one full set of five and leave two for the next.
        for (int id = 1; id <= 7; ++id) rotator->allQuests.push_back({.ID = id, .goal = 1});
        rotator->nextQuestText = root->AddChild("Timer")->Add<Text>();
    });
    // Jumps the wall clock and runs frames, so that the rotator notices the new time.
    const auto pass = [&](double seconds) {
        world.clock.SetWallSeconds(world.clock.WallSeconds() + seconds);
        world.Frames();
    };
    // Deals quests 1 to 5 before the clock moves.
    pass(0);
    pass(10.5 * Hour);
    EXPECT_EQ(rotator->nextQuestText->text, "Next renewal in 1 hour 29 minutes");

    // Now 12.5 hours after the start and past the renewal. Quests 6 and 7 are dealt, and
    // completing 6, matched by its ID, leaves 7 alone.
    pass(2 * Hour);
    rotator->CompleteQuest({.ID = 6});
    ASSERT_EQ(rotator->DailyQuests().size(), 1u);
    EXPECT_EQ(rotator->DailyQuests()[0].ID, 7);
    EXPECT_TRUE(world.Logged("Not enough daily quests"));
}

TEST(Reminder, IsScheduledOnlyWithPermission) {
    using Permission = Notifications::Permission;
    for (const Permission answer : {Permission::Granted, Permission::Denied}) {
        FakeServices services;
        // The question is asked but stays unanswered, so no channel may be set up yet.
        services.notifications.answer = Permission::Pending;
        TestWorld world([](Ref<Object> root) { root->AddChild("Reminder")->Add<UnifiedNotificationManager>(); },
                        services.Options());
        world.Frames(3);
        EXPECT_TRUE(services.notifications.channels.empty());

        // The answer arrives later, and the manager has to notice it by itself within two frames.
        services.notifications.permission = answer;
        world.Frames(2);
        EXPECT_EQ(services.notifications.scheduled.contains(1500), answer == Permission::Granted);
    }
}

TEST(StorePage, OpensOnlyWhenTheDeploymentNamesOne) {
    FakeServices services;
    TestWorld world(TestWorld::Assemble(), services.Options());
    const auto rating = Spawn("Rating")->Add<RateUsManager>();
    // No store page is configured yet, so this must open nothing. The single address expected at
    // the end proves it.
    rating->DirectlyOpen();
    services.device.settings = {{"storePageUrl", "https://store.example/details"}, {"packageName", "a.b&c"}};
    rating->DirectlyOpen();

    // The ampersand in the package name becomes %26; left as it is, it would end the id and begin
    // another parameter.
    EXPECT_EQ(services.device.openedUrls, std::vector<std::string>{"https://store.example/details?id=a.b%26c"});
}

}  // namespace
}  // namespace test

/*
 * Plays through pickups, booster offers, and the change of day and night in a restaurant furnished
 * with just the panels that these need. A pickup's RewardAction opens the offer, the offer's
 * button starts the booster or pays the money, and MetaManager reports the resulting multipliers.
 * Day and night are followed from dusk over DayFinishPanel to NewDayPanel, also across a scene
 * load. The timings are checked from both sides, with a wait that is just too short and one that
 * is just long enough.
 */
#include "core/PlayerPrefsManager.h"
#include "engine/render/Camera.h"
#include "progression/ProgressionTest.h"
#include "progression/meta/BoosterPanel.h"
#include "progression/meta/BoosterSuggestion.h"
#include "progression/meta/DayFinishPanel.h"
#include "progression/meta/MetaManager.h"
#include "progression/meta/NewDayPanel.h"
#include "progression/meta/NightManager.h"
#include "restaurant/building/RewardPosition.h"

namespace test {
namespace {

using namespace game;

class MetaGame : public ProgressionTest {
protected:
    Ref<BoosterPanel> offer;
    Ref<DayFinishPanel> dayFinish;
    Ref<NewDayPanel> newDay;

    static Ref<MetaManager> Meta() { return MetaManager::Instance(); }

    // Returns a factory that builds a fresh pickup for each call. The type is captured by value
    // because the factory runs long after this method has returned.
    static Template Pickup(BoosterType type) {
        return [type] {
            const Ref<Object> object = Object::Create("Pickup");
            object->Add<BoosterSuggestion>()->type = type;
            return object;
        };
    }

    // Hidden pickups do not count. The result is empty when none of that type lies about, so
    // callers wait for it before they use it.
    static Ref<BoosterSuggestion> Lying(BoosterType type) {
        for (const auto& pickup : Scenes::FindAll<BoosterSuggestion>(Hidden::Skip)) {
            if (pickup->type == type) return pickup;
        }
        return {};
    }

    void FurnishLoader(Ref<Object> root) override {
        const auto meta = root->GetInChildren<MetaManager>(Hidden::Include);
        meta->freeMoneyPrefab = Pickup(BoosterType::FreeMoney);
        meta->speedBoosterPrefab = Pickup(BoosterType::Skateboard);
        meta->stackBoosterPrefab = Pickup(BoosterType::Stack2X);
    }

    // The panels are kept in members so that a test can press their buttons. ReloadRestaurant
    // relies on this too: MetaGame tests go on using dayFinish and newDay after the scene has
    // changed.
    void FurnishRestaurant(Ref<Object> root) override {
        root->GetInChildren<GameManager>(Hidden::Include)->rewardLocations = {Add<RewardPosition>(root)};
        Add<NightManager>(root)->outdoorLight = Add<Light>(root);
        const auto hud = root->GetInChildren<UIManager>(Hidden::Include);
        hud->boosterPanel = offer = AddHidden<BoosterPanel>(root);
        dayFinish = AddHidden<DayFinishPanel>(root);
        hud->dayFinishPanel = dayFinish->Owner();
        newDay = AddHidden<NewDayPanel>(root);
        newDay->popup = newDay->Owner()->AddChild("Body");
        hud->dayStartPanel = newDay->Owner();
    }

    void Open(Keys saved = {}) {
        // Inserting does not replace a key that is already there, so a test can pass its own
        // value, such as 0 for Restaurant1_Z1_Done.
        saved.insert({{"Restaurant1_Z1_Done", 1}, {"RewardZoom", 1}});
        Launch(saved);
        // Coarse frames, ten to a second, keep the minutes of simulated time short. It also means
        // that times are exact only to about 0.1 s.
        world->frameSeconds = 0.1;
    }

    void OpenOffer(BoosterType type) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(world->RunUntil([type] { return bool(Lying(type)); }, 200));
        Lying(type)->RewardAction();
        ASSERT_TRUE(world->RunUntil([this] { return IsShown(offer); }));
    }

    void PlayUntilDusk() {
        // The first day lasts 20 s and the following one 400 s. The tuning has to be set before
        // the launch.
        services.tuning.Set<std::string>("S_DAY_COOLDOWN", "20;400");
        Open();
        ASSERT_TRUE(world->RunUntil([this] { return IsShown(dayFinish); }, 22));
    }
};

TEST_F(MetaGame, FreeMoneyFollowsTheProgress) {
    Open();
    // The pairs 9 and 10 sit on both sides of a step, from 300 to 600 coins. 199 and 900 give the
    // same 10,000, so the reward stops growing.
    for (const auto& [stars, coins] : {std::pair(0, 300), {9, 300}, {10, 600}, {199, 10'000}, {900, 10'000}}) {
        PlayerPrefsManager::SetRestaurantCurrentProgress(RestaurantName::Restaurant1, stars);
        EXPECT_EQ(Meta()->CalculateFreeMoneyReward(), coins) << stars;
    }
}

TEST_F(MetaGame, PickupsWaitForTheCleanUpAndTheirInterval) {
    Open({{"Restaurant1_Z1_Done", 0}});
    // Longer than the interval itself, to show that time alone brings no pickup while the area is
    // dirty.
    world->Wait(100.5);
    EXPECT_FALSE(Lying(BoosterType::FreeMoney));

    Game()->SetCurrentAreaDirtyIsDone(true);
    // The pickup appears between 83 and 84 s after the clean-up, and 31 s later it is gone again
    // if nobody took it.
    world->Wait(83);
    EXPECT_FALSE(Lying(BoosterType::FreeMoney));
    world->Wait(1);
    EXPECT_TRUE(Lying(BoosterType::FreeMoney));
    world->Wait(31);
    EXPECT_FALSE(Lying(BoosterType::FreeMoney));
}

TEST_F(MetaGame, FreeMoneyOpenedTwiceIsShownAndPaidOnce) {
    Open();
    ASSERT_TRUE(world->RunUntil([] { return bool(Lying(BoosterType::FreeMoney)); }, 90));
    // The pickup is triggered here and once more inside OpenOffer, before the offer has had a
    // chance to appear.
    Lying(BoosterType::FreeMoney)->RewardAction();
    OpenOffer(BoosterType::FreeMoney);
    offer->OnActiveButtonClicked();
    offer->OnActiveButtonClicked();

    // The first click has to hide the panel at once, and the second opening must not bring it
    // back. Both the 300 coins and the ad counter then show a single claim.
    EXPECT_FALSE(world->RunUntil([this] { return IsShown(offer); }, 3));
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Prefs::GetInt("UserGetMoneyByAdCount"), 1);
}

TEST_F(MetaGame, AnOfferCanBeReopenedRightAfterClosingIt) {
    Open();
    OpenOffer(BoosterType::FreeMoney);
    offer->CloseSelf();
    OpenOffer(BoosterType::FreeMoney);
}

TEST_F(MetaGame, TheOfferedBoosterRunsItsTimeAcrossASceneLoad) {
    Open();
    OpenOffer(BoosterType::Stack2X);
    // Another pickup appears while the offer for the stack is open. The button must still start
    // what was offered: the stack doubles and the speed stays at 1.
    ASSERT_TRUE(world->RunUntil([] { return bool(Lying(BoosterType::Skateboard)); }, 100));
    offer->OnActiveButtonClicked();
    EXPECT_EQ(Meta()->StackMultiplier(), 2);
    EXPECT_EQ(Meta()->PlayerSpeedMultiplier(), 1);

    ReloadRestaurant();
    // The booster runs for about three minutes in all. It is still active after 175 s in the new
    // scene and over 6 s later, so the load neither ends nor restarts it.
    world->Wait(175);
    EXPECT_EQ(Meta()->StackMultiplier(), 2);
    // This key is written when the booster runs out, not when it starts.
    EXPECT_FALSE(Prefs::Has("PDlCapPS"));
    world->Wait(6);
    EXPECT_EQ(Meta()->StackMultiplier(), 1);
    EXPECT_EQ(Prefs::GetInt("PDlCapPS"), 1);
}

TEST_F(MetaGame, AnUnlockOutlastsBoostersAndTakesItsPickupAway) {
    Open({{"DCapPur", 1}});
    OpenOffer(BoosterType::Skateboard);
    // With the doubled stack already owned, no pickup for it is laid out, while the skateboard
    // still is.
    EXPECT_FALSE(Lying(BoosterType::Stack2X));
    offer->OnActiveButtonClicked();
    // Outlasts the skateboard booster, whose end must reset the speed alone and leave the owned
    // stack factor of 2.
    world->Wait(181);

    EXPECT_EQ(Meta()->PlayerSpeedMultiplier(), 1);
    EXPECT_EQ(Meta()->StackMultiplier(), 2);
}

TEST_F(MetaGame, SkippingTheNightStartsTheNextDayAtOnce) {
    PlayUntilDusk();
    EXPECT_TRUE(Meta()->NightMode());
    EXPECT_FLOAT_EQ(NightManager::Instance()->outdoorLight->intensity, 0.5f);

    dayFinish->OnNoThanksButtonClicked();
    world->Wait(40);
    EXPECT_FALSE(Meta()->NightMode());
    // The new day of 400 s began right at the click: 40 / 400 = 0.1.
    EXPECT_NEAR(Prefs::GetFloat("Restaurant1_DaylightProg"), 0.1f, 0.005f);
}

TEST_F(MetaGame, ACleaningNightEndsWithTheNewDayPanel) {
    PlayUntilDusk();
    dayFinish->OnCleanButtonClicked();
    // Neither the permanent doubling nor a booster started at night may replace the night's own
    // stack factor of 1000.
    Meta()->ActiveDoubleCapacityPermanently();
    Meta()->StartBooster(BoosterType::Skateboard);
    world->Wait(88);
    EXPECT_EQ(Meta()->StackMultiplier(), 1000);

    ASSERT_TRUE(world->RunUntil([this] { return IsShown(newDay); }, 4));
    newDay->OnGoButtonClicked();
    world->Wait(1);
    EXPECT_FALSE(IsShown(newDay));
    EXPECT_FALSE(Meta()->NightMode());
}

TEST_F(MetaGame, ANightLeftUnfinishedEndsWithTheNewDayOfTheNextScene) {
    PlayUntilDusk();
    dayFinish->OnCleanButtonClicked();
    // Leaves the scene in the middle of the night. The new scene does not resume the cleaning but
    // goes to the new day's panel, with both multipliers back at 1.
    ReloadRestaurant();

    ASSERT_TRUE(world->RunUntil([this] { return IsShown(newDay); }, 3));
    EXPECT_EQ(Meta()->StackMultiplier(), 1);
    EXPECT_EQ(Meta()->PlayerSpeedMultiplier(), 1);
    newDay->OnGoButtonClicked();
    world->Wait(1.5);
    EXPECT_FALSE(IsShown(newDay));
    EXPECT_EQ(TimesOpened("game_win"), 1u);
    EXPECT_NEAR(NightManager::Instance()->DaylightProgress(), 0, 0.01f);
}

TEST_F(MetaGame, DuskWaitsForTheRunningBoosterAndABreather) {
    services.tuning.Set<std::string>("S_DAY_COOLDOWN", "20");
    Open();
    Meta()->StartBooster(BoosterType::LessTrash);

    // The day of 20 s is long over, but the booster holds dusk back for its three minutes. The
    // panel then comes between 188 and 192 s, some seconds after the booster's end.
    EXPECT_FALSE(world->RunUntil([this] { return IsShown(dayFinish); }, 188));
    EXPECT_TRUE(world->RunUntil([this] { return IsShown(dayFinish); }, 4));
}

}  // namespace
}  // namespace test

/*
 * Checks the publisher layer while a game runs: its start, the timers for offers and
 * interstitials, the four unlocks that last a day, and saving on the back key. Tests set switches
 * and saved keys first, as they are read by Start, then let the world run and look at bridge
 * calls, events and Prefs. The fixture's listeners count offers and shop updates from construction
 * on.
 */
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "platform/PlatformTest.h"
#include "platform/bridge/KestEventMgr.h"
#include "platform/bridge/KestGameModule.h"

namespace game {
namespace {

class GameModule : public test::PlatformTest {
protected:
    int offers = 0;
    int shopUpdates = 0;

    GameModule() {
        KestEventMgr::AddListener<ShowSpecialOffer>({}, [this](ShowSpecialOffer) { ++offers; });
        KestEventMgr::AddListener<UpdateShop>({}, [this](UpdateShop) { ++shopUpdates; });
    }

    Ref<KestGameModule> Module() { return KestGameModule::Instance(); }
    size_t Interstitials() { return bridge.CallsOf("openAd").size(); }
};

TEST_F(GameModule, StartsOnceAndOutlivesScenes) {
    // The address is given without its last slash and must reach the bridge with one.
    services.device.settings["gameSystemUrl"] = "https://games.example/system";
    OrvoManager::Init();
    EXPECT_THAT(bridge.TakeCalls(), testing::ElementsAre(R"(setGameSystemUrl("https://games.example/system/"))",
                                                         R"(getConfigSorplayValue("jg"))", "getChannel()",
                                                         R"(getConfigSorplayValue("cp"))"));
    Scenes::Load(0);
    world.Frames();
    // Neither a scene change nor a second Init may reach the bridge again, and the objects must
    // still be there after the load.
    OrvoManager::Init();
    EXPECT_TRUE(bridge.calls.empty());
    for (const char* name : {"OrvoManager", "CoreManager", "ADManager", "Nx_Main"}) {
        EXPECT_TRUE(Scenes::Find(name, Hidden::Skip)) << name;
    }
}

TEST_F(GameModule, TheOfferFollowsTheWallClockAndTheInterstitialThePlayTime) {
    // The offer is due after 30 seconds and the interstitial after 9. The waits stop just short of
    // and just past them: 8.9 and 9.1, then 29.9 and 30.1.
    bridge.switches = {{"jg", "30"}, {"cp", "9"}};
    Start();
    world.Wait(8.9);
    EXPECT_EQ(Interstitials(), 0u);
    world.Wait(0.2);
    EXPECT_THAT(bridge.CallsOf("openAd"), testing::ElementsAre(R"(openAd("active_plaqueA"))"));

    // With time standing still the offer's clock must run on, while the interstitial's must not:
    // its count is still 1 at the end.
    Time::SetScale(0);
    world.Wait(20.8);
    EXPECT_EQ(offers, 0);
    world.Wait(0.2);
    // The offer is raised again and again until it is marked as open, so more than one arrives in
    // these 0.2 seconds.
    EXPECT_GT(std::exchange(offers, 0), 1);
    Module()->isSpecialOfferOpen = true;
    world.Wait(1);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(GameModule, ABadSwitchTurnsOnlyItsOwnFeatureOff) {
    bridge.switches = {{"jg", "soon"}, {"cp", "2"}};
    Prefs::SetFloat("UserCleanBotActiveTime", 500);
    Start();
    world.Wait(3);
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(world.Logged("\"jg\""));
    EXPECT_EQ(Interstitials(), 1u);
    // The time was saved without its purchase flag, so it is loaded but does not count on.
    EXPECT_EQ(Module()->cleanBotActiveTime, 500);

    bridge.channel = "OPPO";
    EXPECT_EQ(OrvoManager::Instance()->GetCircleCutScreenTime(), 0);
    bridge.channel = "xiaomi";
    // A fraction is not cut down to 1; it turns the interstitial off.
    bridge.switches["cp"] = "1.5";
    EXPECT_EQ(OrvoManager::Instance()->GetCircleCutScreenTime(), 0);
}

// An unlock lasts 86400 seconds. With 70, 72, 74 and 76 left, the waits end at 69, 71, 73, 75 and
// 77 seconds, so exactly one runs out in each later round.
TEST_F(GameModule, EachUnlockCountsAtTheRightPaceIsSavedAndExpiresWithoutAHud) {
    const struct {
        const char *flag, *time, *adCount;
        float left;
    } unlocks[] = {{"CBPur", "UserCleanBotActiveTime", "UserCleanBotAdCount", 70},
                   {"SkBPur", "UserSkateboardActiveTime", "UserSkateBoardAdCount", 72},
                   {"DCapPur", "UserDoubleCapacityActiveTime", "UserDoubleCapacityAdCount", 74},
                   {"OErPur", "UserOfflineEarningActiveTime", "UserOfflineEarningAdCount", 76}};
    for (const auto& unlock : unlocks) {
        Prefs::SetInt(unlock.flag, 1);
        Prefs::SetInt(unlock.adCount, 2);
        Prefs::SetFloat(unlock.time, 86400 - unlock.left);
    }
    Start();
    world.Wait(69);
    // After 69 seconds the saved time has moved by 60, as it is written once a minute and not in
    // every frame.
    for (const auto& unlock : unlocks) EXPECT_NEAR(Prefs::GetFloat(unlock.time), 86400 - unlock.left + 60, 0.1);

    for (int expired = 0; const auto& unlock : unlocks) {
        EXPECT_EQ(Prefs::GetInt(unlock.flag), 1);
        world.Wait(2);
        EXPECT_EQ(shopUpdates, ++expired);
        EXPECT_EQ(Prefs::GetInt(unlock.flag), 0);
        EXPECT_EQ(Prefs::GetInt(unlock.adCount), 0);
        EXPECT_EQ(Prefs::GetFloat(unlock.time), 0);
    }
    EXPECT_EQ(Module()->cleanBotActiveTime, 0);
}

TEST_F(GameModule, ADamagedPlayTimeDoesNotMakeAnUnlockEndless) {
    Prefs::SetInt("SkBPur", 1);
    // At this size a float no longer changes when a frame's time is added, so the unlock would
    // never reach its end. The count has to begin again at 0 and stand at 2 after two seconds.
    Prefs::SetFloat("UserSkateboardActiveTime", -1e30f);
    Start();
    world.Wait(2);
    EXPECT_NEAR(Module()->skateboardActiveTime, 2, 0.1);
}

TEST_F(GameModule, TheBackKeySavesBeforeItAsksToExit) {
    Prefs::SetInt("SkBPur", 1);
    Start();
    std::vector<float> savedWhenAsked;
    // Reads the saved time at the very moment of the question. Five seconds in, the save of the
    // first minute has not come yet, so a 5 here can only stem from the back key.
    KestEventMgr::AddListener<PreExitGame>(
        {}, [&](PreExitGame) { savedWhenAsked.push_back(Prefs::GetFloat("UserSkateboardActiveTime")); });
    world.Wait(5);
    Input::QueueKey(Key::Back, true);
    world.Frames(3);
    EXPECT_THAT(savedWhenAsked, testing::ElementsAre(testing::FloatNear(5, 0.1f)));
}

}  // namespace
}  // namespace game

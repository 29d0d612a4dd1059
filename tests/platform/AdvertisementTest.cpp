/*
 * Tests how the game asks for advertisements and reacts to the answers, at two depths.
 * RewardedVideo runs the path through host::Host, steered by JSON settings, and counts what is
 * paid; Advertisements uses the recording bridge of PlatformTest and compares the calls that go
 * out. A video's result is a message to the ADManager object, so tests advance the world before
 * they look for a reward, except where payment must fall inside the call.
 */
#include "core/PopupText.h"
#include "core/UIHelper.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "host/Host.h"
#include "platform/PlatformTest.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestQuitGamePanel.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "platform/sdk/ADManager.h"
#include "platform/sdk/CoreManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole road, through the desktop's publisher.
class RewardedVideo : public testing::Test {
protected:
    // Has to be declared before world: members are built in this order, and world takes its
    // services from this host. It is also destroyed after world for the same reason.
    host::Host outside;
    test::TestWorld world{Definition(), {.services = outside.Services()}};
    int rewards = 0;
    // The notice template appends its Text on each run, so the size tells how many notices were
    // built. Static because Definition is static and the template captures nothing.
    static inline Global<std::vector<Ref<Text>>> notices;

    RewardedVideo() {
        UIHelper::Init(Spawn("Notices"), "Notice");
        Publisher(R"({"channel": "xiaomi"})");
    }

    // Merges into the settings already there, so a key set by an earlier call in the same test
    // holds until it is named again.
    void Publisher(std::string_view json) { outside.MergeSettings(fmt::format(R"({{"publisher": {}}})", json)); }
    void Ask(std::string_view placement = "coin_mfzs", int worth = 1) {
        // The last argument fails the test if it runs. That covers the failed and missing videos
        // too: they must end in the notice, not in the caller's own failure action.
        KestAdsManager::Instance()->ShowRewardedVideoAd(
            placement, [this, worth] { rewards += worth; }, [] { ADD_FAILURE() << "The caller's failure action ran"; });
    }
    // Stands in for the publisher's result message; the frame that follows delivers it.
    void Reply(std::string text) {
        Messages::Post("ADManager", "VideoCallBack", std::move(text));
        world.Frames();
    }

private:
    static GameDefinition Definition() {
        const Template notice = [] {
            const Ref<Object> object = Object::Create("Notice");
            object->Add<UIRect>();
            notices->push_back(object->Add<Text>());
            object->Add<PopupText>()->SetEnabled(false);  // It stays to be read.
            return object;
        };
        return {.scenes = {{0, {"Test", [](Ref<Object>) {}}}},
                .resources = {{"Prefabs/UI/Notice", notice}},
                .startUpHooks = {OrvoManager::Init}};
    }
};

TEST_F(RewardedVideo, PaysAfterTheVideoEvenAcrossASceneChangeAndKeepsTheGameQuietMeanwhile) {
    Ask();
    // Replacing the scene between request and result shows that a pending reward does not hang on
    // the objects of the old scene.
    Scenes::Load(0);
    world.Wait(0.5);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Audio::Paused());

    world.Wait(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Audio::Paused());
    EXPECT_THAT(*notices, IsEmpty());
}

TEST_F(RewardedVideo, EveryPlacementOfTheGamePays) {
    const std::vector placements{"coin_mfzs", "level_up_mfzs", "upgrade_dj_mfzs", "role_mfz",    "add_energy_mfzs",
                                 "home_mfzs", "shop_mfzs",     "skin_mfzs",       "double_mfzs", "fast_mfzs",
                                 "buff_mfzs", "dj_mfzs",       "box_mfzs",        "gift_mfzs",   "pass_mfzs"};
    // All 15 requests are made before time moves on, so the pending rewards of different
    // placements have to exist side by side.
    for (const char* placement : placements) Ask(placement);
    world.Wait(2);
    EXPECT_EQ(rewards, std::ssize(placements));
}

TEST_F(RewardedVideo, ChannelsWithoutAdvertisementsPayInsideTheCallAndOpenNone) {
    int opened = 0;
    outside.ListenToCalls([&opened](const host::BridgeCall& call) { opened += call.method == "openAd"; });
    // Channel names are compared with their case: "common" pays without a video, "Common" opens
    // one. The third row keeps the channel "Common" from the second, so its payment comes from the
    // projectId. No frame runs before the counts are read, so a reward must already have been paid
    // inside the call.
    const std::pair<const char*, int> cases[] = {
        {R"({"channel": "common"})", 1}, {R"({"channel": "Common"})", 0}, {R"({"projectId": "333351"})", 1}};
    for (const auto& [settings, expected] : cases) {
        Publisher(settings);
        Ask();
        EXPECT_EQ(std::exchange(rewards, 0), expected) << settings;
        EXPECT_EQ(std::exchange(opened, 0), 1 - expected) << settings;
    }
}

TEST_F(RewardedVideo, AFailedOrMissingVideoShowsTheNoticeAndPaysNothing) {
    // "shop_mfzs" is not ready and the empty name is no placement: both give the notice at once,
    // without pausing the sound. The later "coin_mfzs" does open and then fails, which adds the
    // third notice and must end the pause.
    Publisher(R"({"videoReply": "failure", "notReady": ["shop_mfzs"]})");
    Ask("shop_mfzs");
    Ask("");
    ASSERT_EQ(notices->size(), 2u);
    EXPECT_EQ(notices->front()->text, "广告正在加载中！");
    EXPECT_FALSE(Audio::Paused());

    Ask();
    world.Wait(2);
    EXPECT_EQ(notices->size(), 3u);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Audio::Paused());
}

TEST_F(RewardedVideo, GarbledRepliesPayNothingAndTheRealOneStillDoes) {
    // Keeps the desktop's publisher from answering, so the replies of this test are the only ones.
    Publisher(R"({"videoReply": "none"})");
    Ask();
    // These are dropped without payment or exception. The reply for "dj_mfzs" reports a success,
    // but no request for that placement is pending.
    for (const char* ignored : {"", " ", "{}", R"({"adName":"dj_mfzs","adResult":0})",
                                R"({"adName":"coin_mfzs","adResult":0,"msg":"#####"})"}) {
        Reply(ignored);
    }
    EXPECT_THAT(world.TakeExceptions(), IsEmpty());
    // Each of these raises one exception and leaves the request pending: JSON cut short, an array
    // in place of an object, a byte that is not UTF-8, a result of the wrong type, and nesting
    // deep enough to exhaust the stack of a recursive parser without a limit.
    const std::string refused[] = {R"({"adName":"coin_mfzs","adRes)", "[0]", "\xff",
                                   R"({"adName":"coin_mfzs","adResult":[]})", std::string(100'000, '[')};
    for (const std::string& text : refused) Reply(text);
    EXPECT_EQ(world.TakeExceptions().size(), std::size(refused));
    EXPECT_EQ(rewards, 0);

    // Unknown or additional fields do not matter. The same reply sent again pays nothing, because
    // the first one has used up the request.
    Reply(R"({"adName":"coin_mfzs","adResult":0,"ecpm":1.5,"error":{"errCode":7},"new":[1]})");
    Reply(R"({"adName":"coin_mfzs","adResult":0})");
    EXPECT_EQ(rewards, 1);

    // A result other than 0 counts as a failure and shows the notice. 4294967296 is 2^32 and would
    // turn into 0, a success, if it were cut to 32 bits.
    for (const char* result : {"2", "4294967296", "null"}) {
        Ask();
        Reply(fmt::format(R"({{"adName":"coin_mfzs","adResult":{}}})", result));
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(notices->size(), 3u);
}

TEST_F(RewardedVideo, ANewerRequestReplacesThePendingOneAndARewardMayAskAgain) {
    Publisher(R"({"videoReply": "none"})");
    Ask("coin_mfzs", 100);
    // The request worth 100 is replaced and never pays. The first reply pays 1 and asks again from
    // inside the reward; the second pays 10, making 11; the third finds nothing pending. A request
    // made inside a reward must therefore outlive the handling of the reply that paid it.
    KestAdsManager::Instance()->ShowRewardedVideoAd("coin_mfzs", [this] { ++rewards, Ask("coin_mfzs", 10); });
    for (const int expected : {1, 11, 11}) {
        Reply(R"({"adName":"coin_mfzs","adResult":0})");
        EXPECT_EQ(rewards, expected);
    }
    EXPECT_THAT(*notices, IsEmpty());
}

class Advertisements : public test::PlatformTest {
protected:
    Advertisements() { Start(); }

    Ref<KestAdsManager> Ads() { return KestAdsManager::Instance(); }
};

TEST_F(Advertisements, TheSdkItselfCallsEveryCallbackOfAPlacement) {
    std::vector<Orvo::ADResult> results;
    const auto note = [&](Orvo::ADResult result, const auto&) { results.push_back(result); };
    bridge.notReady = {"late"};
    // Unlike KestAdsManager, where a newer request replaces the pending one, the SDK keeps both
    // callbacks of "coin_mfzs" and one finished video calls them both. "late" is told at once that
    // it is not ready.
    for (const char* placement : {"late", "coin_mfzs", "coin_mfzs"})
        Orvo::ADManager::Instance()->OpenAd(placement, note);
    bridge.FinishVideo("coin_mfzs");
    world.Frames();
    EXPECT_THAT(results, ElementsAre(Orvo::ADResult::NotReady, Orvo::ADResult::Success, Orvo::ADResult::Success));
}

TEST_F(Advertisements, DelayedInterstitialsRunInRealTimeAndOnlyTheLatestCanBeStopped) {
    // Stops game time, so a delay counted in scaled time would never end.
    Time::SetScale(0);
    Ads()->ShowCutScreenAdDelay("level_up");
    Ads()->ShowCutScreenAdDelay("level_win", true, 1);
    Ads()->ShowCutScreenAdDelay("level_fail", true, 1);
    // Both delayed requests are still waiting, but the stop reaches the latest one, "level_fail",
    // alone. "level_win" opens after its second: not yet at 0.9, but by 1.1.
    Ads()->StopCutScreenAdDelay();
    world.Wait(0.9);
    EXPECT_THAT(bridge.CallsOf("openAd"), ElementsAre(R"(openAd("level_up"))"));
    world.Wait(0.2);
    EXPECT_THAT(bridge.CallsOf("openAd"), ElementsAre(R"(openAd("level_up"))", R"(openAd("level_win"))"));
    EXPECT_FALSE(Audio::Paused());
}

TEST_F(Advertisements, TheBannerCountsAsActiveEvenWhenItWasNotReady) {
    bridge.notReady = {"banner"};
    Ads()->ShowBannerAd();
    EXPECT_TRUE(Ads()->isBannerAdActive);
    Ads()->CloseBannerAd();
    EXPECT_FALSE(Ads()->isBannerAdActive);
    // No openAd was sent, yet the close still goes out, because closing follows the flag and not
    // the state of the banner.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(R"(isAdReady("banner"))", R"(closeAd("banner"))"));
}

TEST_F(Advertisements, TheNativeSquareFitsTheScreen) {
    // The numbers are width, height, left and top. The square is centred and ends 20 above the
    // lower edge: on 1080 by 1920, 182 + 716 + 182 = 1080 and 1184 + 716 = 1900. The fourth row
    // fills the width but for 20 on each side. At a rate of 0.1 no square is opened, though the
    // old one is still closed.
    const std::tuple<IVec2, float, std::string> cases[] = {
        {{1080, 1920}, 0.7f, "716, 716, 182, 1184"},
        {{1536, 2048}, 0.4f, "420, 420, 558, 1608"},
        {{1080, 2400}, 0.35f, "818, 818, 131, 1562"},
        {{1080, 2340}, 0.7f, "1040, 1040, 20, 1280"},
        {{1080, 1920}, 0.1f, ""},
    };
    for (const auto& [screen, rate, square] : cases) {
        Screen::SetSize(screen);
        Ads()->ShowAds_Portrait(rate);
        std::vector<std::string> expected{R"(closeAd("load_msg"))"};
        if (!square.empty()) expected.push_back(R"(openYsAd("load_msg", )" + square + ", 1)");
        EXPECT_EQ(bridge.TakeCalls(), expected);
    }
}

TEST_F(Advertisements, ANativeOneOverAWidgetWaitsUntilItIsReady) {
    // Canvas units count half on this screen. The slot's 401 by 201 become 200.5 by 100.5, and its
    // centre lies at 270 + 50.5 = 320.5 from the left and 480 - 149.5 = 330.5 from the top. The
    // expected call has these numbers with their fractions cut off.
    Screen::SetSize({540, 960});
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<UIRect>();
    canvas->Add<Canvas>();
    const auto slot = canvas->AddChild("Slot")->Add<UIRect>();
    slot->SetSizeDelta({401, 201});
    slot->SetAnchoredPosition({101, 299});
    canvas->SetParent({});

    bridge.notReady = {"push", "closed"};
    // "push" is requested twice but may open once. "closed" is closed while it waits, so it must
    // not open when everything becomes ready.
    for (const char* placement : {"push", "push", "closed"}) Ads()->ShowPushAds(slot, placement);
    world.Wait(2.5);
    EXPECT_THAT(bridge.CallsOf("openYsAd"), IsEmpty());
    Ads()->CloseAd("closed");
    bridge.notReady.clear();
    world.Wait(3);
    EXPECT_THAT(bridge.CallsOf("openYsAd"), ElementsAre(R"(openYsAd("push", 200, 100, 320, 330, 1))"));

    // The slot's upper edge lies at 330.5 - 50.25 = 280.25, so a safe area that starts at 280
    // contains it and one that starts at 281 does not. A widget without a canvas is refused even
    // when the area starts at 0.
    const auto isSafeBelow = [&](int top, Ref<UIRect> rect) {
        bridge.answers["getScreenSafeRect"] = fmt::format(R"({{"top":{},"right":540,"bottom":960}})", top);
        return Orvo::CoreManager::Instance()->SafeAreaCheck(rect);
    };
    EXPECT_TRUE(isSafeBelow(280, slot));
    EXPECT_FALSE(isSafeBelow(281, slot));
    EXPECT_FALSE(isSafeBelow(0, Spawn("Loose")->Add<UIRect>()));
}

TEST_F(Advertisements, TheQuitPanelShowsItsSquareOnceAndEndsTheGame) {
    const auto panel = Spawn("Quit")->Add<KestQuitGamePanel>();
    world.Frames();
    panel->OnBtnKeepGameClick();
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // The panel is shown a second time and gets a frame to react, yet the list below holds a
    // single openYsAd.
    panel->SetActive(true);
    world.Frames();
    panel->OnBtnQuitGameClick();
    EXPECT_THAT(bridge.TakeCalls(),
                ElementsAre(R"(closeAd("load_msg"))", R"(openYsAd("load_msg", 716, 716, 182, 1184, 1))",
                            R"(closeAd("load_msg"))", "applicationExit()"));
}

TEST_F(Advertisements, CallsAfterTheSdkIsGoneDoNothing) {
    OrvoAnalysis::OnTjCustom("self_unlock", "map", "2");
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(R"(TJCustomEvent("self_unlock", {map:2}))"));
    EXPECT_TRUE(world.Logged("Kest埋点    self_unlock = map:2"));

    // With their objects gone, the managers must not be created anew by the calls below. The
    // game's side has to cope with their absence: nothing reaches the bridge and the reward does
    // not run.
    for (const char* name : {"CoreManager", "ADManager", "TjManager"}) Destroy(Scenes::Find(name, Hidden::Skip));
    world.Frames();
    Ads()->ShowAds_Portrait(0.5f);
    Ads()->ShowBannerAd();
    Ads()->ShowRewardedVideoAd("coin_mfzs", [] { ADD_FAILURE(); });
    OrvoAnalysis::OnTjCustom("app_home_show");
    EXPECT_THAT(bridge.calls, IsEmpty());
}

}  // namespace
}  // namespace game

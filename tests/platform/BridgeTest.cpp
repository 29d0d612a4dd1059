/*
 * Tests the layer beneath the game's managers: how a manager finds its scene object, which Java
 * class receives a call, and the exact method and arguments that go out. The Bridge fixture uses
 * the recording fake. The BridgeCalls tests listen to a host::Host, so the desktop's publisher
 * handles the same calls. One of them compares calls with texts written by hand; the other expands
 * the .def tables into both the calls and the expected names.
 */
#include "host/Host.h"
#include "platform/PlatformTest.h"
#include "platform/sdk/ADManager.h"
#include "platform/sdk/CoreManager.h"
#include "platform/sdk/PayManager.h"
#include "platform/sdk/SingletonInterfaceExtend.h"
#include "platform/sdk/SocialManager.h"
#include "platform/sdk/TjManager.h"
#include "platform/sdk/ToolManager.h"

namespace game::Orvo {
namespace {

class Bridge : public test::PlatformTest {};

TEST_F(Bridge, AManagerIsCreatedOnceOnTheObjectOfItsNameAndNeverAgain) {
    // The object exists before the manager is first asked for, so the manager has to join it and
    // not make its own. It must also survive the scene change below.
    const Ref<Object> holder = Spawn("CoreManager");
    const auto core = CoreManager::Instance();
    EXPECT_EQ(core->Owner(), holder);
    EXPECT_EQ(core->mTag, "Core");
    Scenes::Load(0);
    world.Frames();
    EXPECT_EQ(CoreManager::Instance(), core);

    Destroy(holder);
    world.Frames();
    // After its object is destroyed a manager is not rebuilt, so code that calls Instance late has
    // to expect an empty reference.
    EXPECT_FALSE(CoreManager::Instance());
}

TEST_F(Bridge, CallsGoToTheFirstClassThatExistsOrElseToTheActivity) {
    bridge.hasActivity = false;
    EXPECT_THROW(CoreManager::Instance()->OpenRank(), engine::Error);
    bridge.hasActivity = true;

    bridge.classes.insert("androidx.appcompat.app.nat.vm.AB");
    // Each pass erases the class that has just taken the call and disposes of the bridge, so that
    // the next call has to choose again. In the last pass no class is left, and the fake records a
    // call on the activity with an empty class name.
    for (const char* target : {"com.sornet.game.AndroidBridge", "androidx.appcompat.app.nat.vm.AB", ""}) {
        CoreManager::Instance()->OpenRank();
        EXPECT_EQ(bridge.calls.back().className, target);
        bridge.classes.erase(target);
        AndroidBridge::Instance().Dispose();
    }
    EXPECT_TRUE(world.Logged("AndroidBridge:OnsingletonInit can't find 'androidx.appcompat.app.nat.vm.AB'"));

    // The answer is a number where a text is expected, which must throw and not be converted.
    bridge.answers["getChannel"] = 5;
    EXPECT_THROW(CoreManager::Instance()->GetChannel(), engine::Error);
    bridge.android = false;
    // Away from Android the call is still made, but the map is passed as null.
    TjManager::Instance()->TJCustomEvent("id", TextMap{{"k", "v"}});
    EXPECT_EQ(bridge.calls.back().Text(), R"(TJCustomEvent("id", null))");
}

/// Every call that is written by hand, and those of the tables whose names break the rule.
TEST(BridgeCalls, HaveTheNamesAndArgumentsThatThePublisherTakes) {
    host::Host outside;
    test::TestWorld world(test::TestWorld::Assemble(), {.services = outside.Services()});
    std::string sent;
    // Calls are joined into one text, so an operation that sent two would not match. Those to "d"
    // are left out to keep the text to the operation's own call.
    outside.ListenToCalls([&](const host::BridgeCall& call) {
        if (call.method != "d") sent += test::FakeBridge::Call{"", call.method, call.arguments}.Text();
    });
// The comma makes the operation run before its text is read, and the exchange empties sent for the
// next row. The cast to void drops whatever the operation returns.
#define EXPECT_SENDS(operation, text) EXPECT_EQ(((void)(operation), std::exchange(sent, "")), text)

    const TextMap map{{"k", "v"}};
    CoreManager& core = *CoreManager::Instance();
    EXPECT_SENDS(core.GetPackageName(), "getPkgName()");
    EXPECT_SENDS(core.setIsShowLog(true), "setLogFlag(true)");
    EXPECT_SENDS(core.SetLoginId("7"), R"(setAccountId("7"))");
    EXPECT_SENDS(core.GetAuthSwith(), "authState()");
    EXPECT_SENDS(core.OpenRealNameAuth(), "openAuth()");
    EXPECT_SENDS(core.SpecialScreenCheck(), "checkHasCutout()");
    EXPECT_SENDS(core.GetNetState(), "getNetState()");
    EXPECT_SENDS(core.GetAuditSwitch(), "getAuditSwitch()");
    EXPECT_SENDS(core.GetIsHarmonyOs(), "getIsHarmonyOs()");
    EXPECT_SENDS(core.IsExistModule("m"), R"(isExistModule("m"))");
    EXPECT_SENDS(core.GetRedPacketSwitch(), R"(getCustomSwitch("redpacket"))");
    // An empty second argument selects the form with one parameter; it is not sent as an empty
    // text.
    EXPECT_SENDS(core.OpenFeedback("id", ""), R"(openFeedback("id"))");
    EXPECT_SENDS(core.OpenFeedback("id", "t"), R"(openFeedback("id", "t"))");
    EXPECT_SENDS(core.OpenClientCenter("t", "id"), R"(openClientCenter("t", "id", true))");
    // A missing slash at the end is added. The second argument decides the form: "10" is left out
    // of the call, "3" is passed on.
    EXPECT_SENDS(core.setGameSystemUrl("u", "10"), R"(setGameSystemUrl("u/"))");
    EXPECT_SENDS(core.setGameSystemUrl("u/", "3"), R"(setGameSystemUrl("u/", "3"))");
    // In these texts L marks a long and D a double. They matter because a Java method is looked up
    // by its parameter types as well as its name: an int in place of a long would find no method.
    // The absent last value goes out as null.
    EXPECT_SENDS(core.NotifyNotification(1, "b", 2, 3, std::nullopt), R"(notifyNotification(1, "b", 2L, 3, null))");
    EXPECT_SENDS(core.AuthCertify("n", "c", {}), R"(certification("n", "c"))");
    EXPECT_SENDS(core.RequestPermission({"a", "b"}, {}), R"(requestPermissions("a#b"))");
    EXPECT_SENDS(core.ReportUserData("id", "{}", {}), R"(reportUserData("{}"))");
    EXPECT_SENDS(core.GetReportUserData("id", {}), "getReportUserData()");
    EXPECT_SENDS(core.gameSystemGetServerTime({}), "gameSystemServerTime()");
    // The order changes on the way: the three user texts come first here but last in the call,
    // behind the numbers, the account type (2 here, 12 in the next one) and the extra data.
    EXPECT_SENDS(core.gameSystemLogin("o", "n", "h", AccountType::QQ, 5, 6, 7, map, {}),
                 R"(gameSystemLogin("", "", "", 5, 6, 7, 2, {k:v}, "o", "n", "h"))");
    EXPECT_SENDS(core.gameSystemLogin("o", "n", "h", AccountType::Oppo, 5, 6, 7, "i", true, {}),
                 R"(gameSystemLogin("", "", "", 5, 6, 7, 12, "i", "o", "n", "h"))");
    EXPECT_SENDS(core.gameSystemQuery("id", {}), R"(gameSystemQuery("id", "", "", "", 0, 0, 0, 0, "", "", "", ""))");
    EXPECT_SENDS(core.gameSystemReport("id", 5, 6, 7, "i", {}), R"(gameSystemReport("id", 5, 6, 7, "i", "", ""))");
    // Expects an empty text: this operation sends no call.
    EXPECT_SENDS(core.gameSystemGiftPanel("id", {}), "");
    // The number becomes the text "4". Fields of the message that were not given are still
    // written, as empty texts, and the map goes under "extra".
    EXPECT_SENDS(core.PushSubscribe(4, {{"t"}, map}, {"9"}, {}),
                 R"(pushSubscribe("4", "{\"msg\":{\"title\":\"t\",\"subtitle\":\"\",\"body\":\"\",\"img\":\"\"},)"
                 R"(\"extra\":{\"k\":\"v\"}}", "{\"start_time\":\"9\"}"))");

    ADManager& ads = *ADManager::Instance();
    // Position and size are given for a layout of 540 by 960 and sent doubled, as fits a screen of
    // 1080 by 1920: 10 becomes 20 and 40 becomes 80. This form also lacks the final 1 that
    // OpenYsAd adds.
    EXPECT_SENDS(ads.OpenAd("a", 10.f, 20.f, 30.f, 40.f, 540.f, 960.f), R"(openYsAd("a", 20, 40, 60, 80))");
    EXPECT_SENDS(ads.OpenYsAd("a", 1, 2, 3, 4), R"(openYsAd("a", 1, 2, 3, 4, 1))");
    EXPECT_SENDS(ads.IsAdBeOpenInLevel("a", 2), R"(isAdBeOpenInLevel("a", 2))");
    EXPECT_SENDS(ads.IsAdTypeExist("t"), R"(isAdTypeExist("t"))");
    EXPECT_SENDS(ads.GetBannerHeight(), R"(getBannerHeight("banner"))");
    EXPECT_SENDS(ads.SetWakeAdFlag(true), "setHideAdFlag(true)");
    EXPECT_SENDS(ads.GetWakeAdFlag(), "getHideAdFlag()");

    TjManager& tj = *TjManager::Instance();
    EXPECT_SENDS(tj.TJPayAndBuy(1.5, "i", 2, 3, 4), R"(TJPayAndBuy(1.5D, "i", 2, 3D, 4))");
    EXPECT_SENDS(tj.TjPayOnAccount("t"), R"(TJChargeResult("t"))");
    EXPECT_SENDS(tj.TjPayCharge({"o", 1, 0}), R"(TJPayCharge("{"orderId":"o","payStatus":1,"isReplenish":0}"))");
    EXPECT_SENDS(tj.SetTjLevelId("3"), R"(setTjParameter("{"level_id":"3"}"))");
    // The text is already JSON and is inserted as it is, giving [1] without quotes, whereas the
    // level id above is written as a JSON string.
    EXPECT_SENDS(tj.SetTjActivityProgress("[1]"), R"(setTjParameter("{"activities":[1]}"))");
    EXPECT_SENDS(tj.SetTjArtifact({}), R"(setTrackArtifact("{}"))");
    // The quote and the line break must be escaped in the JSON, and the pairs keep the order in
    // which they were given: a sorted map would put "a" first.
    EXPECT_SENDS(tj.SetCommonParameter({{"z\"", "\n"}, {"a", "b"}}), R"(setCommonParameter("{"z\"":"\n","a":"b"}"))");

    ToolManager& tools = *ToolManager::Instance();
    EXPECT_SENDS(tools.ShockPhone(), "shockPhone()");
    EXPECT_SENDS(tools.ShockPhoneTime(40), "shockPhoneTime(40L)");
    EXPECT_SENDS(tools.SetKeyEnable(), "setKeyEnable()");
    EXPECT_SENDS(tools.ShowToast("t"), R"(showToast("t"))");
    EXPECT_SENDS(tools.ApplicationExit(), "applicationExit()");

    SocialManager& social = *SocialManager::Instance();
    EXPECT_SENDS(social.Login(LoginType::TYPE_WX, {}), "login(1)");
    EXPECT_SENDS(social.GetUserInfo(LoginType::TYPE_WX, {}), "getUserInfo(1)");
    EXPECT_SENDS(social.Share(map), "share({k:v})");
    EXPECT_SENDS(social.OpenWxCustomer("c", "u", {}), R"(openWxCustomer("c", "u"))");

    PayManager& pay = *PayManager::Instance();
    EXPECT_SENDS(pay.IsSupportExit(), "isSupportExit()");
    EXPECT_SENDS(pay.OpenExitGame(), "openExitGame()");
    EXPECT_SENDS(pay.IsMoreGameBtn(), "isMoreGameBtn()");
    EXPECT_SENDS(pay.OpenMoreGame(), "openMoreGame()");
    EXPECT_SENDS(pay.OpenMarket("p"), R"(openMarket("p"))");
    EXPECT_SENDS(pay.OpenAppraise(), "openAppraise()");
#undef EXPECT_SENDS

    // Gives the publisher's replies to the calls above time to arrive. Their callbacks were passed
    // empty, so this also covers replies that nobody waits for.
    world.Frames(2);
    EXPECT_FALSE(std::ranges::count(world.log, LogLevel::Error, &LogEntry::level)) << "A reply found no taker";
}

// Declared without a body, so that only function types, which the specialization below takes
// apart, can be used.
template <class Signature>
struct Blank;

/// Calls an operation with empty arguments.
template <class Result, class... Parameters>
struct Blank<Result(Parameters...)> {
    // Naming the full signature picks the right overload when an operation has several. References
    // and const are stripped from the parameter types because a reference cannot be made from
    // nothing; the temporaries live until the call returns.
    template <class Interface>
    static void Call(Interface& target, Result (Interface::*operation)(Parameters...)) {
        (target.*operation)(std::remove_cvref_t<Parameters>()...);
    }
};

TEST(BridgeCalls, EveryRowOfTheTablesIsOneThatThePublisherTakesAndAnswersInKind) {
    host::Host outside;
    test::TestWorld world(test::TestWorld::Assemble(), {.services = outside.Services()});
    // Done before the listener is attached, so a call sent while the manager is created would not
    // count as a row of the tables.
    CoreManager::Instance();
    std::vector<std::string> sent;
    outside.ListenToCalls([&](const host::BridgeCall& call) { sent.push_back(call.method); });
    std::vector<std::string> expected;
// Turns a table row into two steps: note the method name that should go out, then call the
// operation. The parameters column includes its parentheses, so Result and parameters side by side
// form a function type for Blank. Names are compared in row order; arguments are not.
#define CALL_ROW(Result, Name, method, parameters, ...) \
    expected.push_back(method), Blank<Result parameters>::Call(*target, &std::remove_cvref_t<decltype(*target)>::Name);
    {
        // The macro relies on a local variable called target, so each block declares its own for
        // the interface of its tables. The implementation is created by name and used directly,
        // without its manager.
        std::unique_ptr<CoreBase> target;
        SingletonInterfaceExtend::AssemblyCreate("Core", target);
#define SDK_CALL CALL_ROW
#include "platform/sdk/CoreForwards.def"
#define SDK_CALL CALL_ROW
#include "platform/sdk/CoreCalls.def"
    }
    {
        std::unique_ptr<ADBase> target;
        SingletonInterfaceExtend::AssemblyCreate("AD", target);
#define SDK_CALL CALL_ROW
#include "platform/sdk/ADCalls.def"
    }
    {
        std::unique_ptr<TjBase> target;
        SingletonInterfaceExtend::AssemblyCreate("Tj", target);
#define SDK_CALL CALL_ROW
#include "platform/sdk/TjForwards.def"
    }
#undef CALL_ROW
    // Comparing the whole lists catches a row that sends nothing, sends twice or uses another
    // name.
    EXPECT_EQ(sent, expected);
    world.Frames(2);
}

}  // namespace
}  // namespace game::Orvo

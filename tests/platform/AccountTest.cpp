/*
 * Tests OrvoManager and the SDK helpers with the test itself playing the publisher. Requests go
 * out as calls recorded in bridge, and the test answers by posting a text to the named manager
 * object, with '#' between its fields. Server time and posts travel over real HTTP to a loopback
 * server instead, so their callbacks are awaited in real time. The utilities at the end are plain
 * functions and need no game world.
 */
#include "platform/PlatformTest.h"
#include "platform/sdk/ToolManager.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using Orvo::ToolManager;
using testing::ElementsAre;

class Account : public test::PlatformTest {
protected:
    OrvoManager& Bridge() { return *OrvoManager::Instance(); }
    // Fields run operation, success, payload, as in "login#true#{...}". The replies of WeChatSays
    // are built the other way round: the user's JSON comes first and the flag last.
    void ServerSays(std::string text) { Reply("CoreManager", "ReportUserDataCallBack", std::move(text)); }
    void WeChatSays(std::string text) { Reply("SocialManager", "GetUserInfoCallBack", std::move(text)); }

    std::string outcome;
    // The result of the wait is ignored on purpose of the comparison that follows: after a timeout
    // this returns an empty text, which matches no expected outcome. Emptying the field readies it
    // for the next request.
    std::string AwaitOutcome() {
        test::AwaitInRealTime([&] { return world.Frames(), !outcome.empty(); });
        return std::exchange(outcome, "");
    }
};

TEST_F(Account, AGuestLogsInBindsWeChatAndLogsInWithItWithoutASecretInTheLog) {
    const std::string user = R"({"openid":"o","accesstoken":"SECRET","nickname":"n","headimgUrl":"h"}#true)";
    Start();
    int successes = 0;
    // The flag is ignored and each call is counted, so the 0 after the refused login shows that
    // the callback did not run at all, not even with false.
    const auto count = [&](bool, const std::string&) { ++successes; };

    Bridge().Login(count);
    ServerSays("login#false#");
    EXPECT_EQ(successes, 0);
    // Calls from the start and from the refused login are dropped here, so the list compared below
    // begins with the second login.
    bridge.calls.clear();

    Bridge().Login([&](bool) { ++successes; });
    // The login id comes as the number 41 here and as the text "42" later; both must end up as
    // text, since it goes into setAccountId and gameSystemBind that way.
    ServerSays(R"(login#true#{"token":"SECRET","body":{"player":{"loginId":41}}})");
    Bridge().BindWx(count);
    WeChatSays(user);
    ServerSays("bind#true#SECRET");
    // Once the account is bound, Login first asks for the user's details and sends gameSystemLogin
    // when they have arrived. The two replies therefore have to come in this order.
    Bridge().Login(count);
    WeChatSays(user);
    ServerSays(R"(login#true#{"body":{"player":{"loginId":"42"}}})");

    // The guest login, the binding and the second login count one each.
    EXPECT_EQ(successes, 3);
    EXPECT_EQ(Bridge().LoginId(), "42");
    EXPECT_FALSE(LoggedAnywhere("SECRET"));
    EXPECT_THAT(bridge.TakeCalls(),
                ElementsAre(R"(gameSystemLogin("", "", "", 0, 0, 0, 0, "", "", "", ""))", R"(setAccountId("41"))",
                            R"(TJCustomEvent("app_login_default"))", "wordFilterUpdate()", "getUserInfo(1)",
                            R"(gameSystemBind("41", "o", "", "h", "n", 1))", "getUserInfo(1)",
                            R"(gameSystemLogin("", "", "", 0, 0, 0, 1, "", "o", "n", "h"))",
                            R"(TJCustomEvent("app_login_default"))"));

    // A false flag and a true one without an "openid" are both refusals: the login stops after
    // getUserInfo and sends nothing to the server.
    for (const char* refusal : {R"({"openid":"o"}#false)", "{}#true"}) {
        Bridge().Login(count);
        WeChatSays(refusal);
        EXPECT_THAT(bridge.TakeCalls(), ElementsAre("getUserInfo(1)"));
    }
}

TEST_F(Account, TheGameConfigurationKeepsWhatItsSwitchLeavesOut) {
    services.device.settings["gameServerUrl"] = "home";
    Start();
    // The rows build on each other in one OrvoManager. In "x,,away" the x is no number and the
    // second field is empty, so 1 and 2 stay and only the address changes; "3,4," then keeps
    // "away".
    for (const auto& [values, expected] :
         {std::pair{"1,2", "1 2 home"}, {"x,,away", "1 2 away"}, {"3,4,", "3 4 away"}}) {
        bridge.answers["getConfigValue"] = std::string(values);
        Bridge().SDKConfigInit([&] {
            outcome = fmt::format("{} {} {}", Bridge().AuditState(), Bridge().OpenGM(), Bridge().GameServerIP());
        });
        Reply("CoreManager", "GetGameConfigCallBack", "0");
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(Account, NamesWithEmojiAreRecognised) {
    Start();
    for (std::string text : {"", "Chef 大厨 é"}) EXPECT_FALSE(Bridge().TryGetEmoji(text)) << text;
    // Besides the face and the scissors these are a private-use character, an unassigned one, and
    // three bytes that encode the surrogate U+D800, which is not valid UTF-8. Chinese and accented
    // letters above must pass.
    for (std::string text : {"a😀", "✂", "\uE000", "\u0378", "\xed\xa0\x80"}) EXPECT_TRUE(Bridge().TryGetEmoji(text));
}

TEST_F(Account, TheServerTimeIsDeliveredOrItsFailureIs) {
    test::LoopbackServer server({});
    services.device.settings["gameSystemUrl"] = server.Url("/system/");
    Start();
    // The server answers in milliseconds and the callback gets seconds with their fraction:
    // 1735732800500 becomes 1735732800.5. With status 503 even a numeric body is a failure.
    const std::pair<test::LoopbackServer::Answer, const char*> cases[] = {{{200, "1735732800500"}, "1735732800.5"},
                                                                          {{200, ""}, "failed"},
                                                                          {{200, "noon"}, "failed"},
                                                                          {{503, "1"}, "failed"}};
    for (const auto& [answer, expected] : cases) {
        server.SetAnswer(answer);
        // Both callbacks append, so a request that reported twice, or both ways, would show up in
        // the outcome.
        Bridge().GetServerTime([&](double time) { outcome += fmt::format("{}", time); }, [&] { outcome += "failed"; });
        EXPECT_EQ(AwaitOutcome(), expected);
    }
    EXPECT_EQ(server.Requests().front().target, "/system/getTime");
}

TEST_F(Account, APostSucceedsOnlyWithStatus200AndABody) {
    test::LoopbackServer server({});
    const auto post = [&](test::LoopbackServer::Answer answer, const std::string& path) {
        server.SetAnswer(std::move(answer));
        ToolManager::Instance()->HttpRequest(
            server.Url(path), "key=SECRET", [&](const std::string& body) { outcome += "ok " + body; },
            [&](const std::string& text) { outcome += "error " + text; });
        return AwaitOutcome();
    };
    // The error text depends on the case: a 200 without a body gives an empty one, 202 passes its
    // body on, and 404 gives the status in place of its body.
    EXPECT_EQ(post({200, "SECRET"}, "/save?token=SECRET"), "ok SECRET");
    EXPECT_EQ(post({200, ""}, "/postLittleGameData"), "error ");
    EXPECT_EQ(post({202, "later"}, "/save"), "error later");
    EXPECT_EQ(post({404, "gone"}, "/save"), "error HTTP 404");

    auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).body, "key=SECRET");
    EXPECT_EQ(requests.at(0).headers["Content-Type"], "application/x-www-form-urlencoded");
    // The content type follows the address: the post to /postLittleGameData goes out as a byte
    // stream, the one to /save as a form.
    EXPECT_EQ(requests.at(1).headers["Content-Type"], "application/octet-stream");
    EXPECT_FALSE(LoggedAnywhere("SECRET"));
}

TEST(SdkUtilities, MatchTheirStandardsAndRefuseDamagedInput) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Lengths 0, 1, 2 and 6 cover the empty text and each padding: one byte left over gives "==",
    // two give "=", none gives no padding.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::Base64Encode(plain), text);
        EXPECT_EQ(Crypto::Base64Decode(text), plain);
    }
    // In turn: padding left out, a character outside the alphabet, padding without data, and data
    // after padding.
    for (const char* text : {"Zg", "Z!==", "====", "Zg==Zg=="}) EXPECT_THROW(Crypto::Base64Decode(text), Error) << text;

    const Crypto::Bytes zeros(16);
    const Crypto::Bytes encrypted = Crypto::AesEncrypt(zeros, zeros, zeros);
    EXPECT_THAT(std::vector(encrypted.begin(), encrypted.begin() + 4), ElementsAre(0x66, 0xe9, 0x4b, 0xd4));
    EXPECT_EQ(Crypto::AesDecrypt(encrypted, zeros, zeros), zeros);
    // AES works in blocks of 16 bytes, so 17 bytes cannot be a whole ciphertext, and 5 bytes are
    // neither a key nor an IV.
    EXPECT_THROW(Crypto::AesDecrypt(Crypto::Bytes(17), zeros, zeros), Error);
    EXPECT_THROW(Crypto::AesEncrypt(zeros, Crypto::Bytes(5), zeros), Error);
    EXPECT_EQ(ToolManager::StreamResponseString("tag", ToolManager::StreamRequestByte("大厨", "tag")), "大厨");

    // '&', '=' and '%' have a meaning in the joined text, so the round trip works only if they are
    // escaped. The signature is taken over the escaped pairs in key order: "a" comes first
    // although it is listed second.
    const TextMap map{{"b&", "=%"}, {"a", "大"}};
    EXPECT_EQ(ToolManager::StringToDic(ToolManager::DicToString(map)), map);
    EXPECT_EQ(ToolManager::GenSign("key", map), Crypto::HmacSha256Hex("key", "a=%E5%A4%A7&b%26=%3D%25"));
    EXPECT_THAT(ToolManager::GetRandomString(40), testing::MatchesRegex("[A-Za-z0-9]{40}"));
}

}  // namespace
}  // namespace game

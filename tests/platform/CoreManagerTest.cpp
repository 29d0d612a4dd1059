/*
 * Checks how CoreManager matches replies from the publisher's side with the callbacks that wait
 * for them, how it parses what the bridge returns, and how TimerTask counts seconds. A test hands
 * a Note callback to a request, posts a reply through Answer, and compares the text that the
 * callback left in the shared string heard. Heard empties that string, so an expectation covers
 * just what came since the last look. Replies are text fields joined by '#', JSON or XML, and a
 * malformed one surfaces as an exception that Answer turns into "refused".
 */
#include "platform/PlatformTest.h"
#include "platform/sdk/CoreManager.h"
#include "platform/sdk/TimerTask.h"

namespace game::Orvo {
namespace {

using testing::ElementsAre;

class SdkCore : public test::PlatformTest {
protected:
    CoreManager& core = *CoreManager::Instance();

    /// A callback for any request, which notes its name and the arguments that are numbers or texts.
    auto Note(const std::string& name) {
        // The callback writes to this fixture, so it must not run after the test has ended. The
        // name comes first, then each shown argument after a space, then a semicolon: first, true
        // and "a#b" give "first true a#b;".
        return [this, name](const auto&... args) {
            heard += name;
            ((heard += Shown(args)), ...);
            heard += ';';
        };
    }
    std::string Heard() { return std::exchange(heard, ""); }
    std::string Answer(std::string method, std::string text) {
        Reply("CoreManager", std::move(method), std::move(text));
        // The exceptions are taken on both paths, so a refusal does not leak into the next Answer.
        // A callback that ran in spite of a refusal would show up after the word "refused".
        return world.TakeExceptions().empty() ? Heard() : "refused" + Heard();
    }

private:
    template <class T>
    static std::string Shown([[maybe_unused]] const T& value) {
        // bool counts as arithmetic and prints as true or false. Other types add nothing, not even
        // the space, so an empty string still leaves a trace: "second false ;".
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) return fmt::format(" {}", value);
        return "";
    }

    std::string heard;
};

TEST_F(SdkCore, QueuedRequestsAreAnsweredOldestFirstForEachAction) {
    core.gameSystemQuery("id", Note("first"));
    core.GetMailConfig("id", Note("mail"));
    core.gameSystemQuery("id", Note("second"));
    // Two fields are too few, and the refused reply must not use up the request: the next good
    // reply still goes to "first", not to "second". The text after the second '#' is passed on
    // whole, as a#b.
    EXPECT_EQ(Answer("ReportUserDataCallBack", "login#true"), "refused");
    EXPECT_EQ(Answer("ReportUserDataCallBack", "login#yes#a#b"), "first true a#b;");
    EXPECT_EQ(Answer("ReportUserDataCallBack", "login#false#"), "second false ;");
    // Both login requests are answered by now. A further reply is logged and dropped without an
    // exception, and the waiting mail request does not get it.
    EXPECT_EQ(Answer("ReportUserDataCallBack", "login#true#{}"), "");
    EXPECT_TRUE(world.Logged("No request waits for the reply login"));

    core.openSurveyH5("w", Note("page"));
    core.openQuestionH5("w", Note("page"));
    core.getVerForNet(Note("download"));
    core.getVerForNet(Note("download"));
    EXPECT_EQ(Answer("GetSurveyDataCallBack", "close#1"), "page true 1;");
    EXPECT_EQ(Answer("GetQuestionDataCallBack", "close#0"), "page false 0;");
    // The flag depends on the '#' after the 1: plain "1" gives false and "1#" gives true, while
    // the callback gets the text unchanged.
    EXPECT_EQ(Answer("GetQuestionDataCallBack", "downComplete#1"), "download false 1;");
    EXPECT_EQ(Answer("GetQuestionDataCallBack", "downComplete#1#"), "download true 1#;");
}

TEST_F(SdkCore, ASlotIsEmptiedBeforeItsCallbackRunsAndSurvivesAMalformedReply) {
    core.InitGameConfig(1, Note("replaced"));
    // The first callback is replaced and is not heard. The second one fills the slot again from
    // inside its own call, which works only because the slot was emptied beforehand; emptying it
    // afterwards would lose "again".
    core.InitGameConfig(1, [this](bool) { core.InitGameConfig(1, Note("again")); });
    EXPECT_EQ(Answer("GetGameConfigCallBack", ""), "");
    EXPECT_EQ(Answer("GetGameConfigCallBack", "0"), "again true;");
    EXPECT_EQ(Answer("GetGameConfigCallBack", "0"), "");

    core.AuthCertify("n", "c", Note("auth"));
    // The last field has to be a number. The refusal leaves the callback waiting, so the corrected
    // reply still reaches it.
    EXPECT_EQ(Answer("AuthCertifyCallBack", "1#ok#adult"), "refused");
    EXPECT_EQ(Answer("AuthCertifyCallBack", "1#ok#18"), "auth 1 1#ok#18 18;");

    core.RequestPermission({"camera"}, Note("permission"));
    // A blank reply neither answers the permission request nor counts as an error; the callback is
    // still there for the list that follows.
    EXPECT_EQ(Answer("RequestPermissionsCallBack", " "), "");
    EXPECT_EQ(Answer("RequestPermissionsCallBack", R"({"list":[{"permission":"camera"}]})"), "permission false;");

    core.PushCancel(1, Note("cancel"));
    // Unlike InitGameConfig, a second PushCancel throws while the first one waits. Once the reply
    // has come, the next request is accepted, even with an empty callback.
    EXPECT_THROW(core.PushCancel(2, Note("second")), engine::Error);
    EXPECT_EQ(Answer("PushCallBack", "cancel#0#done#now"), "cancel 0 done#now;");
    EXPECT_NO_THROW(core.PushCancel(2, {}));

    Answer("GetSceneNameCallBack", "");
    EXPECT_THAT(bridge.CallsOf("setSceneName"), ElementsAre(R"(setSceneName("Test"))"));
}

TEST_F(SdkCore, OneAccountReplyEndsBothRequests) {
    // An empty reply fails both requests, with level -1; a number answers the level alone, and an
    // object the info alone. The empty reply that ends each round is heard by nobody, so the
    // request that was passed over is no longer waiting either.
    const std::pair<const char*, const char*> cases[] = {
        {"", "level false -1;info false;"}, {"7", "level true 7;"}, {"{}", "info true;"}};
    for (const auto& [text, expected] : cases) {
        core.GetAccountLevel(Note("level"));
        core.GetAccountInfo(Note("info"));
        EXPECT_EQ(Answer("AccountLevelCallBack", "}{"), "refused");
        EXPECT_EQ(Answer("AccountLevelCallBack", text), expected);
        EXPECT_EQ(Answer("AccountLevelCallBack", ""), "");
    }
}

TEST_F(SdkCore, ReadsLaunchOptionsUpdatesAndTheChannelsConfiguration) {
    const auto answer = [&](const char* method, std::string text) { bridge.answers[method] = std::move(text); };
    EXPECT_TRUE(core.GetLaunchOption().empty());
    answer("getLaunchOption", R"({"from":"push","at":"12:30"})");
    // Pairs are cut at colons and just the first two pieces are kept, so "12:30" arrives as "12".
    EXPECT_EQ(core.GetLaunchOption(), (TextMap{{"from", "push"}, {"at", "12"}}));
    for (const char* malformed : {R"({"from"})", "{a:1,a:2}", R"(""""")"}) {
        answer("getLaunchOption", malformed);
        EXPECT_THROW(core.GetLaunchOption(), engine::Error) << malformed;
    }

    for (const auto& [flag, version, possible] :
         {std::tuple{"2", "1.1", true}, {"1", " ", false}, {"3", "1.1", false}}) {
        answer("getUpdateInfo", fmt::format(R"({{"flag":"{}","version":"{}","downurl":"u"}})", flag, version));
        EXPECT_EQ(core.GetUpdateInfo().CanUpdate(), possible) << flag;
    }

    // The fixture's channel is xiaomi, so b under vivo is not found. The first xiaomi element is
    // empty and is passed over, and the text of a is joined across its child: 1, & and 2.
    answer("getAssetsFileData", "<root><vivo><b>no</b></vivo><xiaomi/><xiaomi><a>1<i>&amp;</i>2</a></xiaomi></root>");
    EXPECT_EQ(core.getGameConfigXmlByKey("a"), "1&2");
    EXPECT_EQ(core.getGameConfigXmlByKey("b"), "");
    answer("getAssetsFileData", "<root>");
    EXPECT_THROW(core.getGameConfigXmlByKey("a"), engine::Error);
}

TEST_F(SdkCore, TimerTasksBeatOnceASecondNewestFirst) {
    world.frameSeconds = 0.25;
    const auto paused = std::make_shared<Task>(1, Note("paused"), "paused", 1);
    paused->Pause();
    TimerTask::AddTask(paused);
    TimerTask::AddTask(2, Note("twice"), "twice", 2);
    TimerTask::AddTask(3, Note("forever"), "loop", Task::Forever);
    TimerTask::AddTask(1, Note("removed"), "loop", Task::Forever);
    // Added last, this runs first in second 1, before "removed" can beat. It takes out just the
    // newest task with the target "loop", so "forever" lives on.
    TimerTask::AddTask(
        1, [](int) { TimerTask::RemoveTaskByTarget("loop"); }, "remover", 1);

    world.Wait(5.5);
    EXPECT_EQ(Heard(), "twice 1;forever -1;twice 0;");
    // "twice" made its last call at second 4 but is still found at 5.5; it is gone once the beat
    // of second 6 has passed.
    EXPECT_TRUE(TimerTask::HaveTargetTask("twice"));
    paused->Resume();
    world.Wait(1);
    EXPECT_EQ(Heard(), "forever -1;paused 0;");
    EXPECT_FALSE(TimerTask::HaveTargetTask("twice"));
}

}  // namespace
}  // namespace game::Orvo

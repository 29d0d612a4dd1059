/*
 * Tests the host that stands in for the phone platform: tuning downloads, publisher calls,
 * advertisements, notifications and the files it keeps. Launch builds a Host over a temporary data
 * folder and then a game world on that host's services. Launching again within a test acts as a
 * restart, because the folder and the recording desktop stay. Downloads come from a local server
 * and finish in real time, while advertisements and notifications follow the simulated clock.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Application.h"
#include "host/Host.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using namespace engine;
using namespace std::string_literals;
using namespace testing;
using engine::Ref;
using test::LoopbackServer;
namespace fs = std::filesystem;

// Records addresses and notification titles in one list, in order of arrival, instead of showing
// them.
struct WatchedDesktop final : Desktop {
    std::vector<std::string> shown;

    void OpenUrl(const std::string& url) override { shown.push_back(url); }
    void Show(const Notification& notification) override { shown.push_back(notification.title); }
};

struct Inbox final : Component {
    std::vector<std::string> messages;

    bool OnMessage(std::string_view method, const std::string& text) override {
        messages.push_back(fmt::format("{} {}", method, text));
        return true;
    }
};

class HostedGame : public Test {
protected:
    // The old world goes first because it uses the services of the old host, which emplace then
    // replaces.
    void Launch(std::string_view json = "{}") {
        world.reset();
        Settings settings;
        settings.Merge(json, "test");
        outside.emplace(settings, folder.Path(), &desktop);
        world.emplace(test::TestWorld::Assemble(), EngineOptions{.services = outside->Services()});
    }
    // These values are the fallback the tests recognise: 10 and 20 mean that nothing was
    // downloaded. The address goes into the JSON unescaped, so it must not contain quotes.
    void LaunchWithTuningFrom(const std::string& url) {
        Launch(fmt::format(R"({{"tuning": {{"I_NIGHT": 10, "I_DAY": 20}}, "tuningUrl": "{}"}})", url));
    }
    // Frames have to run while waiting, so the world is stepped on each poll until no fetch is
    // pending.
    bool FinishFetch() {
        return test::AwaitInRealTime([this] {
            world->Frames();
            return !outside->IsFetchingTuning();
        });
    }
    // A result of -1 means the key is missing, since no test configures that value.
    static int Tuned(std::string_view key) { return Services::GetTuning().GetOrCreate(key, -1); }
    static BridgeValue Call(std::string_view method, const BridgeArguments& arguments = {}) {
        return Services::GetBridge().CallStatic("com.sornet.game.AndroidBridge", method, arguments);
    }

    // The order matters at destruction: the world goes before the host it uses, and the host
    // before the desktop it points to.
    test::TempFolder folder;
    WatchedDesktop desktop;
    std::optional<Host> outside;
    std::optional<test::TestWorld> world;
};

TEST_F(HostedGame, TuningIsThereAtOnceAndTheServersAnswerIsAnnouncedLater) {
    const LoopbackServer server({.body = R"({"I_NIGHT": 90})"});
    LaunchWithTuningFrom(server.Url());
    std::vector<int> announced;
    Services::GetTuning().SubscribeInitialized([&] { announced.push_back(Tuned("I_NIGHT")); });

    ASSERT_TRUE(FinishFetch());
    // The listener first hears the settings' 10 and then the server's 90. I_DAY is not in the
    // answer and keeps its 20.
    EXPECT_THAT(announced, ElementsAre(10, 90));
    EXPECT_EQ(Tuned("I_DAY"), 20);
}

TEST_F(HostedGame, TheLastGoodTuningOutlastsEveryBadAnswer) {
    LoopbackServer server({.body = R"({"I_NIGHT": 90})"});
    LaunchWithTuningFrom(server.Url());
    ASSERT_TRUE(FinishFetch());

    // In turn: no content, bytes that are not valid text, extremely deep nesting, one entry of the
    // wrong kind beside a good one, and a server error with a good body. The fourth must be
    // refused as a whole, or I_NIGHT would become 1.
    for (const LoopbackServer::Answer& bad : std::vector<LoopbackServer::Answer>{
             {.body = ""},
             {.body = "<html>\xFF"},
             {.body = std::string(100'000, '[') + std::string(100'000, ']')},
             {.body = R"({"I_NIGHT": 1, "I_WAIT": "long"})"},
             {.status = 500, .body = R"({"I_NIGHT": 1})"},
         }) {
        server.SetAnswer(bad);
        LaunchWithTuningFrom(server.Url());
        ASSERT_TRUE(FinishFetch());
        EXPECT_EQ(Tuned("I_NIGHT"), 90);
        EXPECT_TRUE(world->Logged("tuning server"));
    }

    LaunchWithTuningFrom(LoopbackServer::AbsentUrl());
    ASSERT_TRUE(FinishFetch());
    EXPECT_EQ(Tuned("I_NIGHT"), 90);

    // The answer takes far longer than the test, so the game must keep running on the saved tuning
    // while the request is pending.
    server.SetAnswer({.body = R"({"I_NIGHT": 1})", .delaySeconds = 60});
    LaunchWithTuningFrom(server.Url());
    world->Wait(5);
    EXPECT_TRUE(outside->IsFetchingTuning());
    EXPECT_EQ(Tuned("I_NIGHT"), 90);

    // Without an address the saved download is not used either, and the settings' own 10 applies.
    LaunchWithTuningFrom("");
    EXPECT_EQ(Tuned("I_NIGHT"), 10);
}

TEST_F(HostedGame, ThePublisherTakesOnlyKnownMethodsWithTheRightKinds) {
    Launch(R"({"publisher": {"notReady": ["skin_mfzs"]}})");
    EXPECT_EQ(Call("getConfigSorplayValue", {"jg"s}), BridgeValue("600"s));
    EXPECT_EQ(Call("isAdReady", {"coin_mfzs"s}), BridgeValue(true));
    EXPECT_EQ(Call("isAdReady", {"skin_mfzs"s}), BridgeValue(false));
    EXPECT_EQ(Call("isAdReady", {""s}), BridgeValue(false));
    EXPECT_NO_THROW(Call("TJCustomEvent", {"id"s, BridgeValue()}));

    // Three kinds of refusal: a method that is not known, a missing argument and an argument of
    // the wrong kind.
    EXPECT_THROW(Call("GetChannel"), Error);
    EXPECT_THROW(Call("openAd"), Error);
    EXPECT_THROW(Call("shockPhoneTime", {100}), Error);

    Call("applicationExit");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(HostedGame, OnlyARewardedAdvertisementIsAnsweredAsTheSettingsSay) {
    Launch(R"({"publisher": {"videoSeconds": 2}})");
    const Ref<Inbox> inbox = Spawn("ADManager")->Add<Inbox>();
    Call("openAd", {"banner"s});
    Call("openAd", {"coin_mfzs"s});
    // The reply is settled when the advertisement opens: all three are open before any time
    // passes, yet each follows the settings of its own moment and not the final none.
    outside->MergeSettings(R"({"publisher": {"videoReply": "failure"}})");
    Call("openAd", {"skin_mfzs"s});
    outside->MergeSettings(R"({"publisher": {"videoReply": "none"}})");
    Call("openAd", {"box_mfzs"s});

    world->Wait(1.9);
    EXPECT_THAT(inbox->messages, IsEmpty());
    world->Wait(10);
    // Neither the banner nor the advertisement opened under none sends a message; adResult is 0
    // for success and 1 for failure.
    EXPECT_THAT(inbox->messages, ElementsAre(R"(VideoCallBack {"adName":"coin_mfzs","adResult":0})",
                                             R"(VideoCallBack {"adName":"skin_mfzs","adResult":1})"));
}

TEST_F(HostedGame, ANotificationShowsOnlyWhenItFallsDueInTheBackground) {
    Launch();
    Notifications& notifications = Services::GetNotifications();
    notifications.ScheduleAfter({1, "while playing"}, 1, false);
    notifications.ScheduleAfter({2, "replaced"}, 10, false);
    // The same identifier replaces the earlier entry, so only the one due after 20 s remains.
    notifications.ScheduleAfter({2, "come back"}, 20, false);
    notifications.ScheduleAfter({3, "cancelled"}, 10, false);
    notifications.CancelScheduled(3);
    notifications.ScheduleAfter({4, "again"}, 25, true);
    // The first notification falls due here, with the game in front, and is dropped rather than
    // kept for later.
    world->Wait(2);

    // Advances the clock without running frames, as when the game is in the background. With the
    // two seconds above, 62 s pass, so the repeating one shows at 25 and 50 s but not at 75.
    for (int second = 0; second < 60; ++second) {
        world->clock.Advance(1);
        outside->PollInBackground();
    }
    EXPECT_THAT(desktop.shown, ElementsAre("come back", "again", "again"));
}

TEST_F(HostedGame, TheDeviceKeepsItsIdentifierAndOpensOnlyWebAddresses) {
    Launch();
    const std::string identifier = Services::GetDevice().UniqueIdentifier();
    Launch();
    EXPECT_EQ(Services::GetDevice().UniqueIdentifier(), identifier);

    // The empty address and the file address are ignored without an error.
    for (const char* url : {"", "file:///bin/sh", "https://example.org/"}) Services::GetDevice().OpenUrl(url);
    EXPECT_THAT(desktop.shown, ElementsAre("https://example.org/"));
}

TEST_F(HostedGame, WritesNoFileThroughALinkPlantedInTheDataFolder) {
    const test::TempFolder outsideFolder;
    const fs::path victim = outsideFolder.Path() / "victim";
    std::ofstream(victim) << "mine";
    const char* const written[]{"tuning.json", "device-id"};
    // The host writes under a .partial name before the final one, so a link there would lead the
    // write into the victim file.
    for (const char* name : written) fs::create_symlink(victim, folder.Path() / (name + ".partial"s));

    const LoopbackServer server({.body = R"({"I_NIGHT": 90})"});
    LaunchWithTuningFrom(server.Url());
    ASSERT_TRUE(FinishFetch());
    const std::string identifier = Services::GetDevice().UniqueIdentifier();

    std::string kept;
    std::getline(std::ifstream(victim), kept);
    EXPECT_EQ(kept, "mine");
    for (const char* name : written) {
        // Looks at the entry itself; a check that follows links would also accept a link to a
        // regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / name))) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / (name + ".partial"s)))) << name;
    }
    // With no server to ask, 90 can only come from the saved file, which shows that the data was
    // really written.
    LaunchWithTuningFrom(LoopbackServer::AbsentUrl());
    ASSERT_TRUE(FinishFetch());
    EXPECT_EQ(Tuned("I_NIGHT"), 90);
    EXPECT_EQ(Services::GetDevice().UniqueIdentifier(), identifier);
}

TEST_F(HostedGame, ReadsNoPipeOrDeviceFromTheDataFolder) {
    // Opening a pipe for reading can block until a writer appears, and /dev/zero never ends, so a
    // plain read of either could hang the launch.
    const std::function<void(const fs::path&)> plants[]{
        [](const fs::path& file) { mkfifo(file.c_str(), S_IRWXU); },
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
    };
    for (const auto& plant : plants) {
        for (const char* name : {"tuning.json", "device-id"}) plant(folder.Path() / name);
        LaunchWithTuningFrom(LoopbackServer::AbsentUrl());
        world->Frames();
        // The unreadable file counts as absent: tuning falls back to the settings and the device
        // still gets an identifier of 16 characters.
        EXPECT_EQ(Tuned("I_NIGHT"), 10);
        EXPECT_EQ(Services::GetDevice().UniqueIdentifier().size(), 16);
        for (const char* name : {"tuning.json", "device-id"}) {
            EXPECT_TRUE(world->Logged((folder.Path() / name).string() + " cannot be read")) << name;
            // Clears the name for the next plant; for a link this removes the link and not its
            // target.
            fs::remove(folder.Path() / name);
        }
    }
}

}  // namespace
}  // namespace host

/*
 * Drives the framework's host object, event manager and file log through a simulated world whose
 * clock the tests move by hand. Each test gets its own temporary folder and a world started with
 * the same hooks. Exceptions are thrown inside calls run by the host, and the day files under
 * NX_log are then read back to see what was written. Pruning and failure reports depend on earlier
 * writes of the same run, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/Application.h"
#include "framework/NX_EventMgr.h"
#include "framework/NX_FileLog.h"
#include "framework/NX_IOTool.h"
#include "framework/NX_SkipSplashLogo.h"
#include "framework/Nx_Main.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace game::Nerox {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Launched at noon on 1 January 2025.
class Framework : public testing::Test {
protected:
    // Declared first because logs and world are initialised from its path; it also outlives the
    // world, which is destroyed before it.
    test::TempFolder folder;
    const fs::path logs = folder.Path() / "NX_log";
    test::TestWorld world{
        GameDefinition{.scenes = {{0, {"Test", [](Ref<Object>) {}}}},
                       .beforeSplashHooks = {NX_SkipSplashLogo::BeforeSplashScreen},
                       .startUpHooks = {NX_FileLog::CheckInitListener, Nx_Main::NeroxMainInit, Nx_Main::NeroxMainInit}},
        {.dataFolder = folder.Path()}};

    // A zero delay runs the action inside StartCoroutine, so the exception can be collected
    // without running a frame.
    void Throw(const std::string& text) {
        Nx_Main::instance->StartCoroutine([text] { throw Error(text); }, 0, true);
        EXPECT_THAT(world.TakeExceptions(), ElementsAre(text));
    }
    std::string LogOf(const std::string& day) const {
        std::ifstream file(logs / (day + ".txt"));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::set<std::string> Days() const {
        std::set<std::string> days;
        for (const fs::path& file : fs::directory_iterator(logs)) days.insert(file.stem());
        return days;
    }
    // Keep count below 10: the 0 before the day is literal, so day 10 would become 010.
    void WriteDays(const char* month, int count) const {
        for (int day = 1; day <= count; ++day) NX_IOTool::WriteInFile(logs / fmt::format("{}-0{}.txt", month, day), "");
    }
};

TEST_F(Framework, StopsTheSplashHasOneHostAndAnnouncesTheQuit) {
    EXPECT_TRUE(test::AwaitInRealTime([] { return !Application::SplashShowing(); }));
    // NeroxMainInit is hooked twice at start-up, so a second run must not add another host.
    EXPECT_EQ(Scenes::FindAll<Nx_Main>(Hidden::Include).size(), 1u);

    int quits = 0;
    NX_EventMgr::Add<NxGamePreQuit>({}, [&](NxGamePreQuit message) { quits += !message.Succ; });
    world.Engine().Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(fs::exists(logs));
}

TEST_F(Framework, DelayedCallsFollowTheirClockAndOutliveScenes) {
    std::string calls;
    Nx_Main& host = *Nx_Main::instance;
    // Game time now stands still, so only calls whose last argument is true can fall due.
    Time::SetScale(0);
    host.StartCoroutine([&] { calls += "game "; }, 0.1f, false);
    host.StartCoroutine([&] { calls += "real "; }, 0.5f, true);
    host.TryStopCoroutine(host.StartCoroutine([&] { calls += "stopped "; }, 0.1f, true));
    host.StartCoroutine([&] { calls += "now "; }, 0, true);
    EXPECT_EQ(calls, "now ");

    Scenes::Load(0);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s passes it, after the scene has been
    // reloaded.
    world.Wait(0.45);
    EXPECT_EQ(calls, "now ");
    world.Wait(0.1);
    EXPECT_EQ(calls, "now real ");
    Time::SetScale(1);
    world.Wait(0.2);
    EXPECT_EQ(calls, "now real game ");
}

TEST_F(Framework, AnExceptionLandsInTheFileOfItsLocalDayWithItsStack) {
    // Noon plus 11:59:59 gives 23:59:59 local time, so the two-second wait below crosses into 2
    // January.
    world.clock.utcOffsetSeconds = 12 * 3600 - 1;
    Log::Error("routine");
    Log::Warning("[NX_FileLog] only a warning");
    Throw("before midnight");
    world.Wait(2);
    Throw("after midnight");

    // Starting with the exception shows that neither the routine error nor the tagged warning
    // reached the file before it.
    EXPECT_THAT(LogOf("2025-01-01"), testing::StartsWith("\nbefore midnight\n"));
    EXPECT_THAT(LogOf("2025-01-01"), testing::HasSubstr("Nx_Main::StartCoroutine"));
    EXPECT_THAT(LogOf("2025-01-02"), testing::StartsWith("\nafter midnight\n"));
}

TEST_F(Framework, TaggedLinesAreWrittenAtOnceOrJoinedInTheNextFrame) {
    NX_FileLog::LogError("x");
    for (const char* text : {"a", "b", "a", "a"}) NX_FileLog::LogErrorLater(text);
    EXPECT_EQ(LogOf("2025-01-01"), "[NX_FileLog][12:00:00] x\n");
    world.Frames(3);
    EXPECT_EQ(LogOf("2025-01-01"), "[NX_FileLog][12:00:00] x\n[NX_FileLog][12:00:00] a\n[NX_FileLog][12:00:00] b\n");

    void (*const listener)(NxSyncTime) = [](NxSyncTime) {};
    // Both rounds pass the same function pointer, so the second is a repeated registration, which
    // is logged as an error.
    for (int i = 0; i < 2; ++i) NX_EventMgr::Add<NxSyncTime>({}, listener);
    world.Frames();
    EXPECT_THAT(LogOf("2025-01-01"), testing::HasSubstr("试图多次注册事件"));
}

TEST_F(Framework, TheFirstWriteOfARunPrunesToTheFiveNewestDays) {
    // The first write cuts these seven days to 03 through 07; the second write adds a day without
    // pruning again.
    WriteDays("2024-12", 7);
    Throw("first");
    world.clock.Advance(86400);
    Throw("second");
    EXPECT_THAT(Days(), ElementsAre("2024-12-03", "2024-12-04", "2024-12-05", "2024-12-06", "2024-12-07", "2025-01-01",
                                    "2025-01-02"));
}

TEST_F(Framework, PruningSparesTodayAndGetsPastWhatItCannotDelete) {
    // These days lie after the simulated today, so today's file is older than the five newest and
    // must be kept for another reason.
    WriteDays("2025-02", 6);
    NX_IOTool::WriteInFile(logs / "2025-01-01.txt", "earlier");
    // A folder with content takes the place of an old day file, so a plain delete of it fails.
    NX_IOTool::WriteInFile(logs / "2024-01-01.txt" / "stuck", "");
    Throw("later");
    EXPECT_THAT(LogOf("2025-01-01"), testing::StartsWith("earlier\nlater\n"));
    EXPECT_FALSE(Days().contains("2025-02-01"));
    EXPECT_TRUE(Days().contains("2025-02-02"));
}

TEST_F(Framework, ALogThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    NX_IOTool::WriteInFile(logs, "a file where the folder should be");
    Throw("first");
    Throw("second");
    EXPECT_EQ(std::ranges::count(world.log, LogLevel::Problem, &LogEntry::level), 1);

    // With the obstacle gone, the next write creates the folder, so earlier failures do not switch
    // logging off.
    fs::remove(logs);
    Throw("third");
    EXPECT_THAT(LogOf("2025-01-01"), testing::StartsWith("\nthird\n"));
}

}  // namespace
}  // namespace game::Nerox

/*
 * Checks the time keeper's midnight and interval messages, and then the delayed call, the
 * quit-time notes and the stopwatch. The fixture records each announced midnight while a test
 * shifts the keeper, moves the device clock or changes the server's answer. Offsets and the first
 * server answer have to be set before Start, which uses them at once. Expected counts follow from
 * the simulated seconds that pass, so changing a wait changes them too.
 */
#include <gmock/gmock.h>

#include "framework/NX_DelayHander.h"
#include "framework/NX_EventMgr.h"
#include "framework/NX_NoteInfo.h"
#include "framework/NX_TimeAnaly.h"
#include "framework/NX_TimeMgr.h"
#include "support/TestWorld.h"

namespace game::Nerox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double Day = NX_TimeMgr::ONE_DAY_SECONDS;
/// 15 March 2025 begins.
constexpr CalendarTime Midnight = 1'741'996'800;

class TimeKeeper : public testing::Test {
protected:
    test::TestWorld world;
    Ref<NX_TimeMgr> keeper;
    std::vector<CalendarTime> crossings;
    // Read through a callback on each query: true takes the device's time, false asks the server.
    bool local = true;
    /// Without one the server fails.
    std::optional<CalendarTime> serverTime;
    int requests = 0;

    // Takes local time and subtracts the offset to set the wall clock. The listener is registered
    // before Init so that no early crossing is missed.
    void Start(CalendarTime deviceTime) {
        Nx_Main::NeroxMainInit();
        world.clock.SetWallSeconds(deviceTime - world.clock.utcOffsetSeconds);
        NX_EventMgr::Add<NxCrossDay>({}, [this](NxCrossDay day) { crossings.push_back(day.DateTime); });
        keeper = Spawn("Keeper")->Add<NX_TimeMgr>();
        NX_TimeMgr::Init([this] { return local; },
                         [this](auto success, auto failure) {
                             // Counts failed requests too, and answers before the request returns.
                             // Since serverTime is read here, a test can switch between success
                             // and failure midway.
                             ++requests;
                             serverTime ? success(*serverTime) : failure();
                         });
    }

    template <class Message>
    void Count(int& count) {
        // The counter is captured by reference and must stay alive for as long as messages can
        // arrive.
        NX_EventMgr::Add<Message>({}, [&count](Message) { ++count; });
    }
};

TEST_F(TimeKeeper, AnnouncesLocalMidnightOnceAndIgnoresTheDeviceClockUntilReset) {
    world.clock.utcOffsetSeconds = 8 * 3600;
    int seconds = 0, minuteLoops = 0, minutes = 0, hours = 0;
    Count<NxSecLoop>(seconds);
    Count<NxMinLoop>(minuteLoops);
    Count<NxMinuteChange>(minutes);
    Count<NxHourChange>(hours);
    Start(Midnight - 2.5);
    // The keeper counts on from its own start, so moving the device clock back 100 days has no
    // effect until GmResetTime.
    world.clock.SetWallSeconds(Midnight - 100 * Day);
    world.Wait(65.5);

    EXPECT_THAT(crossings, ElementsAre(Midnight));
    // The wait ends 63 s after midnight. The minute changes at 00:00 and 00:01, the hour once,
    // while the minute loop fires once, 60 s after the start.
    EXPECT_EQ(std::tuple(seconds, minuteLoops, minutes, hours), std::tuple(65, 1, 2, 1));
    EXPECT_NEAR(keeper->RemainNextDay(), Day - 63, 0.1);
    EXPECT_EQ(keeper->TodayStartTime(), Midnight);
    EXPECT_EQ(keeper->GetMonthlyStart(), Midnight - 14 * Day);
    EXPECT_TRUE(world.Logged("跨天 =》 03/15/2025 00:00:00"));

    keeper->GmResetTime();
    EXPECT_EQ(keeper->TodayStartTime(), Midnight - 100 * Day);
}

TEST_F(TimeKeeper, AShiftAnnouncesEveryMidnightThatItPasses) {
    Start(Midnight - 10);
    // From 10 s before midnight, 3.2 days reach into the fourth new day, so four midnights are
    // passed in one jump.
    keeper->GmAddSec(ToInt(3.2 * Day));
    world.Wait(3);
    EXPECT_THAT(crossings, ElementsAre(Midnight, Midnight + Day, Midnight + 2 * Day, Midnight + 3 * Day));
}

TEST_F(TimeKeeper, AClockSetBackDoesNotAnnounceAMidnightAgain) {
    Start(Midnight - 2.5);
    world.Wait(5);
    ASSERT_THAT(crossings, ElementsAre(Midnight));

    // The keeper stands at 2.5 s past midnight, goes back to 57.5 s before it, and the reset
    // returns it past midnight.
    keeper->GmSubSec(60);
    keeper->GmResetTime();
    world.Wait(1);
    EXPECT_THAT(crossings, ElementsAre(Midnight)) << "the device's clock is past it again";

    keeper->GmSubSec(60);
    // Starting 56.5 s before midnight, the shifted clock passes it by itself during this wait.
    world.Wait(65);
    EXPECT_THAT(crossings, ElementsAre(Midnight)) << "the shifted clock has passed it again";

    // The next midnight is a new one, so it is announced within the call, without a frame.
    keeper->GmAddSec(ToInt(Day));
    EXPECT_THAT(crossings, ElementsAre(Midnight, Midnight + Day));
}

TEST_F(TimeKeeper, AMidnightThatPassesWhileTheServerFailsIsAnnouncedWithItsAnswer) {
    local = false;
    serverTime = Midnight - 3;
    Start(0);
    serverTime.reset();
    keeper->CorrectTime();
    // Midnight falls 3 s into this wait. Requests go out at 2, 3, 4, 5 and 6 s and all fail, so
    // the crossing is held back.
    world.Wait(6.5);
    EXPECT_EQ(requests, 6) << "the first, one after 2 s, and then one a second";
    EXPECT_THAT(crossings, IsEmpty());

    serverTime = Midnight + 4;
    world.Wait(5);
    EXPECT_THAT(crossings, ElementsAre(Midnight));
}

TEST_F(TimeKeeper, TheCorrectionAfterAMidnightDoesNotRepeatIt) {
    local = false;
    serverTime = Midnight - 0.5;
    Start(0);
    // Midnight comes after 0.5 s. The second request then returns a time already past it, which
    // must not count as another crossing.
    serverTime = Midnight + 3;
    world.Wait(6);
    EXPECT_EQ(requests, 2);
    EXPECT_THAT(crossings, ElementsAre(Midnight));
}

TEST(DelayedCall, RunsAtOnceThenOnceAFrameAndEndsWithItsOwner) {
    test::TestWorld world;
    Nx_Main::NeroxMainInit();
    int runs = 0;
    // Declared before it is assigned because the action refers to it. The first run happens before
    // the assignment, when runs is only 1.
    std::unique_ptr<NX_DelayHander> call;
    call = NX_DelayHander::CallLater([&] {
        if (++runs == 3) call.reset();
    });
    call->CallLater();
    // Two requests before the next frame merge into one run, so runs goes from 1 to 2.
    call->CallLater();
    EXPECT_EQ(runs, 1);
    world.Frames(3);
    EXPECT_EQ(runs, 2);

    call->CallLater();
    world.Frames(3);
    EXPECT_FALSE(call) << "it may destroy itself";

    call = NX_DelayHander::CallLater([&] { ++runs; });
    call->CallLater();
    // The new call ran at once as the fourth run; destroying it drops the run still waiting for a
    // frame.
    call.reset();
    world.Frames(3);
    EXPECT_EQ(runs, 4);
}

TEST(Notes, AreWrittenAtQuitWithoutRepeats) {
    test::TestWorld world;
    Nx_Main::NeroxMainInit();
    NX_NoteInfo::Instance().AddNote("k", "a");
    // The repeated a is dropped, so the key ends up with a,b.
    NX_NoteInfo::Instance().AddNote("k", std::vector<std::string>{"a", "b"});
    world.Engine().Quit();
    EXPECT_TRUE(world.Logged("[NX_FileLog][12:00:00] [noteInfo Log] key=k;  val=a,b\n"));
}

TEST(Stopwatch, CountsLapsFromTheLastMarkAndTheTotalFromTheStart) {
    test::TestWorld world;
    // One frame and then two give laps of 0.25 and 0.5 s and a total of 0.75 s.
    world.frameSeconds = 0.25;
    NX_TimeAnaly::Start("load");
    world.Frames(1);
    NX_TimeAnaly::Note("load", "one");
    world.Frames(2);
    NX_TimeAnaly::Note("load", "two");
    NX_TimeAnaly::End("load");
    EXPECT_TRUE(world.Logged("[TimeNote]==【load】===>(two): 0.5"));
    EXPECT_TRUE(world.Logged("[TimeNote]==【load】===>总耗时: 0.75"));
    EXPECT_THROW(NX_TimeAnaly::End("never started"), Error);
}

}  // namespace
}  // namespace game::Nerox

/*
 * Checks when routines and delayed calls step, stop and fail, by counting the ticks of a small
 * component while simulated time passes. Starting a routine runs it at once up to its first wait,
 * so a loop has ticked before any frame runs. Later steps come from advancing the world.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using test::TestWorld;

class Ticker final : public Component {
public:
    int ticks = 0;
    int stepsFinished = 0;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> onTick = [] {};

    void Tick() {
        ++ticks;
        onTick();
    }
    Routine TickEvery(Wait wait) {
        for (;;) {
            Tick();
            // Counted after the tick returns, so it tells whether a step that was stopped from
            // inside its tick still ran on to its wait.
            ++stepsFinished;
            co_await wait;
        }
    }
    Routine TickAfter(float seconds) {
        co_await Seconds(seconds);
        Tick();
    }
    Routine TickTwice() {
        co_await TickAfter(1);
        co_await TickAfter(1);
    }
};

Ref<Ticker> NewTicker() { return Spawn("ticker")->Add<Ticker>(); }

TEST(Routine, ALoopKeepsItsPaceAtAnyFrameRate) {
    for (const double framesPerSecond : {7.0, 24.0, 59.94, 144.0}) {
        TestWorld world;
        world.frameSeconds = 1 / framesPerSecond;
        const Ref<Ticker> ticker = NewTicker();
        ticker->Run(ticker->TickEvery(Seconds(1)));
        EXPECT_EQ(ticker->ticks, 1);
        world.Wait(600.5);
        // One tick at the start and 600 after it. At 59.94 frames a second, waits rounded up to
        // whole frames would last 1.001 seconds each; the 600th would end at 600.6 and leave only
        // 600 ticks.
        EXPECT_EQ(ticker->ticks, 601) << framesPerSecond;
    }
}

TEST(Routine, StepsAtMostOnceAFrameAndFollowsItsOwnKindOfTime) {
    TestWorld world;
    const Ref<Ticker> hasty = NewTicker();
    const Ref<Ticker> real = NewTicker();
    hasty->Run(hasty->TickEvery(Seconds(0.001f)));
    world.Frames(10);
    EXPECT_EQ(hasty->ticks, 11);

    Time::SetScale(0);
    real->Run(real->TickEvery(RealSeconds(1)));
    world.Wait(3.5);
    // With the scale at 0 the hasty loop may take at most one more step, while the real one ticks
    // at the start and at 1, 2 and 3 seconds.
    EXPECT_LE(hasty->ticks, 12);
    EXPECT_EQ(real->ticks, 4);
}

TEST(Routine, StoppedFromInsideItsStepFinishesThatStepOnly) {
    using Stop = std::function<void(Ref<Ticker>, RoutineHandle)>;
    const std::array<Stop, 4> ways{
        [](Ref<Ticker>, RoutineHandle handle) { handle.Stop(); },
        [](Ref<Ticker> ticker, RoutineHandle) { ticker->StopAllRoutines(); },
        [](Ref<Ticker> ticker, RoutineHandle) { ticker->SetActive(false), ticker->SetActive(true); },
        [](Ref<Ticker> ticker, RoutineHandle) { Destroy(ticker->Owner()); },
    };
    for (const Stop& stop : ways) {
        TestWorld world;
        const Ref<Ticker> ticker = NewTicker();
        const RoutineHandle handle = ticker->Run(ticker->TickEvery(NextFrame()));
        int stops = 0;
        // Set only after Run, whose first tick must pass without stopping because the handle does
        // not exist yet. The second tick stops the routine, which makes two finished steps.
        ticker->onTick = [&] { ++stops, stop(ticker, handle); };
        world.Frames(5);

        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(!ticker || ticker->stepsFinished == 2);
    }
}

TEST(Routine, AwaitsAnotherAndEndsWithItsException) {
    TestWorld world;
    const Ref<Ticker> sound = NewTicker();
    const Ref<Ticker> failing = NewTicker();
    failing->onTick = [] { throw Error("broken"); };
    failing->Run(failing->TickTwice());
    sound->Run(sound->TickTwice());
    world.Wait(2);

    EXPECT_EQ(sound->ticks, 2);
    // The tick is counted before it throws. The exception passes through the awaiting routine and
    // ends it, so the second wait never begins, and it is reported once.
    EXPECT_EQ(failing->ticks, 1);
    EXPECT_THAT(world.TakeExceptions(), testing::ElementsAre("broken"));
}

TEST(DelayedCall, SurvivesHidingWhereARoutineDoesNotStartAndDiesWithItsOwner) {
    TestWorld world;
    const Ref<Ticker> hidden = NewTicker();
    const Ref<Ticker> doomed = NewTicker();
    doomed->onTick = [] { FAIL(); };
    hidden->CallAfter(1, &Ticker::Tick);
    doomed->CallAfter(1, &Ticker::Tick);
    hidden->SetActive(false);
    // A started loop would tick at once, so the count of 0 below shows that this one never began.
    hidden->Run(hidden->TickEvery(NextFrame()));
    Destroy(doomed->Owner(), 0.5f);

    world.Wait(0.9);
    EXPECT_EQ(hidden->ticks, 0);
    world.Wait(1);
    EXPECT_EQ(hidden->ticks, 1);
}

}  // namespace

/*
 * Runs two small scene scripts in a bare world and reads their state after timed waits.
 */
#include <gtest/gtest.h>

#include "core/MotionScripts.h"
#include "core/TimingScripts.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using namespace game;

TEST(ActiveTimer, HidesItsObjectAndStartsAfreshWhenShownAgain) {
    TestWorld world;
    const Ref<Object> offer = Spawn("Offer");
    offer->Add<UIRect>();
    const auto timer = offer->Add<ActiveTimer>();
    timer->activeTime = 2;
    timer->progress = offer->Add<Image>();

    // After 1.5 s of 2 the fill is 1 - 1.5 / 2 = 0.25. The second round gives the same only if
    // showing the object resets the timer.
    for (int showing = 0; showing < 2; ++showing) {
        offer->SetActive(true);
        world.Wait(1.5);
        EXPECT_NEAR(timer->progress->Fill(), 0.25f, 0.02f);
        world.Wait(0.6);
        EXPECT_FALSE(offer->ActiveSelf());
    }
}

TEST(Yoyo, HoldsWhilePausedAndRestartsAtItsOffset) {
    TestWorld world;
    const auto yoyo = Spawn("Marker")->Add<Yoyo>();
    yoyo->axis = AxisY;
    yoyo->offset = 2;
    yoyo->speed = Pi / 2;
    world.Wait(1);
    yoyo->pause = true;
    world.Wait(0.7);
    // Y reached 9 after the first second and must stay there through the pause. Resuming starts
    // again from the offset 2, not from 9.
    EXPECT_NEAR(yoyo->Position().y, 9, 0.01f);
    yoyo->pause = false;
    world.Frames();
    EXPECT_NEAR(yoyo->Position().y, 2, 0.2f);
}

}  // namespace
}  // namespace test

/*
 * Gives the progression tests their steps in time and between scenes: finishing an ad, reloading
 * the restaurant, moving the clock and counting opened placements.
 */
#include "progression/ProgressionTest.h"

#include "core/Loader.h"

namespace test {

void ProgressionTest::FinishVideo(std::string_view placement, bool watched) {
    FakeBridge::FinishVideo(placement, watched);
    world->Frames(2);
}

void ProgressionTest::ReloadRestaurant() {
    const auto before = Game();
    game::Loader::Instance()->LoadArea(before->CurrentArea());
    // Reference `before` turns false once the old manager is destroyed. Both conditions are
    // needed, since Game() alone could still be the old one.
    ASSERT_TRUE(world->RunUntil([before] { return !before && Game(); }));
    world->Frames();
}

size_t ProgressionTest::TimesOpened(std::string_view placement) const {
    return std::ranges::count_if(services.bridge.calls, [placement](const FakeBridge::Call& call) {
        // The quotes belong to the search, so a placement whose name merely contains this one is
        // not counted.
        return call.method.starts_with("open") &&
               call.Text().find(fmt::format("\"{}\"", placement)) != std::string::npos;
    });
}

void ProgressionTest::MoveClockAndReload(double seconds) {
    // Changes the wall clock without simulating the hours between, then reloads so that the new
    // scene reads the new time.
    world->clock.SetWallSeconds(world->clock.WallSeconds() + seconds);
    ReloadRestaurant();
}

}  // namespace test

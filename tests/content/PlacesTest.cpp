/*
 * Checks the layouts of restaurants 1 to 4 for places that crowd each other or lie under something
 * solid. Both tests compare outlines in pairs through Gaps, which gives a distance for each axis,
 * negative where they overlap, and pass over the pairs that MayMeet rules out. The findings go
 * into one string, so a failure lists all the bad pairs at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "play/Places.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"

namespace test {
namespace {

using namespace game;

/// Some slack for the rounding of the drawn corners.
constexpr float Slack = 0.01f;

// Turns gaps into words: -0.25 becomes "overlap by 0.25" and 0.4 becomes "0.40 apart".
std::string Figures(Vec2 gaps) {
    const auto apart = [](float gap) {
        return gap < 0 ? fmt::format("overlap by {:.2f}", -gap) : fmt::format("{:.2f} apart", gap);
    };
    return fmt::format("{} across, {} along", apart(gaps.x), apart(gaps.y));
}

class PlacesOfTheFile : public testing::TestWithParam<int> {
protected:
    const content::RestaurantPlan& plan = PlanOf(GetParam());
};
INSTANTIATE_TEST_SUITE_P(Restaurants, PlacesOfTheFile, testing::Range(1, 5), testing::PrintToStringParamName());

TEST_P(PlacesOfTheFile, LieOutOfTheBodysReachOfEachOther) {
    const std::vector<Place> places = LayoutOf(GetParam()).places;
    // The floor that the body covers on the screen, which takes the player onto whatever it touches.
    const PlayTest game = OpenRestaurant(GetParam());
    const auto player = CharacterMovement::Instance()->Owner();
    const Vec3 reach = player->FindChild("BackStack")->Get<BoxCollider>()->WorldBounds().Size();
    // Keeps an empty layout from passing unnoticed.
    ASSERT_GT(places.size(), plan.blocks.size());

    std::string crowded;
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            const Vec2 gaps = Gaps(places[i].outline, places[j].outline);
            // A body touches both places only if it spans the gap on both axes, so one axis that
            // is wide enough clears the pair. With a reach of 1 by 1, gaps of 0.5 and 0.3 are
            // reported, while 0.5 and 0.995 pass thanks to the slack.
            if (gaps.x + Slack >= reach.x || gaps.y + Slack >= reach.z || !MayMeet(plan, places[i], places[j]))
                continue;
            crowded += fmt::format("\n  {} and {}: {}", places[i].name, places[j].name, Figures(gaps));
        }
    }
    EXPECT_EQ(crowded, "") << fmt::format(
        "{}: a body covers {:.2f} across and {:.2f} along, and would stand on both "
        "of each of these at once:",
        plan.file, reach.x, reach.z);
}

TEST_P(PlacesOfTheFile, LieOnOpenFloor) {
    const auto [places, solids] = LayoutOf(GetParam());

    std::string covered;
    for (const Place& place : places) {
        for (const Place& solid : solids) {
            const Vec2 gaps = Gaps(place.outline, solid.outline);
            // Both axes must overlap by more than the slack. Outlines that merely share an edge
            // have a gap of 0 there and pass.
            if (gaps.x + Slack >= 0 || gaps.y + Slack >= 0 || !MayMeet(plan, place, solid)) continue;
            covered += fmt::format("\n  {} under {}: {}", place.name, solid.name, Figures(gaps));
        }
    }
    EXPECT_EQ(covered, "") << plan.file << ": these places lie partly under something solid:";
}

}  // namespace
}  // namespace test

#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/Scenery.h"
#include "content/models/scenery/Paving.h"
#include "play/Restaurant.h"

namespace content {
namespace {

class Surroundings : public testing::TestWithParam<int> {
protected:
    const RestaurantPlan& plan = test::PlanOf(GetParam());
};

bool Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

Area FootprintOf(const PropPlan& prop) {
    const Vec2 half = FindPropKind(prop.kind)->footprint * prop.scale / 2.0f;
    const Vec3 corner{half.x, 0, half.y};
    const Bounds turned = Bounds{-corner, corner}.Transformed(glm::mat4_cast(AngleAxis(prop.yaw, AxisY)));
    const Vec3 min = prop.at + turned.min, max = prop.at + turned.max;
    return {{min.x, min.z}, {max.x, max.z}};
}

Area RoomFor(const Piece& piece) {
    const Vec2 at{piece.at.x, piece.at.z};
    if (piece.kind == "queue") return {at - Vec2(0.8f, 8), at + Vec2(0.8f, 3)};
    const Vec2 half = piece.kind == "table" || piece.kind == "vipTable" ? Vec2(2, 2.4f) : Vec2(0.9f);
    return {at - half, at + half};
}

TEST_P(Surroundings, CoverTheWidestView) {
    const Area seen{plan.grounds.min - Vec2(35, 12), plan.grounds.max + Vec2(35, 65)};
    for (float x = seen.min.x; x <= seen.max.x; x += 0.7f) {
        for (float z = seen.min.y; z <= seen.max.y; z += 0.7f) {
            const auto covers = [&](const FloorPlan& floor) { return floor.area.Contains({x, 0, z}); };
            ASSERT_TRUE(std::ranges::any_of(plan.floors, covers)) << "no floor at " << x << ", " << z;
        }
    }
}

TEST_P(Surroundings, LeaveEveryPieceItsRoom) {
    for (const PropPlan& prop : plan.props) {
        if (FindPropKind(prop.kind)->footprint == Vec2(0)) continue;
        for (const auto* pieces : {&plan.blocks, &plan.fixtures}) {
            for (const Piece& piece : *pieces) {
                EXPECT_FALSE(Overlap(FootprintOf(prop), RoomFor(piece))) << prop.kind << " crowds " << piece.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, Surroundings, testing::Range(1, 5));

TEST(Paving, CutsShapesToItsAreaAndTurnsThemUp) {
    scenery::Paving paving({{0, 0}, {2, 3}});
    paving.Rect({-5, -5}, {1, 5}, White);
    paving.Shape({{1, -5}, {5, -5}, {5, 5}, {1, 5}}, White);
    paving.Spot({10, 10}, Vec2(1), White, 6);

    const MeshPtr mesh = paving.Build();
    float upwardArea = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh->vertices[mesh->indices[i + n]].position; };
        upwardArea += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    EXPECT_NEAR(upwardArea, 6, 1e-4);
}

}  // namespace
}  // namespace content

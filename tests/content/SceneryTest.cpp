/*
 * Checks the floors and props around restaurants 1 to 4, and the Paving builder by itself. Plans
 * are compared as flat rectangles, whose y holds the world's z. Meshes are judged by what they
 * cover: UpwardArea gives the total and UnderSomeFace tells whether a given point is covered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/Scenery.h"
#include "content/models/scenery/Paving.h"
#include "engine/render/MeshRenderer.h"
#include "play/Restaurant.h"
#include "support/TestWorld.h"

namespace content {
namespace {

class Surroundings : public testing::TestWithParam<int> {
protected:
    const RestaurantPlan& plan = test::PlanOf(GetParam());
};

// Strict on all sides, so rectangles that only share an edge do not overlap.
bool Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

// The box along the axes that encloses the prop once it is turned. At a scale of 1, a footprint of
// 2 by 1 turned by 90 degrees takes 1 by 2, and turned by 45 degrees about 2.12 each way.
Area FootprintOf(const PropPlan& prop) {
    const Vec2 half = FindPropKind(prop.kind)->footprint * prop.scale / 2.0f;
    const Vec3 corner{half.x, 0, half.y};
    const Bounds turned = Bounds{-corner, corner}.Transformed(glm::mat4_cast(AngleAxis(prop.yaw, AxisY)));
    const Vec3 min = prop.at + turned.min, max = prop.at + turned.max;
    return {{min.x, min.z}, {max.x, max.z}};
}

// The floor that is kept clear around a piece: 1.6 by 11 for a queue, reaching 8 towards lower z
// and 3 towards higher, 4 by 4.8 for a table, and 1.8 square for the rest.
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
            // Stops at the first bare point, so a wide gap gives one message and not thousands.
            ASSERT_TRUE(std::ranges::any_of(plan.floors, covers)) << "no floor at " << x << ", " << z;
        }
    }
}

TEST_P(Surroundings, LeaveEveryPieceItsRoom) {
    for (const PropPlan& prop : plan.props) {
        // Without this, a prop with no footprint could still fail, because a single point inside a
        // room counts as an overlap.
        if (FindPropKind(prop.kind)->footprint == Vec2(0)) continue;
        for (const auto* pieces : {&plan.blocks, &plan.fixtures}) {
            for (const Piece& piece : *pieces) {
                EXPECT_FALSE(Overlap(FootprintOf(prop), RoomFor(piece))) << prop.kind << " crowds " << piece.name;
            }
        }
    }
}

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

/// Counts the faces that point up, less those that point down.
float UpwardArea(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // The y of the cross product is twice the area seen from above, positive for a face that
        // points up. Faces that lie on each other are both counted, so doubled paving shows in the
        // total.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    return area;
}

bool UnderSomeFace(const Mesh& mesh, Vec2 point) {
    // Tells on which side of the line from a to b the point lies. The point is covered when the
    // three signs agree, whichever way the face is wound, and 0 fits either sign, so points on a
    // seam count.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec2 a = Flat(mesh.vertices[mesh.indices[i]].position),
                   b = Flat(mesh.vertices[mesh.indices[i + 1]].position),
                   c = Flat(mesh.vertices[mesh.indices[i + 2]].position);
        const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

/// Only such floors are left out beneath later ones, so any gap in them would open onto nothing.
TEST_P(Surroundings, FloorsThatHideTheFloorBeneathLeaveNoGap) {
    const test::TestWorld world;
    const Area area{{-7.3f, -5.1f}, {9.2f, 8.6f}};
    for (const FloorPlan& floor : plan.floors) {
        if (!HidesTheFloorBeneath(floor.kind)) continue;
        const Ref<Object> model = MakeFloorModel(floor.kind, plan.theme, area);
        const Mesh& mesh = *model->Get<MeshRenderer>()->mesh;
        for (float x = area.min.x; x <= area.max.x; x += 0.31f) {
            for (float z = area.min.y; z <= area.max.y; z += 0.29f) {
                ASSERT_TRUE(UnderSomeFace(mesh, {x, z})) << floor.kind << " leaves a gap at " << x << ", " << z;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, Surroundings, testing::Range(1, 5));

TEST(Paving, CutsShapesToItsAreaAndTurnsThemUp) {
    scenery::Paving paving({{0, 0}, {2, 3}});
    // The two shapes meet at x 1 and are each cut to 1 by 3, which makes 6. The spot lies outside
    // and must add nothing.
    paving.Rect({-5, -5}, {1, 5}, White);
    paving.Shape({{1, -5}, {5, -5}, {5, 5}, {1, 5}}, White);
    paving.Spot({10, 10}, Vec2(1), White, 6);
    EXPECT_NEAR(UpwardArea(*paving.Build()), 6, 1e-4);
}

TEST(Paving, LeavesOutWhatIsHiddenAndNothingElse) {
    // One hole inside, one over an edge, and one that overlaps the first: 2 + 4 + 3 - 0.5 of the area.
    const std::vector<Area> hidden{{{1, 1}, {3, 2}}, {{5, -1}, {7, 9}}, {{2, 1.5f}, {4, 3}}};
    scenery::Paving paving({{0, 0}, {6, 4}}, hidden);
    paving.Rect({-1, -1}, {3.5f, 5}, White);
    // Meets the first rectangle at x 3.5, within the third hole, so that hole has to be cut out of
    // both.
    paving.Rect({3.5f, -1}, {7, 5}, White, scenery::Paving::Coat::Marking);
    paving.Spot({1.5f, 1.5f}, Vec2(0.3f), White, 6);

    const MeshPtr mesh = paving.Build();
    EXPECT_NEAR(UpwardArea(*mesh), 24 - 8.5f, 1e-4);
    for (const Vec2& inside : {Vec2(1.5f, 1.5f), Vec2(3.8f, 2.9f), Vec2(5.5f, 0.5f)})
        EXPECT_FALSE(UnderSomeFace(*mesh, inside)) << inside.x << ", " << inside.y;
    for (const Vec2& outside :
         {Vec2(0.5f, 0.5f), Vec2(2.5f, 0.8f), Vec2(4.5f, 0.2f), Vec2(1.5f, 2.5f), Vec2(4.5f, 3.2f)})
        EXPECT_TRUE(UnderSomeFace(*mesh, outside)) << outside.x << ", " << outside.y;
}

}  // namespace
}  // namespace content

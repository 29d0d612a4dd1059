/*
 * Erases parts of a painted floor with spheres and checks both the share that is left and single
 * points. The fixture's texture and counter sit on the same object as the mesh, so that what Erase
 * removes from the one shows in the Ratio of the other.
 */
#include <gtest/gtest.h>

#include "engine/paint/Paint.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// An L of 75 square units, with its corner at x = 100.
class Dust : public testing::Test {
protected:
    Dust() {
        floor->SetPosition({100, 0, 0});
        // The polygon covers 3 square units, and a scale of 5 makes that 3 * 25 = 75.
        floor->SetLocalScale(5);
        floor->Add<MeshRenderer>(
            MeshBuilder().Polygon({}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, White).Build());
    }

    test::TestWorld world;
    Ref<Object> floor = Spawn("Floor");
    Ref<PaintableTexture> dust = floor->Add<PaintableTexture>();
    Ref<ChannelCounter> counter = floor->Add<ChannelCounter>();
};

TEST_F(Dust, CountsOnlyWhatASphereTouchesOfTheMesh) {
    // This sphere stays within the notch of the L, and the next one hangs 3 above the floor with a
    // radius of 2, so neither touches it.
    dust->Erase({108, 0, 8}, 2);
    dust->Erase({102, 3, 2}, 2);
    EXPECT_EQ(counter->Ratio(), 1);
    EXPECT_FALSE(dust->IsPaintedAt({109.9f, 0, 5.5f}));
    EXPECT_FALSE(dust->IsPaintedAt({99.9f, 0, 2}));

    // At a height of 1.5 a radius of 2.5 cuts the floor in a circle of radius 2, as 6.25 - 2.25 =
    // 4, and so takes 4 * Pi of the 75.
    dust->Erase({103, 1.5f, 2.5f}, 2.5f);
    EXPECT_NEAR(counter->Ratio(), 1 - 4 * Pi / 75, 0.01f);
    EXPECT_FALSE(dust->IsPaintedAt({104.7f, 0, 2.5f}));
    EXPECT_TRUE(dust->IsPaintedAt({105.3f, 0, 2.5f}));

    dust->Erase({105, 0, 5}, 1e9f);
    EXPECT_EQ(counter->Ratio(), 0);
}

TEST_F(Dust, ReturnsToItsSnapshot) {
    dust->Erase({102, 0, 2}, 2);
    dust->RestoreSnapshot();
    EXPECT_EQ(counter->Ratio(), 1);

    dust->Erase({102, 0, 2}, 2);
    const float stored = counter->Ratio();
    dust->StoreSnapshot();
    dust->Erase({102, 0, 8}, 2);
    dust->RestoreSnapshot();
    EXPECT_EQ(counter->Ratio(), stored);
    EXPECT_TRUE(dust->IsPaintedAt({102, 0, 8}));
    EXPECT_FALSE(dust->IsPaintedAt({102, 0, 2}));
}

TEST_F(Dust, AFastSphereLeavesAWholeTrackButAJumpLeavesNone) {
    const Ref<Object> brush = Spawn("Brush");
    brush->Add<PaintSphere>()->radius = 0.4f;
    // The first move of 3 units counts as fast and clears what lies between; the second, of 5.5,
    // counts as a jump.
    for (const float x : {101.0f, 104.0f, 109.5f}) {
        brush->SetPosition({x, 0, 2});
        world.Frames();
    }
    EXPECT_FALSE(dust->IsPaintedAt({102.5f, 0, 2}));
    EXPECT_TRUE(dust->IsPaintedAt({107, 0, 2}));
}

}  // namespace
}  // namespace engine

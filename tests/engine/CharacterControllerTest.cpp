/*
 * Walks a capsule through rooms made of boxes and checks where it ends up. Walk moves it frame by
 * frame with gravity added, and checks after each frame that it has neither risen nor sunk. Boxes
 * are given by centre and size, so an expected stop is the face of the box less the mover's radius
 * of 0.4.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using test::AddBox;

class Character : public testing::Test {
protected:
    static constexpr float Speed = 7;

    Character() {
        test::AddGround(room, 20, -9);
        test::AddGround(room, 20, 11);
        mover->radius = 0.4f;
        mover->center = {0, 1, 0};
    }

    Vec3 Walk(Vec3 direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Gravity is scaled like the direction, so the mover is pressed to the floor in every
            // frame, even with no direction.
            mover->Move((direction + Physics::Gravity) * Speed * static_cast<float>(world.frameSeconds));
            world.Frames();
            EXPECT_EQ(mover->Position().y, 0);
        }
        return mover->Position();
    }

    test::TestWorld world;
    Ref<Object> room = Spawn("Room");
    Ref<CharacterController> mover = Spawn("Player")->Add<CharacterController>();
};

TEST_F(Character, SlidesAlongWallsFasterThanItsPushAlongThemAndOverSeams) {
    AddBox(room, {-3, 1, 1}, {10, 2, 1});
    AddBox(room, {7, 1, 1}, {10, 2, 1});
    // The two boxes meet at x = 2, on the way. The push along the wall is only 0.6 of the speed,
    // yet more than 0.7 is wanted. The face at 0.5 less the radius gives z = 0.1.
    const Vec3 end = Walk({0.6f, 0, 0.8f}, 60);
    EXPECT_GT(end.x, 0.7f * Speed);
    EXPECT_LE(end.x, Speed);
    EXPECT_NEAR(end.z, 0.1f, 0.01f);
}

TEST_F(Character, GoesRoundATableOrAPersonMetHeadOn) {
    // A table, and somebody beyond it, both met squarely.
    AddBox(room, {0.8f, 1, 2}, {2.6f, 2, 1.8f});
    const auto person = room->AddChild("Person", {0, 0, 6})->Add<CapsuleCollider>();
    person->radius = 0.3f;
    person->center = {0, 1, 0};
    // The table ends at z = 2.9 and the person at 6.3, so 7 is beyond both.
    EXPECT_GT(Walk(AxisZ, 120).z, 7);
}

TEST_F(Character, StopsAtALongWallMetHeadOnAndSlidesAlongItAtASlant) {
    AddBox(room, {0, 1, 2}, {20, 2, 1});
    const Vec3 held = Walk(AxisZ, 30);
    EXPECT_NEAR(held.z, 1.1f, 0.01f);
    EXPECT_NEAR(held.x, 0, 0.01f);
    const float tenDegrees = glm::radians(10.0f);
    // The push along the wall is only sin 10° = 0.17 of the speed.
    EXPECT_GT(Walk({std::sin(tenDegrees), 0, std::cos(tenDegrees)}, 60).x, 0.45f * Speed);
}

TEST_F(Character, RoundsACornerAndIgnoresTriggersAndOtherLayers) {
    AddBox(room, {2, 0.5f, 0.7f}, {1, 1, 1});
    AddBox(room, {4, 1, 0}, {1, 2, 9})->isTrigger = true;
    AddBox(room, {5, 1, 0}, {1, 2, 9})->meets = 2;
    // The corner reaches 0.2 into the mover's path. The trigger and the box of another layer stand
    // right across it, so passing 6.5 means going through both.
    EXPECT_GT(Walk(AxisX, 60).x, 6.5f);
}

TEST_F(Character, NeitherClimbsNorTunnelsNorSticksInALongFrame) {
    world.frameSeconds = 1.0 / 3;
    AddBox(room, {3, 0.1f, 0}, {0.05f, 0.2f, 9});
    // A step is 7 / 3 = 2.33, far more than the ledge's 0.05, so testing only end positions would
    // jump over it. Its face at 2.975 less the radius gives 2.575.
    EXPECT_NEAR(Walk(AxisX, 5).x, 2.575f, 0.01f);

    // The two walls form a funnel that narrows towards negative x. Being stuck in it must not cost
    // anything of the first step back out.
    for (const float side : {-1.0f, 1.0f})
        AddBox(room, {-3, 1, side}, {6, 2, 0.1f})->Owner()->SetEuler({0, -20 * side, 0});
    const float wedged = Walk(-AxisX, 9).x;
    EXPECT_GT(wedged, -5);
    EXPECT_NEAR(Walk(AxisX, 1).x, wedged + Speed / 3, 0.01f);
}

TEST_F(Character, IsEasedOutOfABuildingButNotThroughTheWallBehindIt) {
    // The way out at the back is shorter, but the wall's face at z = -0.8 closes it. The mover
    // must leave at the front, at 1.3 + 0.4 = 1.7.
    AddBox(room, {0, 1, -0.9f}, {20, 2, 0.2f});
    const Ref<Object> building = AddBox(room, {0, 0, 0.3f}, {6, 2, 2})->Owner();
    for (int i = 0; i < 60; ++i) {
        building->SetLocalScale(std::min(static_cast<float>(i) / 15, 1.0f));
        const Vec3 before = mover->Position();
        // The building grows over 15 frames, and the mover has to be pushed along in small steps
        // instead of one leap.
        EXPECT_LT(glm::distance(Walk(Vec3(0), 1), before), 0.2f);
    }
    EXPECT_NEAR(mover->Position().z, 1.7f, 0.06f);
}

}  // namespace
}  // namespace engine

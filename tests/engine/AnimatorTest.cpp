/*
 * Checks how an animator picks, blends and ends its states, using poses simple enough to read back
 * as one number. A pose function writes joint offsets, the controller names the joints and lists
 * the states, and a test reads the arm's height to learn which state is playing and how far it has
 * blended.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

auto Lift(float height) {
    return [height](float, std::span<JointPose> joints) { joints[0].offset.y = height; };
}

// Keeps the pointer and not a copy of the text, so the name must outlive the controller, as a
// literal does.
auto When(const char* name) {
    return [name](const Animator& animator) { return animator.GetBool(name); };
}

class Animation : public testing::Test {
protected:
    Animation() {
        const auto clock = [](float time, std::span<JointPose> joints) { joints[0].offset.y = time; };
        // The order of the states is their priority, and Idle, having no condition, catches the
        // rest. "Missing" has no object in the model and must do no harm. Walk uses its own time
        // as the height, which makes its speed readable.
        animator->SetController(std::make_shared<AnimatorController>(AnimatorController{
            .joints = {"Arm", "Missing"},
            .states = {{.name = "Bow", .pose = Lift(-1), .trigger = "Bow", .seconds = 0.5f},
                       {.name = "Carry", .pose = Lift(2), .when = When("Carry")},
                       {.name = "Walk", .pose = clock, .when = When("Walk"), .speedParameter = "Pace"},
                       {.name = "Idle", .pose = Lift(0)}},
            .blendSeconds = 0.2f}));
    }

    float LiftAfter(double seconds) {
        world.Wait(seconds);
        Animator::PoseAll();
        // The arm rests at height 1, so what remains is the offset the pose gave it.
        return arm->LocalPosition().y - 1;
    }

    // Members are built in this order: spawning needs the world, and the arm needs the animator.
    test::TestWorld world;
    Ref<Animator> animator = Spawn("Model")->Add<Animator>();
    Ref<Object> arm = animator->Owner()->AddChild("Arm", {0, 1, 0});
};

TEST_F(Animation, BlendsToTheFirstStateThatHolds) {
    EXPECT_EQ(LiftAfter(0.1), 0);
    animator->SetBool("Walk", true);
    animator->SetBool("Carry", true);
    // Carry comes before Walk in the list, so it wins though set later. Half of the 0.2 s blend
    // from 0 to 2 gives 1.
    EXPECT_NEAR(LiftAfter(0.1), 1, 0.3f);
    EXPECT_EQ(LiftAfter(0.2), 2);

    animator->SetBool("Carry", false);
    animator->SetFloat("Pace", 3);
    // One second at a pace of 3 brings the state's time, and so the height, to 3.
    EXPECT_NEAR(LiftAfter(1), 3, 0.1f);
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(Animation, ATriggerPlaysOnceOverTheLoop) {
    animator->SetTrigger("Bow");
    animator->SetTrigger("Unknown");
    animator->SetBool("Carry", true);
    // Carry already holds but must wait for the bow's 0.5 s. At 0.8 s the blend back is over too.
    EXPECT_EQ(LiftAfter(0.4), -1);
    EXPECT_EQ(LiftAfter(0.4), 2);
}

TEST_F(Animation, HidingForgetsEverything) {
    animator->SetBool("Carry", true);
    EXPECT_EQ(LiftAfter(0.5), 2);
    animator->SetActive(false);
    animator->SetTrigger("Bow");
    animator->SetActive(true);
    // A blend from Carry would still be well above 0 after 0.05 s, so showing the model again must
    // start directly in Idle.
    EXPECT_EQ(LiftAfter(0.05), 0);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Animation, MovesItsOwnObjectUndrawnAndLeavesOtherChannelsFree) {
    // Only the scale is written, so the position set while it plays has to survive. The empty
    // joint name means the animator's own object.
    const auto swell = [](float, std::span<JointPose> joints) { joints[0].scale = Vec3(2); };
    animator->SetController(std::make_shared<AnimatorController>(
        AnimatorController{.joints = {""}, .states = {{.pose = swell, .trigger = "Scale", .seconds = 0.5f}}}));
    const Ref<Object> box = animator->Owner();
    animator->SetTrigger("Scale");
    world.Frames();
    box->SetLocalPosition({7, 0, 0});
    world.Wait(0.3);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    world.Wait(0.5);
    EXPECT_EQ(box->LocalScale(), Vec3(1));

    // With no state playing, a scale set from outside must not be overwritten.
    box->SetLocalScale(5);
    world.Frames(2);
    EXPECT_EQ(box->LocalScale(), Vec3(5));
    EXPECT_EQ(box->LocalPosition(), Vec3(7, 0, 0));
}

}  // namespace
}  // namespace engine

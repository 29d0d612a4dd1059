/*
 * Runs the physics in small test worlds and checks where bodies, joints and ropes end up. A test
 * sets up its objects, pushes, moves or hides something, lets simulated time pass, and compares
 * positions with values that follow from sizes, masses and speeds. Forces show their effect only
 * once the world is advanced.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Rope.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

Ref<RigidBody> AddBody(Ref<Object> parent, Vec3 at) {
    return test::AddBox(parent, at, Vec3(0.4f), NavRole::Ignored)->Owner()->Add<RigidBody>();
}

std::vector<Vec3> DropLitter() {
    test::TestWorld world;
    const Ref<Object> room = Spawn("Room");
    test::AddGround(room, 40);
    std::vector<Ref<Object>> litter;
    for (int i = 0; i < 300; ++i) {
        const Ref<Object> piece = litter.emplace_back(room->AddChild("Piece", Vec3(i % 20, 0.6f, i / 20) * 0.7f));
        // The angles come from the index and not from chance, so that both runs start alike.
        piece->SetEuler(Vec3(i * 37, i * 91, i * 53));
        piece->SetLocalScale(0.3f);
        Ref<Collider> shape;
        if (i % 3 == 0) shape = piece->Add<BoxCollider>();
        if (i % 3 == 1) shape = piece->Add<SphereCollider>();
        if (i % 3 == 2) shape = piece->Add<CapsuleCollider>();
        shape->layer = 2;
        shape->meets = 1;
        piece->Add<RigidBody>();
    }
    world.Wait(3);
    std::vector<Vec3> places;
    for (const Ref<Object>& piece : litter) places.push_back(piece->Position());
    world.Wait(0.2);
    for (size_t i = 0; i < litter.size(); ++i) {
        // Equality is exact, because a piece at rest must not creep at all. The height allows 0.12
        // to 0.32, as the shapes differ and may lie in different ways.
        EXPECT_EQ(litter[i]->Position(), places[i]) << i;
        EXPECT_NEAR(places[i].y, 0.22f, 0.1f) << i;
    }
    return places;
}

TEST(RigidBody, LitterComesToRestSoonAndAlwaysInTheSamePlaces) { EXPECT_EQ(DropLitter(), DropLitter()); }

TEST(RigidBody, TakesImpulsesOnceItIsNoLongerKinematic) {
    test::TestWorld world;
    const Ref<Object> fence = Spawn("Fence");
    fence->SetEuler({0, 90, 0});
    const Ref<RigidBody> board = AddBody(fence, {0, 1, 0});
    board->mass = 2;
    board->useGravity = false;
    board->SetKinematic(true);
    board->AddForce({0, 0, 9}, ForceMode::Impulse);
    world.Wait(0.5);
    EXPECT_EQ(board->Position(), Vec3(0, 1, 0));

    board->SetKinematic(false);
    // The fence turns the board's z into the world's x: an impulse of 4 on mass 2 gives 2 units a
    // second, so x = 2 after one second. The plain force acts for one step, and the expected rise
    // of 1 fits 100 / 2 * 0.02. The impulse of 9 given while kinematic must leave no trace in z.
    board->AddRelativeForce({0, 0, 4}, ForceMode::Impulse);
    board->AddForce({0, 100, 0});
    world.Wait(1);
    EXPECT_LT(glm::distance(board->Position(), Vec3(2, 2, 0)), 0.06f);
}

TEST(RigidBody, WakesWhenItIsMovedOrLosesItsSupport) {
    test::TestWorld world;
    const Ref<Object> room = Spawn("Room");
    test::AddGround(room, 10);
    const auto shelf = test::AddBox(room, {0, 0.5f, 0}, Vec3(1));
    const Ref<RigidBody> body = AddBody(room, {3, 0.3f, 0});
    world.Wait(2);
    // The shelf's top is at 1 and the body is 0.4 high, so its centre comes to rest at 1.2.
    // Without the shelf it is 0.2.
    body->Owner()->SetPosition({0, 1.5f, 0});
    world.Wait(2);
    EXPECT_NEAR(body->Position().y, 1.2f, 0.02f);
    shelf->SetActive(false);
    world.Wait(2);
    EXPECT_NEAR(body->Position().y, 0.2f, 0.02f);
}

TEST(HingeJoint, SwingsAboutItsAnchorAndOutlivesTheOtherBody) {
    test::TestWorld world;
    const Ref<Object> room = Spawn("Room");
    const Ref<RigidBody> post = AddBody(room, {0, 5, 0});
    post->SetKinematic(true);
    const Ref<HingeJoint> arm = AddBody(room, {0, 5, 1})->Owner()->Add<HingeJoint>();
    // Relative to the arm at z = 1, this is the post's centre, so the arm swings on a radius of 1.
    arm->anchor = {0, 0, -1};
    arm->SetConnectedBody(post);

    EXPECT_TRUE(world.RunUntil([&] { return arm->Position().z < -0.5f; }, 2));
    EXPECT_NEAR(glm::distance(arm->Position(), post->Position()), 1, 0.1f);
    EXPECT_NEAR(arm->Position().x, 0, 0.01f);
    Destroy(post->Owner());
    world.Frames();
    arm->SetEnabled(false);
    EXPECT_TRUE(world.RunUntil([&] { return arm->Position().y < 0; }, 2));
}

TEST(Rope, TowsOnlyWhileItIsTautAndBothEndsAreShown) {
    test::TestWorld world;
    const Ref<Rope> hose = Spawn("Hose")->Add<Rope>();
    hose->from = Spawn("Hand");
    hose->to = hose->towed = Spawn("Tank");
    // Each row holds the hand's x, whether it is shown, and the tank's expected x. The tank trails
    // by 3: a hand at 2 leaves the rope slack, one at 5 pulls the tank to 2, and a hidden one at 9
    // leaves it there.
    for (const auto& [hand, shown, tank] : {std::tuple(2.0f, true, 0.0f), {5.0f, true, 2.0f}, {9.0f, false, 2.0f}}) {
        hose->from->SetPosition({hand, 1, 0});
        hose->from->SetActive(shown);
        world.Frames();
        EXPECT_LT(glm::distance(hose->towed->Position(), Vec3(tank, 0, 0)), 0.001f);
    }
}

}  // namespace
}  // namespace engine

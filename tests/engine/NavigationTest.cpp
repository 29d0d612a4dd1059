/*
 * Checks path finding on a NavMesh and the walking of NavAgents over it. The NavMesh tests build a
 * room, make a mesh from it and measure the paths it returns. The Agents tests share one world
 * with a block and a closed pen, spawn agents under a common parent and run frames until they
 * arrive or the time is up.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddGround;

// A path of no points or of one has a length of 0.
float Length(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavMesh, KeepsNarrowGapsOpenAtAnyAngleAndPlace) {
    test::TestWorld world;
    for (int i = 0; i < 60; ++i) {
        const Ref<Object> room = Object::Create("Room");
        AddGround(room, 16);
        const Ref<Object> wall = room->AddChild("Wall", Vec3(i, 0, 59 - i) * 0.037f);
        wall->SetEuler(Vec3(0, i % 2 ? i * 7 : i * 45, 0));
        // Boxes 30 wide, centred 15.55 to either side, leave a gap of 1.1 between them. The points
        // 3 before and 3 behind it are 6 apart, so the limit of 6.2 below allows only a way
        // straight through.
        for (const float side : {-15.55f, 15.55f}) AddBox(wall, {side, 1, 0}, {30, 2, 3});

        const Vec3 end = wall->ToWorld({0, 0, 3});
        const auto path = NavMesh(room).FindPath(wall->ToWorld({0, 0, -3}), end);
        ASSERT_FALSE(path.empty());
        EXPECT_LT(glm::distance(path.back(), end), 0.001f) << i;
        EXPECT_LT(Length(path), 6.2f) << i;
    }
}

TEST(NavMesh, FindsShortWaysThroughAHallOfTables) {
    test::TestWorld world;
    const Ref<Object> hall = Object::Create("Hall");
    AddGround(hall, 100);
    // The divisions are whole, which gives ten rows of ten: table 37 is in column 7 and row 3, at
    // x = 15 and z = -9.
    for (int i = 0; i < 100; ++i) AddBox(hall, Vec3(i % 10 * 6 - 27, 0, i / 10 * 6 - 27), Vec3(2));
    const NavMesh mesh(hall);
    for (int i = 0; i < 200; ++i) {
        // The remainders scatter the points the same way at every run. One that falls inside a
        // table is moved to the nearest place on the mesh, for which a reach of 3 is enough, as a
        // table extends only 1 from its middle.
        const Vec3 from = *mesh.NearestPoint(Vec3(i * 37 % 90 - 45, 0, i * 53 % 89 - 45), 3);
        const Vec3 to = *mesh.NearestPoint(Vec3(i * 71 % 87 - 43, 0, i * 29 % 83 - 41), 3);
        const auto path = mesh.FindPath(from, to);
        EXPECT_LT(glm::distance(path.back(), to), 0.001f) << i;
        EXPECT_LT(Length(path), glm::distance(from, to) * 1.2f + 2) << i;
    }
}

TEST(NavMesh, EndsAtWhatIsReachableAndTakesTheCallersRoles) {
    test::TestWorld world;
    const Ref<Object> room = Object::Create("Room");
    AddGround(room, 20);
    const auto door = AddBox(room, {2, 1, 0}, {1, 2, 30});
    // The mesh built next must treat the door as an obstacle although it is inactive.
    door->SetActive(false);

    const NavMesh closed(room);
    // The goal lies inside the door, which spans x = 1.5 to 2.5, and is closer to its far face.
    // The path must still end on the near side, about 0.35 before the door, because the start
    // cannot reach the other.
    EXPECT_NEAR(closed.FindPath({-5, 0, 0}, {2.4f, 0, 0}).back().x, 1.15f, 0.15f);
    EXPECT_TRUE(closed.FindPath({50, 0, 0}, {0, 0, 0}).empty());
    EXPECT_FALSE(closed.NearestPoint({2, 0, 0}, 0.5f));

    // The function's answer is used in place of the collider's own role. With the door ignored,
    // the path is the straight line, just its two ends.
    const NavMesh open(room, [&](const Collider& c) { return &c == &*door ? NavRole::Ignored : c.navRole; });
    EXPECT_EQ(open.FindPath({-5, 0, 0}, {8, 0, 3}), (std::vector<Vec3>{{-5, 0, 0}, {8, 0, 3}}));
}

class Agents : public testing::Test {
protected:
    // The place is relative to the crowd, which matters once a test moves or scales it.
    Ref<NavAgent> AgentAt(Vec3 at) { return crowd->AddChild("Agent", at)->Add<NavAgent>(); }
    // Having no path left does not tell where the agent stands, so callers check its position as
    // well.
    bool Arrives(Ref<NavAgent> agent) {
        return world.RunUntil([&] { return !agent->HasPath(); }, 20);
    }

    // Declared before the crowd, since members are initialized in this order and Spawn needs a
    // world to put the crowd in.
    test::TestWorld world{[](Ref<Object> root) {
        AddGround(root, 40);
        AddBox(root, {0, 1, 0}, {2, 2, 6});
        // A pen with room to stand in, and no way out.
        for (const float side : {-1.0f, 1.0f}) {
            AddBox(root, {10 + side, 1, 10}, {0.2f, 2, 2});
            AddBox(root, {10, 1, 10 + side}, {2, 2, 0.2f});
        }
    }};
    Ref<Object> crowd = Spawn("Crowd");
};

TEST_F(Agents, WalkRoundObstaclesAndArriveExactly) {
    const Vec3 goal{5.123f, 0, 0.77f};
    // The second frame length makes steps twenty times as long, which must neither cut through the
    // block nor overshoot the goal.
    for (const double frame : {1.0 / 60, 1.0 / 3}) {
        world.frameSeconds = frame;
        const auto agent = AgentAt({-5, 0, 0});
        ASSERT_TRUE(agent->SetDestination(goal));
        // The straight line is about 10.15 long, so more than 11 shows that the way round the
        // block is being measured.
        EXPECT_GT(agent->RemainingDistance(), 11);
        // The comma runs a frame before asking for the path, so the body sees the agent only while
        // it is still walking.
        for (int i = 0; i < 600 && (world.Frames(), agent->HasPath()); ++i) {
            ASSERT_TRUE(agent->IsMoving());
            ASSERT_EQ(agent->Position().y, 0);
            ASSERT_TRUE(std::abs(agent->Position().x) > 1.1f || std::abs(agent->Position().z) > 3.1f);
        }
        EXPECT_EQ(agent->Position(), goal);
        EXPECT_FALSE(agent->IsMoving());
        EXPECT_GT(agent->Owner()->Forward().x, 0.7f);

        EXPECT_TRUE(agent->SetDestination(goal));
        EXPECT_FALSE(agent->HasPath());
    }
}

TEST_F(Agents, StopOnRequestAndAtTheirStoppingDistance) {
    const auto pet = AgentAt({5, 0, -10});
    pet->stoppingDistance = 2;
    pet->SetDestination({5, 0, 0});
    world.Wait(1);
    // Stopping keeps the path: the pet walks on below without being given its destination again.
    pet->SetStopped(true);
    EXPECT_FALSE(pet->IsMoving());
    const Vec3 halted = pet->Position();
    world.Wait(1);
    EXPECT_EQ(pet->Position(), halted);

    pet->SetStopped(false);
    ASSERT_TRUE(Arrives(pet));
    EXPECT_NEAR(pet->Position().z, -1.995f, 0.005f);
    pet->SetDestination({5, 0, 0});
    EXPECT_FALSE(pet->HasPath());
}

TEST_F(Agents, AllArriveThroughACrowdAndPushNobody) {
    const Vec3 entrance{8, 0, 0};
    const auto standing = AgentAt(entrance);
    std::vector<std::pair<Ref<NavAgent>, Vec3>> walks;
    for (int i = 0; i < 50; ++i) {
        // Five rows of ten, 0.9 apart: walker 23 gets x = -7.2 and z = 1.8. One agent goes from
        // there to the entrance and another the opposite way, so a hundred cross, and fifty must
        // end on the very spot where one already stands.
        const Vec3 place = Vec3(-5 - i % 10, 0, i / 10) * 0.9f;
        walks.emplace_back(AgentAt(place), entrance);
        walks.emplace_back(AgentAt(entrance), place);
    }
    for (const auto& [agent, goal] : walks) agent->SetDestination(goal);
    world.Wait(8);
    for (const auto& [agent, goal] : walks) EXPECT_EQ(agent->Position(), goal);
    EXPECT_EQ(standing->Position(), entrance);
}

TEST_F(Agents, StepAsideWhenTheyMeetHeadOn) {
    const auto a = AgentAt({-5, 0, -8});
    const auto b = AgentAt({5, 0, -8});
    a->SetDestination(b->Position());
    b->SetDestination(a->Position());
    // RunUntil answering false is the success here: in all that time the two never came closer
    // than 0.35.
    EXPECT_FALSE(world.RunUntil([&] { return glm::distance(a->Position(), b->Position()) < 0.35f; }, 4));
}

TEST_F(Agents, SnapToTheMeshWhenEnabledOrMovedButNeverIntoAPocket) {
    const auto agent = AgentAt({5, 0, 0});
    agent->SetEnabled(false);
    agent->Owner()->SetPosition({0.8f, 0.5f, 0});
    world.Frames(2);
    EXPECT_EQ(agent->Position(), Vec3(0.8f, 0.5f, 0));
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));

    agent->SetEnabled(true);
    // The block ends at x = 1, so the nearest place where an agent fits is around 1.35, back on
    // the ground.
    EXPECT_LT(glm::distance(agent->Position(), Vec3(1.35f, 0, 0)), 0.15f);
    agent->SetDestination({5, 0, 0});
    // This is the middle of the pen. An agent put on the mesh in there could never arrive, so
    // arriving shows that it was placed outside and kept its destination.
    agent->Owner()->SetPosition({10, 0, 10});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_EQ(agent->Position(), Vec3(5, 0, 0));

    agent->Owner()->SetPosition({90, 0, 0});
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(Agents, KeepTheirPlaceWhileTheParentPopsUp) {
    crowd->SetPosition({0, 0, 1});
    const auto agent = AgentAt({4, 0, 0});
    // At a scale of 0 the parent squeezes all its children into one point, from which no local
    // position can be worked back. The agent must hold its place through that and stand at its
    // offset again once the scale is 1.
    for (const float scale : {0.0f, 0.01f, 0.5f, 1.2f, 1.0f}) {
        crowd->SetLocalScale(scale);
        world.Frames();
        EXPECT_TRUE(agent->IsOnNavMesh());
    }
    EXPECT_LT(glm::distance(agent->Position(), Vec3(4, 0, 1)), 0.001f);
}

}  // namespace
}  // namespace engine

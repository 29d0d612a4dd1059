// A busy restaurant's frame in the engine, beside the same walkers and triggers in Bullet and DetourCrowd alone.
// The first must not cost more than twice the second.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBaker.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

constexpr int Walkers = 120;
constexpr int Triggers = 400;
constexpr int Routines = 200;
constexpr int Tweens = 200;
constexpr float FrameSeconds = 1.0f / 60;
constexpr float WalkerRadius = 0.3f;
constexpr float WalkerHeight = 1.8f;
constexpr float TriggerSide = 1.5f;
/// Each walker turns round this often, before it can have arrived.
constexpr int FramesPerLeg = 600;

// A grid 20 wide with 2.8 between centres, so zones of side 1.5 never overlap. The division i / 20
// is meant to be whole: 45 lands in column 5, row 2. The height of 0.75 is half a zone's side,
// which rests it on the ground.
Vec3 TriggerPlace(int i) { return Vec3(i % 20, 0, i / 20) * 2.8f + Vec3(-27, 0.75f, -27); }

// Walkers cross between x = -28 and x = 28, changing sides with each leg. On odd legs the row is
// multiplied by 7, which shares no factor with 120, so no two walkers get the same row, yet their
// paths cross. Walker 30 starts at (-28, -13.5) and heads for row 210 % 120 = 90, at (28, 13.5).
Vec3 EndOfLeg(int walker, int leg) {
    return {(walker + leg) % 2 ? 28 : -28, 0, static_cast<float>(walker * (leg % 2 ? 7 : 1) % Walkers) * 0.45f - 27};
}

/// Calls `send(walker, point)` for those whose turn it is: all at first, then one every few frames.
template <class Send>
void SendWalkers(int frame, Send send) {
    // Walker i is 5 * i frames ahead. On frame 0 all get leg 1; walker 119 then gets leg 2 on
    // frame 5, walker 118 on frame 10, and walker 0 on frame 600.
    for (int i = 0; i < Walkers; ++i) {
        const int age = frame + i * FramesPerLeg / Walkers;
        if (frame == 0 || age % FramesPerLeg == 0) send(i, EndOfLeg(i, 1 + age / FramesPerLeg));
    }
}

// The 49 tables stand in a 7 by 7 grid whose spacing grows with the side: about 6.7 for 60, about
// 11.1 for 100.
void Furnish(Ref<Object> root, float side) {
    const auto ground = root->AddChild("Ground", {0, -0.5f, 0})->Add<BoxCollider>();
    ground->size = {side, 1, side};
    ground->navRole = NavRole::Ground;
    ground->meets = 2;
    for (int i = 0; i < 49; ++i) {
        const auto table = root->AddChild("Table", Vec3(i % 7 - 3, 0, i / 7 - 3) * side / 9.0f)->Add<BoxCollider>();
        table->size = Vec3(2);
        table->navRole = NavRole::Obstacle;
        table->meets = 0;
    }
}

// Owns a launched engine with a furnished scene. The assembling function captures this and sets
// root, so a Stage must stay where it was constructed.
class Stage {
public:
    explicit Stage(float side = 60) {
        GameDefinition game;
        game.scenes[0].assemble = [this, side](Ref<Object> sceneRoot) { Furnish(root = sceneRoot, side); };
        engine.Launch(std::move(game));
    }

    void Frame() {
        // The clock moves first, so that the engine's frame sees a full step of time.
        clock.Advance(FrameSeconds);
        engine.Frame();
    }

    Ref<Object> root;

private:
    // Declared before the engine, which is constructed with it, and so destroyed after it.
    ManualClock clock;
    Engine engine{clock, {}};
};

class Counter final : public Component {
    void OnStart() override { Run(Count()); }
    void OnTriggerEnter(Ref<Collider>) override { ++count; }

    // Never ends, so every counter keeps waking about each sixth frame for as long as the
    // benchmark runs.
    Routine Count() {
        for (;; ++count) co_await Seconds(0.1f);
    }

    int count = 0;
};

void SimulationInTheEngine(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < Triggers; ++i) {
        const auto zone = stage.root->AddChild("Zone", TriggerPlace(i))->Add<BoxCollider>();
        zone->size = Vec3(TriggerSide);
        zone->isTrigger = true;
        if (i < Routines) zone->Owner()->Add<Counter>();
    }
    // Endless, so the load does not fall off as iterations go by.
    for (int i = 0; i < Tweens; ++i) Tween::Scale(Spawn("Badge"), 2, 1).Loops(Tween::Forever, Loop::Yoyo);
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < Walkers; ++i) {
        const auto body = stage.root->AddChild("Walker", EndOfLeg(i, 0))->Add<CapsuleCollider>();
        body->radius = WalkerRadius;
        body->height = WalkerHeight;
        // Lifts the capsule by half its height, so that the object's own position is at the
        // walker's feet.
        body->center.y = WalkerHeight / 2;
        agents.push_back(body->Owner()->Add<NavAgent>());
    }

    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        SendWalkers(frame++, [&](int i, Vec3 point) { agents[static_cast<size_t>(i)]->SetDestination(point); });
        stage.Frame();
    }
}
BENCHMARK(SimulationInTheEngine)->Unit(benchmark::kMillisecond);

/// Without obstacle avoidance, the cheapest that a crowd can be.
class BareCrowd {
public:
    explicit BareCrowd(Ref<Object> root) {
        // The mesh must be baked before the crowd is initialised with a pointer to it.
        NavBaker(root, &Collider::navRole, 0.35f).Bake(mesh);
        crowd.init(Walkers, WalkerRadius, &mesh);
        dtCrowdAgentParams params{};
        params.radius = WalkerRadius;
        params.height = WalkerHeight;
        params.maxSpeed = 3.5f;
        params.maxAcceleration = 20;
        params.collisionQueryRange = 2;
        // Agents take free slots in order and none is removed, so a walker's number is also its
        // agent index.
        for (int i = 0; i < Walkers; ++i) crowd.addAgent(ToBullet(EndOfLeg(i, 0)), &params);
    }

    void Send(int walker, Vec3 point) {
        dtPolyRef polygon = 0;
        Vec3 nearest;
        // Searches within 2 units each way. If nothing is found, polygon stays 0, the crowd
        // refuses the request and the walker keeps its former target. Passing &point.x relies on
        // Vec3 holding three floats in a row.
        crowd.getNavMeshQuery()->findNearestPoly(&point.x, &Reach.x, crowd.getFilter(0), &polygon, &nearest.x);
        crowd.requestMoveTarget(walker, polygon, &nearest.x);
    }
    void Frame() { crowd.update(FrameSeconds, nullptr); }
    Vec3 Place(int walker) {
        const float* at = crowd.getAgent(walker)->npos;
        return {at[0], WalkerHeight / 2, at[2]};
    }

private:
    static inline const Vec3 Reach{2};

    dtNavMesh mesh;
    dtCrowd crowd;
};

void SimulationInTheLibrariesAlone(benchmark::State& state) {
    // Serves only as the ground and tables to bake from; its engine runs no frames in the loop.
    const Stage stage;
    BareCrowd crowd(stage.root);

    // Bullet takes half extents for a box and, for a capsule, the distance between the centres of
    // its caps: 1.8 - 0.6 = 1.2.
    btBoxShape box(ToBullet(Vec3(TriggerSide / 2)));
    btCapsuleShape capsule(WalkerRadius, WalkerHeight - 2 * WalkerRadius);
    // Walkers come first, at 0 to 119, then the triggers. The world keeps pointers to these
    // objects and visits them when destroyed, so they are declared before it.
    std::deque<btCollisionObject> objects(Walkers + Triggers);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // Bounds are then updated for active objects only: the walkers, never the sleeping triggers.
    world.setForceUpdateAllAabbs(false);
    for (int i = 0; btCollisionObject & object : objects) {
        const bool walks = i < Walkers;
        object.setCollisionShape(walks ? static_cast<btCollisionShape*>(&capsule) : &box);
        object.setWorldTransform(ToBullet(walks ? crowd.Place(i) : TriggerPlace(i - Walkers), NoRotation));
        object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object.setActivationState(walks ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Walkers are in group 1 and meet group 2, triggers the reverse, so pairs of the same kind
        // are filtered out early.
        world.addCollisionObject(&object, walks ? 1 : 2, walks ? 2 : 1);
        ++i;
    }

    int frame = 0;
    float backlog = 0;
    for ([[maybe_unused]] auto _ : state) {
        SendWalkers(frame++, [&](int i, Vec3 point) { crowd.Send(i, point); });
        crowd.Frame();
        // Runs fixed steps and carries the remainder over, so the number of collision passes
        // follows the time simulated, not the number of frames.
        for (backlog += FrameSeconds; backlog >= Time::PhysicsStep; backlog -= Time::PhysicsStep) {
            for (int i = 0; i < Walkers; ++i) {
                objects[static_cast<size_t>(i)].getWorldTransform().setOrigin(ToBullet(crowd.Place(i)));
            }
            world.performDiscreteCollisionDetection();
        }
    }
}
BENCHMARK(SimulationInTheLibrariesAlone)->Unit(benchmark::kMillisecond);

void SleepingLitter(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 300; ++i) {
        const auto piece = stage.root->AddChild("Litter", TriggerPlace(i))->Add<BoxCollider>();
        piece->size = Vec3(0.3f);
        piece->layer = 2;
        piece->meets = 1;
        piece->Owner()->Add<RigidBody>();
    }
    // Three seconds for the pieces to come to rest, so that their fall is not timed.
    for (int i = 0; i < 180; ++i) stage.Frame();
    for ([[maybe_unused]] auto _ : state) stage.Frame();
}
BENCHMARK(SleepingLitter)->Unit(benchmark::kMillisecond);

void BakingTheNavMesh(benchmark::State& state) {
    const Stage stage(static_cast<float>(state.range(0)));
    // Each iteration bakes from scratch and also times the mesh's destruction.
    for ([[maybe_unused]] auto _ : state) const NavMesh mesh(stage.root);
}
BENCHMARK(BakingTheNavMesh)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

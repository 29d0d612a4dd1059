#include <span>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "playtest/Walker.h"
#include "restaurant/building/Block.h"

namespace test {
namespace {

using namespace game;

/// What the player's body is, as drawn and as the room's walls stop it.
constexpr float BodyRadius = 0.35f;

Vec3 Feet() { return CharacterMovement::Instance()->Position(); }

/// Holds the joystick over toward a heading on the floor, running `watch` after every frame, and lets go.
void Push(
    PlayTest& game, Vec3 heading, playtest::Duration time, const std::function<void()>& watch = [] {}) {
    const Vec2 at = playtest::FreePlaceOnJoystick().value();
    game.Touch(TouchPhase::Began, at);
    game.Touch(TouchPhase::Moved, at + Normalized(Vec2(heading.x, heading.z)) * 0.1f * Vec2(Screen::Size()).x);
    for (const auto end = game.Elapsed() + time; game.Elapsed() < end;) {
        game.Frames();
        watch();
    }
    game.Touch(TouchPhase::Ended, at);
}

/// How deep the body is inside what the collider stops; below 0 when it is clear of it.
float Depth(const Collider& solid) {
    const Bounds box = solid.WorldBounds();
    const Vec3 feet = Feet();
    const Vec2 outside =
        glm::max(Vec2(box.min.x - feet.x, box.min.z - feet.z), Vec2(feet.x - box.max.x, feet.z - box.max.z));
    const float apart = outside.x > 0 && outside.y > 0 ? glm::length(outside) : std::max(outside.x, outside.y);
    return BodyRadius - apart;
}

Ref<Collider> SolidOf(Ref<Object> thing) {
    for (const auto& collider : thing->GetAllInChildren<Collider>(Hidden::Skip)) {
        if (!collider->isTrigger) return collider;
    }
    throw playtest::Failure(thing->name + " has no solid");
}

struct Approach {
    const char* from;
    Vec3 offset;
};

/// Toward the middle of the thing, and a little aside of it, from the four sides and a corner.
constexpr Approach AlongAWall[] = {{"the camera's side", {0.3f, 0, -2.5f}}, {"the far side", {-0.3f, 0, 2.5f}}};
constexpr Approach FromAllSides[] = {
    AlongAWall[0],
    AlongAWall[1],
    {"the left", {-2.5f, 0, 0.2f}},
    {"the right", {2.5f, 0, -0.2f}},
    {"a corner", {1.9f, 0, 1.9f}},
};

constexpr playtest::Duration PushTime = 1.5s;

/// Pushed at the thing from each side, the player never enters it, and slides on round it.
void ExpectSolidAndSlippery(PlayTest& game, Ref<Object> thing, float reachOfThing,
                            std::span<const Approach> approaches) {
    const Ref<Collider> solid = SolidOf(thing);
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.from);
        const Vec3 start = thing->Position() + Normalized(approach.offset) * (reachOfThing + 1.5f);
        game.Walk(start);
        float deepest = -INFINITY;
        float walked = 0;
        Vec3 last = Feet();
        Push(game, thing->Position() - start, PushTime, [&] {
            deepest = std::max(deepest, Depth(*solid));
            walked += playtest::FloorDistance(Feet(), std::exchange(last, Feet()));
        });
        EXPECT_LT(deepest, 0.05f) << "the body went into it";
        // Along what stops it, it keeps at least half of its speed.
        const float freely = CharacterMovement::Instance()->RunSpeed() * static_cast<float>(PushTime.count());
        EXPECT_GT(walked, 0.5f * freely) << "it held the player";
    }
}

TEST(SolidPlay, PlantsAndTablesStopThePlayerWhoSlidesRoundThem) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerTable2"}));
    const content::PropPlan& plant = *std::ranges::find(PlanOf(1).props, "pottedPlant", &content::PropPlan::kind);
    Ref<Object> pot;
    for (const auto& renderer : Scenes::FindAll<MeshRenderer>(Hidden::Skip)) {
        if (renderer->Owner()->name.starts_with("pottedPlant") &&
            playtest::FloorDistance(renderer->Position(), plant.at) < 0.01f)
            pot = renderer->Owner();
    }
    ASSERT_TRUE(pot);
    // The front of the drawing is the pot's rim; what stops the player covers the pot all round.
    const float potRadius = plant.at.z - pot->Get<MeshRenderer>()->WorldBounds().min.z;
    const Bounds solid = SolidOf(pot)->WorldBounds();
    EXPECT_LE(solid.max.x - solid.min.x, 2 * potRadius + 0.3f);
    EXPECT_GE(std::min(solid.max.x - solid.min.x, solid.max.z - solid.min.z), 2 * potRadius);
    // The plant stands against the side wall, which rightly stops whoever comes through it from the room.
    ExpectSolidAndSlippery(game, pot, 0.5f, AlongAWall);
    ExpectSolidAndSlippery(game, game.Find<Block>("BurgerTable2")->building, 1.6f, FromAllSides);
}

TEST(SolidPlay, ATableBoughtWhereThePlayerStandsMovesThePlayerOut) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerCashier"}), {{"CoinAmount", 1000}});
    const auto block = game.Find<Block>("BurgerTable2");
    game.Walk("BurgerTable2");
    ASSERT_TRUE(game.RunUntil([&] { return block->IsBuildingUnlocked(); }, 5s));
    game.Wait(2s);
    EXPECT_LT(Depth(*SolidOf(block->building)), 0.01f);
}

TEST(SolidPlay, TheVacuumsWandStaysInsideTheWallItIsPushedAgainst) {
    playtest::SavedValues firstVisit = SaveIn(1);
    firstVisit.erase("Restaurant1_Z1_Done");
    PlayTest game = OpenRestaurant(firstVisit);
    game.Walk({2, 0, 1.5f});
    ASSERT_TRUE(StackManager::Instance()->IsVacuumEnabled());
    const auto wand = StackManager::Instance()->vacuumObi->Get<MeshRenderer>();

    // The front wall runs along z = 0, as thick as every wall.
    float furthest = INFINITY;
    Push(game, -AxisZ, 1s, [&] { furthest = std::min(furthest, wand->WorldBounds().min.z); });
    EXPECT_GT(furthest, -0.2f);
}

}  // namespace
}  // namespace test

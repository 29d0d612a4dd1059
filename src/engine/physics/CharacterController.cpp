#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

// Walls and floors are dealt with apart. A capsule swept along the whole move would spend it on the floor, catch on
// the floor's seams, and ride up low furniture on its round end.
namespace engine {
namespace {

/// What ends this near to the soles is walked on.
constexpr float StepHeight = 0.05f;
/// A move may end this deep in a wall. Twice as deep, the wall has come to the character.
constexpr float Skin = 0.005f;
constexpr float Buried = -2 * Skin;
constexpr int SlidePasses = 8;
constexpr float MaxStrides = 1000;

/// A push that meets a wall this squarely, as the share of the stride that it makes along it, is taken for head-on:
/// within some 17 degrees.
constexpr float HeadOn = 0.3f;
/// Head-on, a character goes round the end of a face that is this near, as round a table; a longer wall holds it.
constexpr float RoundTheEnd = 2.5f;
/// Along a wall a character keeps the square root of the share of its stride that the wall leaves, and at least half.
constexpr float LeastShareKept = 0.25f;

constexpr float EaseOutSpeed = 6;
constexpr int EaseOutDirections = 16;
constexpr float EaseOutStride = 0.05f;
constexpr float EaseOutReach = 8;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// A solid in its own space: a box, a line or a point, with a rounding around it.
struct Core {
    Vec3 half{0};
    float rounding = 0;
    bool isBox = false;
};

Core CoreOf(const ColliderProxy& solid) {
    if (solid.shape->isPolyhedral()) {
        return {FromBullet(static_cast<const btBoxShape&>(*solid.shape).getHalfExtentsWithMargin()), 0, true};
    }
    const Vec3 half = glm::abs(FromBullet(solid.shape->localGetSupportingVertexWithoutMargin({0, 1, 0})));
    return {half, solid.shape->getMargin(), false};
}

/// From a solid to a character's side, along the floor.
struct Clearance {
    float gap = 0;
    /// Zero when the character's middle is inside the solid.
    Vec3 away{0};
};

/// A character as an upright cylinder, and the solids within its reach. Places are those of its middle.
class Surroundings {
public:
    Surroundings(const ColliderProxy& self, float reach) {
        const auto all = PhysicsWorld::Instance().Colliders();
        if (!self.shape) return;
        start = self.bounds.Center();
        radius = self.shape->getMargin();
        soles = self.bounds.min.y;
        head = self.bounds.max.y;
        for (const ColliderProxy* other : all) {
            if (!other->obstacle || other->object == self.object) continue;
            const Vec3 outside = glm::max(other->bounds.min - start, start - other->bounds.max);
            if (std::max(outside.x, outside.z) > reach + radius) continue;
            const Collider& collider = *other->collider;
            if (!(collider.layer & self.collider->meets) || !(collider.meets & self.collider->layer)) continue;

            if (collider.navRole == NavRole::Ground || other->bounds.max.y <= soles + StepHeight) {
                if (collider.navRole != NavRole::Obstacle) floors.push_back(other);
            } else if (other->bounds.min.y < head) {
                walls.push_back(other);
            }
        }
    }

    Vec3 Start() const { return start; }

    /// In strides shorter than the radius, so that no wall is jumped.
    Vec3 Slide(Vec3 move) const {
        if (walls.empty()) return move;
        const float strides = std::clamp(std::ceil(2 * glm::length(move) / radius), 1.0f, MaxStrides);
        Vec3 at = start;
        for (int i = 0; i < static_cast<int>(strides); ++i) at = Glide(at, move / strides);
        return at - start;
    }

    /// How much of a vertical move is left at that place.
    float Rise(Vec3 at, float wanted) const {
        const std::optional<float> floor = FloorAt(at);
        if (!floor) return std::max(wanted, 0.0f);
        constexpr float RoundingNoise = 0.0001f;
        return std::max(wanted, std::abs(*floor - soles) < RoundingNoise ? 0 : *floor - soles);
    }

    /// How far it can go straight that way, up to `reach`, before it meets a wall.
    float Room(Vec3 direction, float reach) const {
        const float stride = radius / 4;
        float free = 0;
        for (float distance = stride; distance <= reach; distance += stride) {
            const Vec3 at = start + direction * distance;
            if (std::ranges::any_of(walls, [&](auto* wall) { return Measure(*wall, at).gap < 0; })) return free;
            free = distance;
        }
        return reach;
    }

    bool IsBuried() const {
        return std::ranges::any_of(walls, [&](auto* wall) { return Measure(*wall, start).gap < Buried; });
    }

    /// The shortest straight move to a free place; through a further wall only when there is no other.
    Vec3 WayOut() const {
        for (const bool throughWalls : {false, true}) {
            std::optional<Vec3> best;
            for (int i = 0; i < EaseOutDirections; ++i) {
                const Vec3 direction = AngleAxis(360.0f * static_cast<float>(i) / EaseOutDirections, AxisY) * AxisZ;
                const float limit = best ? glm::length(*best) : EaseOutReach;
                if (const auto way = WayOut(direction, limit, throughWalls)) best = way;
            }
            if (best) return *best;
        }
        return Vec3(0);
    }

private:
    Vec3 ToLocal(const ColliderProxy& solid, Vec3 at) const {
        at.y = std::clamp(solid.pose.getOrigin().y(), soles, head);
        return FromBullet(solid.pose.invXform(ToBullet(at)));
    }

    Clearance Measure(const ColliderProxy& solid, Vec3 at) const {
        const Core core = CoreOf(solid);
        const Vec3 local = ToLocal(solid, at);
        const Vec3 apart =
            Flat(FromBullet(solid.pose.getBasis() * ToBullet(local - glm::clamp(local, -core.half, core.half))));
        const float distance = glm::length(apart);
        return {distance - core.rounding - radius, distance > core.rounding ? Normalized(apart) : Vec3(0)};
    }

    /// A stride that a wall cuts short goes on along it, so that a slanting push does not crawl. The share of the
    /// speed that it keeps grows fast with the angle. A push that is head-on, or finds that way shut, goes round a
    /// round solid, or round the end of a face that is near: the nearer one first.
    Vec3 Glide(Vec3 from, Vec3 step) const {
        const Vec3 to = Stride(from, from + step);
        const float wanted = glm::length(step);
        const float share = glm::length(to - from) / wanted;
        if (!(share < 1 - Skin)) return to;
        const float kept = wanted * std::sqrt(std::max(share, LeastShareKept));
        const auto [nearer, farther] = WaysRound(from, step);
        Vec3 best = to;
        const Vec3 along = to - from;
        const bool headOn = share <= HeadOn;
        for (const Vec3& way : {headOn ? nearer : along, headOn ? farther : nearer, headOn ? along : farther}) {
            if (way == Vec3(0)) continue;
            const Vec3 glided = Stride(from, from + Normalized(way) * kept);
            const float made = glm::length(glided - from);
            if (made > glm::length(best - from) + Skin) best = glided;
            if (made > kept / 2) break;
        }
        return best;
    }

    /// Along the wall that stops the step, toward its ends, the nearer first; nothing for an end that is far.
    std::pair<Vec3, Vec3> WaysRound(Vec3 from, Vec3 step) const {
        const ColliderProxy* blocker = nullptr;
        float deepest = 0;
        for (const ColliderProxy* wall : walls) {
            const float gap = Measure(*wall, from + step).gap;
            if (gap < deepest) std::tie(blocker, deepest) = std::pair(wall, gap);
        }
        if (!blocker) return {};
        const Vec3 away = Measure(*blocker, from).away;
        if (away == Vec3(0)) return {};
        const Vec3 side = glm::cross(AxisY, away);
        const Core core = CoreOf(*blocker);
        if (!core.isBox) return glm::dot(side, step) < 0 ? std::pair(-side, side) : std::pair(side, -side);

        // How far the face runs on to either side, along its own axis.
        const Vec3 local = ToLocal(*blocker, from);
        const Vec3 localSide = FromBullet(blocker->pose.getBasis().transpose() * ToBullet(side));
        const int axis = std::abs(localSide.x) > std::abs(localSide.z) ? 0 : 2;
        const float forwards = localSide[axis] > 0 ? 1.0f : -1.0f;
        const float ahead = core.half[axis] - local[axis] * forwards;
        const float behind = core.half[axis] + local[axis] * forwards;
        const Vec3 toAhead = ahead <= RoundTheEnd ? side : Vec3(0);
        const Vec3 toBehind = behind <= RoundTheEnd ? -side : Vec3(0);
        return ahead < behind ? std::pair(toAhead, toBehind) : std::pair(toBehind, toAhead);
    }

    Vec3 Stride(Vec3 from, Vec3 to) const {
        for (int pass = 0; pass < SlidePasses; ++pass) {
            // The deepest first: where two walls join, the face then wins over the neighbour's corner.
            float deepest = 0;
            Vec3 away{0};
            for (const ColliderProxy* wall : walls) {
                const Clearance after = Measure(*wall, to);
                if (after.gap >= 0) continue;
                // A wall that has grown into the character only keeps it from going deeper.
                const Clearance before = Measure(*wall, from);
                const float depth = (before.gap < Buried ? before.gap : 0) - after.gap;
                if (before.away == Vec3(0) || depth <= deepest) continue;
                deepest = depth;
                away = after.away;
            }
            to += away * deepest;
            if (deepest <= Skin) return to;
        }
        return from;
    }

    std::optional<float> FloorAt(Vec3 at) const {
        std::optional<float> highest;
        for (const ColliderProxy* floor : floors) {
            if (Measure(*floor, at).gap > 0) continue;
            // Only ground lifts: furniture that grows under the soles must not carry the character up.
            const float top = floor->bounds.max.y;
            const float height = floor->collider->navRole == NavRole::Ground ? top : std::min(top, soles);
            highest = std::max(highest.value_or(height), height);
        }
        return highest;
    }

    std::optional<Vec3> WayOut(Vec3 direction, float limit, bool throughWalls) const {
        const bool needsFloor = FloorAt(start).has_value();
        for (float distance = EaseOutStride; distance < limit; distance += EaseOutStride) {
            const Vec3 at = start + direction * distance;
            bool free = true;
            for (const ColliderProxy* wall : walls) {
                const Clearance clearance = Measure(*wall, at);
                free &= clearance.gap >= Buried;
                if (!throughWalls && clearance.away == Vec3(0) && Measure(*wall, start).away != Vec3(0)) return {};
            }
            if (free && (!needsFloor || FloorAt(at))) return direction * distance;
        }
        return {};
    }

    Vec3 start{0};
    float radius = 0;
    float soles = 0;
    float head = 0;
    std::vector<const ColliderProxy*> walls;
    std::vector<const ColliderProxy*> floors;
};

}  // namespace

void CharacterController::Move(Vec3 displacement) {
    if (!Proxy() || !std::isfinite(glm::length(displacement))) return;
    const Surroundings around(*Proxy(), glm::length(Flat(displacement)));
    const Vec3 slide = around.Slide(Flat(displacement));
    Owner()->SetPosition(Position() + slide + AxisY * around.Rise(around.Start() + slide, displacement.y));
}

float CharacterController::RoomAhead(Vec3 direction, float reach) const {
    direction = Normalized(Flat(direction));
    if (!Proxy() || direction == Vec3(0) || !(reach > 0)) return 0;
    return Surroundings(*Proxy(), reach).Room(direction, reach);
}

void CharacterController::OnPhysicsStep() {
    if (!Proxy() || !Surroundings(*Proxy(), 0).IsBuried()) return;
    const Vec3 wayOut = Surroundings(*Proxy(), EaseOutReach).WayOut();
    Owner()->SetPosition(MoveTowards(Position(), Position() + wayOut, EaseOutSpeed * Time::PhysicsStep));
}

}  // namespace engine

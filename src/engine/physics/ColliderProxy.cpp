/*
 * Turns a scene collider into a Bullet convex shape, a pose and world bounds, and measures the gap
 * between two such shapes. Refresh calls Update when the object's pose version has changed or the
 * shape is marked stale, and Update fills the fields that IsWithin and the two simulations then
 * read. A null shape means that the collider takes no part for now.
 */
#include "engine/physics/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SmallestScale = 0.0001f;

/// Round shapes stay round under an uneven scale: they take the largest.
std::shared_ptr<btConvexInternalShape> MakeShape(const Collider& collider, Vec3 scale) {
    // Negated as a whole, so that a NaN scale gives no shape either.
    if (!glm::all(glm::greaterThan(scale, Vec3(SmallestScale)))) return nullptr;
    const Vec3 half = glm::abs(collider.LocalBounds().Size()) * scale * 0.5f;
    if (dynamic_cast<const BoxCollider*>(&collider)) return std::make_shared<btBoxShape>(ToBullet(half));

    const float radius = std::max(half.x, half.z);
    // Bullet's height leaves out the two caps: halves of 0.5, 1 and 0.5 give radius 0.5 and height
    // 1, which together stand 2 tall. One no taller than it is wide becomes a sphere.
    if (dynamic_cast<const CapsuleCollider*>(&collider) && half.y > radius) {
        return std::make_shared<btCapsuleShape>(radius, 2 * (half.y - radius));
    }
    return std::make_shared<btSphereShape>(std::max(radius, half.y));
}

}  // namespace

void ColliderProxy::Update() {
    const Vec3 newScale = glm::abs(object->WorldScale());
    if (shapeStale || newScale != scale) shape = MakeShape(*collider, newScale);
    // Read only until a nonzero pose version has been noted, so a later change of the flag has no
    // effect on this proxy.
    if (poseVersion == 0) isTrigger = collider->isTrigger;
    scale = newScale;
    shapeStale = false;
    moved = true;
    poseVersion = object->PoseVersion();

    const Vec3 center = object->ToWorld(collider->center) + collider->worldShift.value_or(Vec3(0));
    // One that is nowhere would corrupt the order of the broadphase.
    if (!std::isfinite(center.x + center.y + center.z)) {
        shape = nullptr;
        // A usable scale differs from 0, so the shape is made again once the position is finite.
        scale = Vec3(0);
    }
    if (!shape) return;
    pose = ToBullet(center, collider->worldShift ? NoRotation : object->Rotation());
    btVector3 min, max;
    shape->getAabb(pose, min, max);
    bounds = {FromBullet(min), FromBullet(max)};
}

bool ColliderProxy::IsWithin(float gap, const ColliderProxy& other) const {
    if (!shape || !other.shape) return false;
    // A distance above the gap along one axis settles it without the costlier solver.
    if (glm::any(glm::greaterThan(glm::max(bounds.min - other.bounds.max, other.bounds.min - bounds.max), Vec3(gap)))) {
        return false;
    }
    // This measures between the cores, which a margin surrounds, and fails when even those overlap.
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = other.pose.getOrigin() - pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(shape.get(), pose, other.shape.get(), other.pose, guess, result)) return true;
    return result.distance - shape->getMargin() - other.shape->getMargin() <= gap;
}

}  // namespace engine

/*
 * Gives each collider shape its bounds, and holds a proxy in the physics world from enabling to
 * disabling.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Ref<RigidBody> Collider::AttachedBody() const { return GetInParent<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    if (!worldShift) return LocalBounds().Transformed(Owner()->WorldMatrix());
    const Vec3 middle = Owner()->ToWorld(center) + *worldShift;
    // A mirrored object has a negative scale; without `abs` the minimum and maximum would change
    // places.
    const Vec3 half = glm::abs(LocalBounds().Size() * Owner()->WorldScale()) * 0.5f;
    return {middle - half, middle + half};
}

void Collider::OnEnable() { proxy = PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() {
    // The member is already null when `Remove` runs.
    if (proxy) PhysicsWorld::Instance().Remove(*std::exchange(proxy, nullptr));
}

Bounds BoxCollider::LocalBounds() const { return {center - size * 0.5f, center + size * 0.5f}; }

void SphereCollider::SetRadius(float value) {
    // An unchanged radius leaves the shape as it is.
    if (std::exchange(radius, value) != value && Proxy()) Proxy()->shapeStale = true;
}

Bounds SphereCollider::LocalBounds() const { return {center - radius, center + radius}; }

Bounds CapsuleCollider::LocalBounds() const {
    // Never lower than its caps: radius 0.5 with height 0.6 still reaches 0.5 up and down.
    const Vec3 half{radius, std::max(height * 0.5f, radius), radius};
    return {center - half, center + half};
}

}  // namespace engine

/*
 * Holds the list of enabled colliders and runs the fixed step over both simulations. Refresh
 * passes each changed collider on to both, once before the bodies move and again if any did, so
 * that Detect sees final poses.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Global.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

Global<PhysicsWorld> instance;

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return *instance; }

std::shared_ptr<ColliderProxy> PhysicsWorld::Add(Collider& collider) {
    Broadphase::RequireRoom(colliders.size());
    auto proxy = std::make_shared<ColliderProxy>();
    proxy->collider = &collider;
    proxy->object = &*collider.Owner();
    proxy->serial = ++enabledSoFar;
    // A bare pointer: the caller owns the proxy and has to call Remove before letting it go.
    colliders.push_back(proxy.get());
    return proxy;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    overlaps.Remove(proxy);
    dynamics.Remove(proxy);
    std::erase(colliders, &proxy);
    // Contacts may keep the proxy alive for longer, and recognise a disabled one by this null.
    proxy.collider = nullptr;
}

std::span<ColliderProxy* const> PhysicsWorld::Colliders() {
    Refresh();
    return colliders;
}

void PhysicsWorld::Refresh() {
    for (ColliderProxy* proxy : colliders) {
        if (!proxy->Refresh()) continue;
        overlaps.Place(*proxy);
        dynamics.Place(*proxy);
    }
}

void PhysicsWorld::Step(float seconds) {
    Refresh();
    if (dynamics.Step(seconds)) Refresh();
    overlaps.Detect();
    // Cleared before the listeners run, so that a refresh which they cause still counts for the
    // next step.
    for (ColliderProxy* proxy : colliders) proxy->moved = false;
    overlaps.Deliver();
}

void Physics::Step(float seconds) { instance->Step(seconds); }

}  // namespace engine

/*
 * Connects the rigid body and hinge components to the simulation: enabling registers a fresh proxy
 * and disabling withdraws it. Forces are only summed up in the proxy, for the next step to apply.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A force acts for one step: if that were 0.02 seconds, a force of 10 would give an impulse of
// 0.2.
Vec3 Impulse(Vec3 amount, ForceMode mode) { return mode == ForceMode::Force ? amount * Time::PhysicsStep : amount; }

}  // namespace

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value || !proxy) return;
    // The new proxy starts without a body, so the velocity and any waiting impulses are lost.
    OnDisable();
    OnEnable();
}

Vec3 RigidBody::Velocity() const {
    return proxy && proxy->body && proxy->body->isActive() ? FromBullet(proxy->body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (proxy && !kinematic) proxy->impulse += Impulse(force, mode);
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Owner()->Rotation() * force, mode); }

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (proxy && !kinematic) proxy->angularImpulse += Impulse(torque, mode);
}

void RigidBody::OnEnable() {
    proxy = std::make_shared<BodyProxy>();
    proxy->component = this;
    proxy->object = &*Owner();
    PhysicsWorld::Instance().dynamics.Add(*proxy);
}

// The exchanged pointer lives until the call returns, so the proxy outlasts its removal while
// Proxy() already answers null.
void RigidBody::OnDisable() { PhysicsWorld::Instance().dynamics.Remove(*std::exchange(proxy, nullptr)); }

void HingeJoint::SetConnectedBody(Ref<RigidBody> body) {
    connected = body;
    if (!proxy) return;
    // Taking the hinge out releases its old constraint, and the next step hooks it to the new
    // body.
    OnDisable();
    OnEnable();
}

void HingeJoint::OnEnable() {
    proxy = std::make_shared<HingeProxy>();
    proxy->component = this;
    PhysicsWorld::Instance().dynamics.Add(*proxy);
}

void HingeJoint::OnDisable() { PhysicsWorld::Instance().dynamics.Remove(*std::exchange(proxy, nullptr)); }

}  // namespace engine

/*
 * Keeps a Bullet world in step with the scene: solid colliders stand in it as static obstacles, or
 * lend their shape to the rigid body on their object. Place, Add and Remove mostly mark things as
 * stale, and the next Step does the rebuilding. Step first brings bodies up to date, then applies
 * impulses, then hooks hinges, since each of these needs the bodies that the one before has made.
 * Poses flow from object to body in Follow and Build, and back in MoveObject; the pose version
 * tells the two directions apart.
 */
#include "engine/physics/Dynamics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Bullet multiplies the friction of the two that touch, so 0.8 on 0.8 acts as 0.64.
constexpr float Friction = 0.8f;
constexpr float SmallestMass = 0.0001f;
/// Gives a body without a collider its inertia.
constexpr float BareRadius = 0.5f;
// Litter has to come to rest soon: nothing spins for long, and round things do not roll away.
constexpr float SpinDamping = 0.5f;
// Bullet keeps a share of 1 minus the damping per second, so a thousandth of the spin is left
// after one second.
constexpr float RollDamping = 0.999f;
constexpr float RestingSpeed = 0.3f;
constexpr float RestingSpin = 1;
constexpr float SecondsUntilSleep = 0.4f;
/// What has fallen off the world stops here.
constexpr float Abyss = -100;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

// Pairs of two static objects are kept out of the broadphase, as neither could react to the other.
bool OneCanMove(const void* a, const void* b) {
    return !static_cast<const btCollisionObject*>(a)->isStaticObject() ||
           !static_cast<const btCollisionObject*>(b)->isStaticObject();
}

template <class Visit>
void ForEachCollider(const Object& object, Visit visit) {
    for (const auto& component : object.RawComponents()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->Proxy()) visit(*collider->Proxy());
    }
}

BodyProxy* BodyOf(Ref<RigidBody> body) { return body ? body->Proxy() : nullptr; }

bool IsMoving(const BodyProxy& proxy) { return proxy.body && !proxy.body->isStaticObject() && proxy.body->isActive(); }

// Bullet places a body by its centre of mass, so the turned offset is added here and taken off
// again in MoveObject.
btTransform PoseOfObject(const BodyProxy& proxy) {
    const Quat rotation = proxy.object->Rotation();
    return ToBullet(proxy.object->Position() + rotation * proxy.center, rotation);
}

void ApplyImpulses(BodyProxy& proxy) {
    // Emptied even without a body, so that impulses do not pile up while there is nothing to push.
    const Vec3 impulse = std::exchange(proxy.impulse, Vec3(0));
    const Vec3 angularImpulse = std::exchange(proxy.angularImpulse, Vec3(0));
    if (!proxy.body || (impulse == Vec3(0) && angularImpulse == Vec3(0))) return;
    // Bullet does not wake a sleeping body for an impulse.
    proxy.body->activate();
    proxy.body->applyCentralImpulse(ToBullet(impulse));
    proxy.body->applyTorqueImpulse(ToBullet(angularImpulse));
}

void MoveObject(BodyProxy& proxy) {
    const btTransform& pose = proxy.body->getWorldTransform();
    const Quat rotation = FromBullet(pose.getRotation());
    proxy.object->SetPosition(FromBullet(pose.getOrigin()) - rotation * proxy.center);
    proxy.object->SetRotation(rotation);
    // Notes the version that the two setters have just caused. Otherwise Follow would take this
    // move for one from outside and keep the body awake.
    proxy.poseVersion = proxy.object->PoseVersion();
    if (pose.getOrigin().y() < Abyss) proxy.body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace

Dynamics::Dynamics()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      broadphase(&OneCanMove),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBullet(Physics::Gravity));
    // Bullet now updates the bounds of active objects only, so whatever moves a sleeping or static
    // one has to call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    gDeactivationTime = SecondsUntilSleep;
}

void Dynamics::Place(ColliderProxy& proxy) {
    if (proxy.isTrigger) return;
    // With the same shape the obstacle only moves. A remade shape is a new pointer even at equal
    // size, so it falls through, and the choice between obstacle and body is made afresh.
    if (proxy.obstacle && proxy.obstacleShape == proxy.shape) {
        proxy.obstacle->setWorldTransform(proxy.pose);
        world.updateSingleAabb(proxy.obstacle.get());
        return WakeNeighbours(*proxy.obstacle);
    }
    RemoveObstacle(proxy);
    if (BodyProxy* owner = BodyOf(proxy.object->Get<RigidBody>()); owner && !owner->component->IsKinematic()) {
        // A body that already holds this very shape needs no rebuilding; Follow handles its change
        // of pose.
        owner->stale |= owner->shape != proxy.shape;
        return;
    }
    if (!proxy.shape) return;
    proxy.obstacle = std::make_unique<btCollisionObject>();
    // Bullet keeps a bare pointer to the shape, so this reference holds it alive after the
    // collider has moved on to another.
    proxy.obstacleShape = proxy.shape;
    proxy.obstacle->setCollisionShape(proxy.shape.get());
    proxy.obstacle->setWorldTransform(proxy.pose);
    proxy.obstacle->setFriction(Friction);
    proxy.obstacle->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(proxy.obstacle.get(), static_cast<int>(proxy.collider->layer),
                             static_cast<int>(proxy.collider->meets));
    WakeNeighbours(*proxy.obstacle);
}

void Dynamics::Remove(ColliderProxy& proxy) {
    RemoveObstacle(proxy);
    if (BodyProxy* owner = BodyOf(proxy.object->Get<RigidBody>())) owner->stale = true;
}

void Dynamics::RemoveObstacle(ColliderProxy& proxy) {
    if (!proxy.obstacle) return;
    // Has to come before the removal, which takes the broadphase handle and its pairs away. A body
    // asleep on the obstacle would otherwise hang in the air.
    WakeNeighbours(*proxy.obstacle);
    world.removeCollisionObject(proxy.obstacle.get());
    proxy.obstacle.reset();
}

void Dynamics::Add(BodyProxy& proxy) {
    bodies.push_back(&proxy);
    // The next refresh remakes the shapes and calls Place, which then turns a standing obstacle
    // into the body's shape. Removing a body does the same in reverse.
    ForEachCollider(*proxy.object, [](ColliderProxy& collider) { collider.shapeStale = true; });
}

void Dynamics::Remove(BodyProxy& proxy) {
    Dismantle(proxy);
    std::erase(bodies, &proxy);
    ForEachCollider(*proxy.object, [](ColliderProxy& collider) { collider.shapeStale = true; });
}

void Dynamics::Add(HingeProxy& proxy) { hinges.push_back(&proxy); }

void Dynamics::Remove(HingeProxy& proxy) {
    Unhook(proxy);
    std::erase(hinges, &proxy);
}

bool Dynamics::Step(float seconds) {
    for (BodyProxy* proxy : bodies) {
        Follow(*proxy);
        ApplyImpulses(*proxy);
    }
    for (HingeProxy* proxy : hinges) {
        if (!proxy->constraint) Hook(*proxy);
    }
    // Has to follow the two loops above, since a moved object, an impulse or a new hinge may just
    // have woken a body.
    if (std::ranges::none_of(bodies, [](const BodyProxy* proxy) { return IsMoving(*proxy); })) return false;

    // With 0 substeps Bullet advances by exactly the given time in one step, without dividing it
    // or saving a remainder.
    world.stepSimulation(seconds, 0);
    for (BodyProxy* proxy : bodies) {
        if (IsMoving(*proxy)) MoveObject(*proxy);
    }
    return true;
}

void Dynamics::Follow(BodyProxy& proxy) {
    if (proxy.stale) return Build(proxy);
    // Equal versions mean that nobody but MoveObject has moved the object since the last look.
    if (!proxy.body || proxy.poseVersion == proxy.object->PoseVersion()) return;
    proxy.poseVersion = proxy.object->PoseVersion();
    proxy.body->setCenterOfMassTransform(PoseOfObject(proxy));
    proxy.body->activate();
    world.updateSingleAabb(proxy.body.get());
    // Hinged partners may be asleep and would not notice that this body has jumped.
    for (int i = 0; i < proxy.body->getNumConstraintRefs(); ++i) {
        proxy.body->getConstraintRef(i)->getRigidBodyA().activate();
        proxy.body->getConstraintRef(i)->getRigidBodyB().activate();
    }
}

void Dynamics::Build(BodyProxy& proxy) {
    const RigidBody& settings = *proxy.component;
    // Both speeds are read before Dismantle destroys the body that holds them, so a change of
    // shape does not stop a moving one.
    const Vec3 velocity = settings.Velocity();
    const Vec3 spin = proxy.body ? FromBullet(proxy.body->getAngularVelocity()) : Vec3(0);
    Dismantle(proxy);
    // Cleared before the early return below, so a body scaled to nothing is not retried in each
    // step; Place marks it again when the shape returns.
    proxy.stale = false;
    proxy.poseVersion = proxy.object->PoseVersion();

    // A kinematic body is only something to hinge to: its collider stands in the world by itself.
    const ColliderProxy* solid = nullptr;
    ForEachCollider(*proxy.object, [&](const ColliderProxy& collider) {
        if (!solid && !collider.isTrigger && !settings.IsKinematic()) solid = &collider;
    });
    if (solid && !solid->shape) return;
    proxy.shape = solid ? solid->shape : std::make_shared<btSphereShape>(BareRadius);
    proxy.center = solid ? solid->collider->center * proxy.object->WorldScale() : Vec3(0);

    // Bullet treats mass 0 as static. That is wanted for a kinematic body, while the lower limit
    // keeps others movable even with a mass of 0.
    const float mass = settings.IsKinematic() ? 0 : std::max(settings.mass, SmallestMass);
    // No motion state is passed, which is why MoveObject copies the pose by hand.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, proxy.shape.get());
    proxy.shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = PoseOfObject(proxy);
    info.m_friction = Friction;
    // Bullet scales the velocity by (1 - damping) to the power of the seconds, which makes this
    // exp(-drag * seconds). A drag of 1 gives a damping of 0.632, and 0.368 of the speed is left
    // after one second.
    info.m_linearDamping = 1 - std::exp(-settings.drag);
    info.m_angularDamping = solid && !proxy.shape->isPolyhedral() ? RollDamping : SpinDamping;
    info.m_linearSleepingThreshold = RestingSpeed;
    info.m_angularSleepingThreshold = RestingSpin;
    proxy.body = std::make_unique<btRigidBody>(info);
    proxy.body->setLinearVelocity(ToBullet(velocity));
    proxy.body->setAngularVelocity(ToBullet(spin));
    // Has to be set before the body is added, because that is when the world hands it its gravity.
    if (!settings.useGravity) proxy.body->setFlags(proxy.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Without a solid collider, layer and mask are 0 and share no bit with anything.
    world.addRigidBody(proxy.body.get(), solid ? static_cast<int>(solid->collider->layer) : 0,
                       solid ? static_cast<int>(solid->collider->meets) : 0);
}

void Dynamics::Dismantle(BodyProxy& proxy) {
    const btRigidBody* body = proxy.body.get();
    if (!body) return;
    // A constraint refers to both its bodies, so it has to go before either does. The hinge stays
    // listed, and a later Step hooks it again when the bodies are back.
    for (HingeProxy* hinge : hinges) {
        const btHingeConstraint* constraint = hinge->constraint.get();
        if (constraint && (&constraint->getRigidBodyA() == body || &constraint->getRigidBodyB() == body))
            Unhook(*hinge);
    }
    WakeNeighbours(*body);
    world.removeRigidBody(proxy.body.get());
    proxy.body.reset();
    proxy.shape.reset();
}

void Dynamics::Hook(HingeProxy& proxy) {
    const HingeJoint& joint = *proxy.component;
    const BodyProxy* own = BodyOf(joint.Get<RigidBody>());
    const BodyProxy* other = BodyOf(joint.ConnectedBody());
    if (!own || !own->body || own->body->isStaticObject() || own == other) return;
    // A connected body that is not built yet means waiting for a later step, not hinging to the
    // world.
    if (joint.ConnectedBody() && (!other || !other->body)) return;

    // Bullet's hinges turn about their frame's z.
    const btTransform frame =
        ToBullet(own->object->ToWorld(joint.anchor), LookRotation(own->object->Rotation() * joint.axis));
    // Both bodies store the same world frame in their own space, so the hinge takes their present
    // poses as its start and pulls neither of them.
    const auto seenFrom = [&](const BodyProxy& body) { return body.body->getWorldTransform().inverseTimes(frame); };
    proxy.constraint =
        other ? std::make_unique<btHingeConstraint>(*own->body, *other->body, seenFrom(*own), seenFrom(*other))
              : std::make_unique<btHingeConstraint>(*own->body, seenFrom(*own));
    // The flag stops the linked bodies from colliding with each other. It also makes Bullet list
    // the constraint with both, which is the list that Follow walks.
    world.addConstraint(proxy.constraint.get(), other != nullptr);
    own->body->activate();
}

void Dynamics::Unhook(HingeProxy& proxy) {
    if (!proxy.constraint) return;
    // Woken first, so that what hung on the hinge starts to fall.
    proxy.constraint->getRigidBodyA().activate();
    proxy.constraint->getRigidBodyB().activate();
    world.removeConstraint(proxy.constraint.get());
    proxy.constraint.reset();
}

// Walks through all pairs, and goes by overlapping bounds, not by real contact. The object needs
// its broadphase handle still; activate leaves static objects as they are.
void Dynamics::WakeNeighbours(const btCollisionObject& object) {
    const btBroadphaseProxy* handle = object.getBroadphaseHandle();
    for (const btBroadphasePair& pair : broadphase.Pairs()) {
        if (pair.m_pProxy0 != handle && pair.m_pProxy1 != handle) continue;
        static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)->activate();
        static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)->activate();
    }
}

}  // namespace engine

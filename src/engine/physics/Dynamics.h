#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// An enabled rigid body as the physics sees it.
struct BodyProxy {
    RigidBody* component = nullptr;
    Object* object = nullptr;
    /// Null until its first step, and while it is scaled to nothing.
    std::unique_ptr<btRigidBody> body;
    std::shared_ptr<btCollisionShape> shape;
    /// From the object's origin to the centre of mass, along the object's axes.
    Vec3 center{0};
    uint32_t poseVersion = 0;
    bool stale = true;
    // Due in the next step.
    Vec3 impulse{0};
    Vec3 angularImpulse{0};
};

struct HingeProxy {
    HingeJoint* component = nullptr;
    /// Null until both its bodies are there.
    std::unique_ptr<btHingeConstraint> constraint;
};

/// Moves the rigid bodies among the solid colliders. While all of them sleep, Bullet is not stepped at all.
class Dynamics {
public:
    Dynamics();

    /// After the collider's pose or shape has changed.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Add(BodyProxy& proxy);
    void Remove(BodyProxy& proxy);
    void Add(HingeProxy& proxy);
    void Remove(HingeProxy& proxy);

    /// Answers whether anything moved.
    bool Step(float seconds);

private:
    void Follow(BodyProxy& proxy);
    void Build(BodyProxy& proxy);
    void Dismantle(BodyProxy& proxy);
    void Hook(HingeProxy& proxy);
    void Unhook(HingeProxy& proxy);
    void RemoveObstacle(ColliderProxy& proxy);
    void WakeNeighbours(const btCollisionObject& object);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<BodyProxy*> bodies;
    std::vector<HingeProxy*> hinges;
};

}  // namespace engine

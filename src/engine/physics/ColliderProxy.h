#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <memory>

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A collider as the physics sees it, from one enabling to the next disabling.
struct ColliderProxy : std::enable_shared_from_this<ColliderProxy> {
    /// Null once it is disabled.
    Collider* collider = nullptr;
    const Object* object = nullptr;
    /// Counts up with every enabling, and orders the trigger calls.
    uint64_t serial = 0;
    uint32_t poseVersion = 0;
    bool shapeStale = true;
    /// Since the last step.
    bool moved = false;
    bool isTrigger = false;

    /// Null while it is scaled to nothing. A rigid body may share it.
    std::shared_ptr<btConvexInternalShape> shape;
    Vec3 scale{0};
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;

    btBroadphaseProxy* overlapHandle = nullptr;
    /// What stops rigid bodies; null for a trigger, and for the shape of a moving body.
    std::unique_ptr<btCollisionObject> obstacle;
    std::shared_ptr<btCollisionShape> obstacleShape;

    /// Catches up with the object, and answers whether anything changed.
    bool Refresh() {
        if (!shapeStale && poseVersion == object->PoseVersion()) return false;
        Update();
        return true;
    }
    /// Whether the two surfaces are at most `gap` apart.
    bool IsWithin(float gap, const ColliderProxy& other) const;

private:
    void Update();
};

}  // namespace engine

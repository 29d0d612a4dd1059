#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

struct BodyProxy;
struct HingeProxy;

enum class ForceMode { Force, Impulse };

/// Lets gravity, forces and solid colliders move its object, with the shape of the collider on the same object.
/// A kinematic one follows its object instead. Bodies at rest cost next to nothing.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    bool useGravity = true;

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    Vec3 Velocity() const;

    /// These act in the next physics step, and do nothing to a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// For the physics' own use; null unless it is enabled and shown.
    BodyProxy* Proxy() const { return proxy.get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<BodyProxy> proxy;
    bool kinematic = false;
};

/// Hinges the rigid body on its object to another one, or to the world.
class HingeJoint final : public Component {
public:
    /// In the object's space.
    Vec3 anchor{0};
    Vec3 axis = AxisX;

    Ref<RigidBody> ConnectedBody() const { return connected; }
    void SetConnectedBody(Ref<RigidBody> body);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<HingeProxy> proxy;
    Ref<RigidBody> connected;
};

}  // namespace engine

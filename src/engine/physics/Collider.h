#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
struct ColliderProxy;

/// One bit for each layer; the scene gives them their meaning.
using Layers = uint32_t;
inline constexpr Layers AllLayers = ~Layers{0};

/// What a collider is to the navigation mesh.
enum class NavRole { Ignored, Ground, Obstacle };

/// A shape that follows its object's world pose and scale. A solid one stops movers and rigid bodies. When two overlap
/// and at least one is a trigger, the components on both objects hear enter, stay and exit at the physics steps.
///
/// Enter also fires for one that is spawned, moved or enabled inside another. Disabling, hiding or destroying sends no
/// exit, and switching off and on repeats the enter. The public fields are read at the first step after it is
/// enabled. One that is scaled to nothing meets nothing.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};
    /// Two colliders meet only when each one's layer is among those that the other meets.
    Layers layer = 1;
    Layers meets = AllLayers;
    NavRole navRole = NavRole::Ignored;
    /// A further object whose components hear this collider's contacts.
    Ref<Object> alsoTells;
    /// When given, the shape keeps the world's axes however its object turns, and stands this far along them from
    /// `center`: for an outline on the floor that must not swing round with its owner.
    std::optional<Vec3> worldShift;

    /// On its own object or the nearest ancestor that has one; may be empty.
    Ref<RigidBody> AttachedBody() const;
    /// Also while it is hidden.
    Bounds WorldBounds() const;
    /// The box around the shape, in the object's space.
    virtual Bounds LocalBounds() const = 0;

    /// For the physics' own use; null unless it is enabled and shown.
    ColliderProxy* Proxy() const { return proxy.get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    Bounds LocalBounds() const override;
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    /// Keeps its contacts.
    void SetRadius(float value);

    Bounds LocalBounds() const override;

private:
    float radius = 0.5f;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Bounds LocalBounds() const override;
};

/// A capsule that is moved by hand and slides along the solid colliders that it meets. When one appears around it, it
/// is eased out. Floors are flat: it sinks to the one below, never climbs, and keeps its height where there is none.
class CharacterController final : public CapsuleCollider {
public:
    void Move(Vec3 displacement);
    /// How far it could move that way along the floor before it met a solid, up to `reach`. Slow for a long reach.
    float RoomAhead(Vec3 direction, float reach) const;

private:
    void OnPhysicsStep() override;
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Dynamics.h"
#include "engine/physics/Overlaps.h"

namespace engine {

/// All enabled colliders, and the two simulations that they take part in.
class PhysicsWorld {
public:
    Dynamics dynamics;

    static PhysicsWorld& Instance();

    std::shared_ptr<ColliderProxy> Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    /// In the order of their enabling, and up to date with their objects.
    std::span<ColliderProxy* const> Colliders();

    void Step(float seconds);

private:
    void Refresh();

    Overlaps overlaps;
    std::vector<ColliderProxy*> colliders;
    uint64_t enabledSoFar = 0;
};

}  // namespace engine

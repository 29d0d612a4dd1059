#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/navigation/Navigation.h"

namespace playtest {

/// Along the floor.
inline float FloorDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }
/// Whether the point lies within the collider's outline on the floor, grown by `margin`.
bool Covers(const engine::Collider& collider, engine::Vec3 point, float margin = 0);

/// Where the player can walk just now: round what is solid at this moment, and so over what is not built yet. Where
/// there is room it also keeps off the pads that open a panel, and off the bins while they would swallow an order.
class FloorMap {
public:
    /// The corners of the way to the point, or to the edge of the thing that stands on it. Empty when it is shut off.
    std::vector<engine::Vec3> RouteTo(engine::Vec3 point);

private:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    struct Chart {
        Colliders obstacles;
        /// Furniture grows from nothing when it is built.
        float girth = 0;
        std::unique_ptr<engine::NavMesh> mesh;
    };

    void Survey();
    std::vector<engine::Vec3> RouteRound(Colliders obstacles, engine::Vec3 point);
    const engine::NavMesh& MeshRound(Colliders obstacles);

    engine::Ref<engine::CharacterController> body;
    Colliders solids;
    Colliders pads;
    Colliders bins;
    /// The latest few, since each takes tens of milliseconds.
    std::deque<Chart> charts;
};

}  // namespace playtest

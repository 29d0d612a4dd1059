#pragma once

#include <DetourNavMesh.h>

#include "engine/navigation/Navigation.h"

namespace engine {

/// Turns colliders into the polygons of a navigation mesh, which lie in the plane y = 0.
class NavBaker {
public:
    NavBaker(Ref<Object> root, const NavMesh::RoleOf& roleOf, float agentRadius);

    bool HasGround() const { return !grounds.empty(); }
    float FloorHeight() const { return floorHeight; }

    /// A polygon's flags name its island: one bit for each, from the largest down, and none for a mere pocket.
    void Bake(dtNavMesh& mesh) const;

private:
    /// A convex outline on the floor.
    struct Footprint {
        std::vector<Vec3> corners;
        Bounds bounds;
    };

    static Footprint FootprintOf(const Collider& collider, float margin);
    void BakeTile(dtNavMesh& mesh, IVec2 tile) const;

    std::vector<Footprint> grounds;
    std::vector<Footprint> obstacles;
    Bounds area;
    float floorHeight = 0;
    int edgeCells = 0;
};

}  // namespace engine

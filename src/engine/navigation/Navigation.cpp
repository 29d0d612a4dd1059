/*
 * Answers where one can stand and how to walk there, on a mesh that NavBaker makes. Points are
 * snapped to the mesh near y = 0, searched there, and lifted back to the floor's height on the way
 * out. The free functions of Navigation pass their calls to one scene-wide mesh, which is absent
 * until Bake. Without a mesh or without ground, queries return nothing or an empty path.
 */
#include "engine/navigation/Navigation.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Global.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBaker.h"

namespace engine {
namespace {

constexpr int MaxSearchNodes = 8192;
constexpr int MaxPathPolygons = 1024;
constexpr int MaxCorners = 256;
/// Further than any world is wide.
constexpr float Anywhere = 1000;

Global<std::optional<NavMesh>> sceneMesh;

}  // namespace

// The query keeps a pointer to the mesh beside it, so this must stay at one address, and the mesh
// is declared first to be destroyed last.
struct NavMesh::Detour {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    dtNavMesh mesh;
    dtNavMeshQuery query;
    float floorHeight = 0;

    Vec3 OnFloor(Vec3 point) const { return {point.x, floorHeight, point.z}; }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, const dtQueryFilter& filter) const {
        // An infinity or a NaN in either coordinate spoils the sum, even two infinities of
        // opposite sign.
        if (!std::isfinite(point.x + point.z)) return {};
        point.y = 0;
        // In growing boxes: a small one is cheap, but what it finds in a corner need not be the nearest.
        for (float reach = 0.25f;; reach *= 3) {
            const Vec3 extents{reach, 1, reach};
            Spot spot;
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            const float distance = std::hypot(spot.point.x - point.x, spot.point.z - point.z);
            // A find at 0.24 along both axes is 0.34 away, beyond a reach of 0.25. Something
            // nearer may lie just outside the box, so the next one, of 0.75, must decide.
            if (spot.polygon && distance <= std::min(reach, maxDistance)) return spot;
            // Written as a negation so that a NaN distance ends the loop too.
            if (!(reach < std::min(maxDistance, Anywhere))) return {};
        }
    }

    bool Sees(const Spot& from, Vec3 to, const dtQueryFilter& filter) const {
        dtRaycastHit hit{};
        const dtStatus status = query.raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit);
        // When nothing is in the way, Detour reports a huge t; otherwise it is the fraction of the
        // way to the wall.
        return dtStatusSucceed(status) && hit.t >= 1 - FLT_EPSILON;
    }

    std::vector<Vec3> Corners(const Spot& start, const Spot& end, const dtQueryFilter& filter) const {
        std::array<dtPolyRef, MaxPathPolygons> corridor;
        int length = 0;
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(), &length,
                       MaxPathPolygons);
        std::array<float, 3 * MaxCorners> points;
        std::array<dtPolyRef, MaxCorners> polygons;
        int count = 0;
        query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, points.data(), nullptr,
                               polygons.data(), &count, MaxCorners);
        const auto corner = [&](size_t i) { return Vec3(points[3 * i], points[3 * i + 1], points[3 * i + 2]); };

        // The corridor may bend round the mere corner of a polygon, in the open: such corners are cut.
        std::vector<Vec3> path{OnFloor(start.point)};
        for (size_t at = 0; at + 1 < static_cast<size_t>(count);) {
            // Tries the furthest corner first and steps back until one is in sight. The next
            // corner is taken untested, so the loop moves on each time.
            size_t next = static_cast<size_t>(count) - 1;
            while (next > at + 1 && !Sees({polygons[at], corner(at)}, corner(next), filter)) --next;
            path.push_back(OnFloor(corner(at = next)));
        }
        return path;
    }
};

NavMesh::NavMesh(Ref<Object> root, float agentRadius) : NavMesh(root, &Collider::navRole, agentRadius) {}

NavMesh::NavMesh(Ref<Object> root, const RoleOf& roleOf, float agentRadius) {
    const NavBaker baker(root, roleOf, agentRadius);
    if (!baker.HasGround()) return;
    detour = std::make_unique<Detour>();
    detour->floorHeight = baker.FloorHeight();
    baker.Bake(detour->mesh);
    if (dtStatusFailed(detour->query.init(&detour->mesh, MaxSearchNodes))) throw Error("Could not set up path finding");
}

// Defined here, where Detour is a complete type that unique_ptr can delete.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
    const auto spot = detour ? detour->Nearest(point, maxDistance, {}) : std::nullopt;
    return spot ? std::optional(detour->OnFloor(spot->point)) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = detour ? detour->Nearest(from, Reach, {}) : std::nullopt;
    if (!start) return {};
    uint16_t island = 0;
    detour->mesh.getPolyFlags(start->polygon, &island);
    dtQueryFilter reachable;
    reachable.setIncludeFlags(island);
    // The goal is sought on the start's island only, so a goal across a gap becomes the nearest
    // point on this side. If none is found, the start serves as the goal.
    return detour->Corners(*start, detour->Nearest(to, Anywhere, reachable).value_or(*start), reachable);
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    return *sceneMesh ? (*sceneMesh)->NearestPoint(point, maxDistance) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    return *sceneMesh ? (*sceneMesh)->FindPath(from, to) : std::vector<Vec3>();
}

// The old mesh is destroyed before the new one is built; if baking throws, there is none.
void Navigation::Bake(Ref<Object> sceneRoot) { sceneMesh->emplace(sceneRoot); }

void Navigation::Step(float seconds) { NavAgent::AdvanceAll(seconds); }

}  // namespace engine

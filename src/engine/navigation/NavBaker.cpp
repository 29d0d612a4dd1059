/*
 * Cuts the floor that colliders leave free into a tiled Detour mesh, by way of Recast. The
 * constructor reads the colliders once and keeps flat outlines of them, so baking no longer
 * touches the scene. Bake lays a grid of tiles over the grounds' common area, and BakeTile takes
 * each from outlines to cells, regions, contours and polygons. Only when all tiles are in place
 * does FlagIslands find out what connects, as an island may span many tiles. A failing step
 * throws.
 */
#include "engine/navigation/NavBaker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <set>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr float CellSize = 0.2f;
/// Tiles keep the polygons compact, which the search needs to find short ways.
constexpr int TileCells = 48;
constexpr float TileSize = TileCells * CellSize;
// Regions below this size may merge with a neighbour: 400 cells of 0.04 are 16 square units.
constexpr int MergedRegionCells = 400;
constexpr int MaxTilePolygons = 1024;
/// In cells: just enough to straighten the steps of a diagonal edge.
constexpr float OutlineTolerance = 0.9f;
constexpr float Headroom = 2;
constexpr float SmallestIsland = 6;

// Recast thinks in volumes. Ours is one cell thick, with the ground in it.
constexpr float CellHeight = 0.01f;
constexpr int WalkableHeight = 3;
constexpr int WalkableClimb = 1;

void Require(bool succeeded) {
    if (!succeeded) throw Error("Could not build the navigation mesh");
}

// Checks for null before wrapping, so that a Recast object is freed on each way out, exceptions
// included.
template <class T>
auto Owned(T* data, void (*release)(T*)) {
    Require(data != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(data, release);
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Recast drops a region of one cell, but in a tile's corner that cell may be all that joins the two ends of a narrow
/// diagonal gap. It is given a neighbour.
void WidenLoneCorners(rcCompactHeightfield& open, int border) {
    // The area of a column's first span, or null where it has none. One span is enough, since all
    // ground lies in one layer.
    const auto areaAt = [&](int x, int z) {
        const rcCompactCell& cell = open.cells[x + z * open.width];
        return cell.count > 0 ? &open.areas[cell.index] : nullptr;
    };
    const auto isOpen = [&](int x, int z) { return areaAt(x, z) && *areaAt(x, z) != RC_NULL_AREA; };
    // The tile's own first and last cells, each with the step that leads inward. With a border of
    // 3 they are 3 and 50.
    const std::pair<int, int> sides[] = {{border, 1}, {border + TileCells - 1, -1}};
    for (const auto& [x, inwardX] : sides) {
        for (const auto& [z, inwardZ] : sides) {
            if (!isOpen(x, z) || isOpen(x + inwardX, z) || isOpen(x, z + inwardZ)) continue;
            if (unsigned char* neighbour = areaAt(x + inwardX, z)) *neighbour = RC_WALKABLE_AREA;
        }
    }
}

void AddTile(dtNavMesh& mesh, IVec2 tile, rcPolyMesh& polygons) {
    if (polygons.npolys == 0) return;
    Require(polygons.npolys <= MaxTilePolygons);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    // Still 0, which hides the polygons from queries until FlagIslands has run.
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.walkableHeight = params.walkableClimb = Headroom;
    params.cs = CellSize;
    params.ch = CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The mesh owns the data only once addTile has succeeded. After a failure it must be freed
    // here, and before Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

struct Island {
    std::vector<dtPolyRef> polygons;
    float area = 0;
};

// Collects the polygons linked to the seed, directly or through others; the list is also the
// queue. The caller must have put the seed into `seen`, or a neighbour's link would add it again.
Island Flood(const dtNavMesh& mesh, dtPolyRef seed, std::set<dtPolyRef>& seen) {
    Island island{{seed}};
    for (size_t next = 0; next < island.polygons.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(island.polygons[next], &tile, &polygon);
        const auto corner = [&](int i) {
            const float* at = &tile->verts[3 * polygon->verts[i]];
            return Vec3(at[0], 0, at[2]);
        };
        for (int i = 2; i < polygon->vertCount; ++i) {
            island.area += glm::length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
        }
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (seen.insert(tile->links[link].ref).second) island.polygons.push_back(tile->links[link].ref);
        }
    }
    return island;
}

/// Pockets are left out so that a guest who gets up from a chair is never put where there is no way out.
void FlagIslands(dtNavMesh& mesh) {
    std::vector<Island> islands;
    std::set<dtPolyRef> seen;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = std::as_const(mesh).getTile(t);
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            const dtPolyRef seed = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            if (seen.insert(seed).second) islands.push_back(Flood(mesh, seed, seen));
        }
    }
    std::ranges::stable_sort(islands, std::greater(), &Island::area);
    constexpr size_t LastBit = 15;
    for (size_t i = 0; i < islands.size(); ++i) {
        const bool isPocket = i > 0 && islands[i].area < SmallestIsland;
        // Areas of 50, 8 and 3 get the flags 1, 2 and 0. A filter passes a polygon only if they
        // share a bit, so 0 shuts a pocket out. There are 16 bits, so islands from the sixteenth
        // on share the last.
        const auto flags = static_cast<uint16_t>(isPocket ? 0 : 1 << std::min(i, LastBit));
        for (const dtPolyRef polygon : islands[i].polygons) mesh.setPolyFlags(polygon, flags);
    }
}

}  // namespace

NavBaker::NavBaker(Ref<Object> root, const NavMesh::RoleOf& roleOf, float agentRadius)
    : edgeCells(static_cast<int>(std::ceil(agentRadius / CellSize))) {
    // Held back, since the floor's height is known only after the last ground.
    std::vector<Ref<Collider>> blockers;
    float largest = 0;
    for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>(Hidden::Include)) {
        const Bounds bounds = collider->WorldBounds();
        const float size = bounds.Size().x * bounds.Size().z;
        const NavRole role = size > 0 ? roleOf(*collider) : NavRole::Ignored;
        if (role == NavRole::Obstacle) blockers.push_back(collider);
        if (role != NavRole::Ground) continue;

        area = grounds.empty() ? bounds : Joined(area, bounds);
        // No margin here: BakeTile keeps the agent off the ground's outer edges by erosion.
        grounds.push_back(FootprintOf(*collider, 0));
        if (size > largest) floorHeight = bounds.max.y;
        largest = std::max(largest, size);
    }
    // A top that is meant to be at 0 may have been rounded on the way.
    floorHeight = std::round(floorHeight * 1000) / 1000;
    area.min.y = area.max.y = 0;
    for (const Ref<Collider>& collider : blockers) {
        if (collider->WorldBounds().min.y >= floorHeight + Headroom) continue;
        obstacles.push_back(FootprintOf(*collider, agentRadius));
    }
}

// Measures the collider in a frame turned back by its yaw, then turns the corners forward again.
// So a box of 1 by 4 turned by 45 degrees keeps its size, where an axis-aligned one round it would
// be about 3.5 by 3.5.
NavBaker::Footprint NavBaker::FootprintOf(const Collider& collider, float margin) {
    const Quat yaw = AngleAxis(collider.Owner()->Euler().y, AxisY);
    const Bounds box =
        collider.LocalBounds().Transformed(glm::mat4_cast(glm::conjugate(yaw)) * collider.Owner()->WorldMatrix());
    Vec3 half = box.Size() * 0.5f;
    // Anything but a box counts as round: the rectangle shrinks to its centre, and the larger half
    // joins the margin.
    if (!dynamic_cast<const BoxCollider*>(&collider)) {
        margin += std::max(half.x, half.z);
        half = Vec3(0);
    }

    // A rectangle, with an arc of the margin round each corner.
    const int arcPoints = margin > 0 ? 4 : 1;
    Footprint footprint;
    float arcStart = 0;
    // The corners run in the same sense as the arcs, the first of which turns from +z to +x.
    // Another order would make the outline cross itself, and BakeTile needs it convex, both for
    // its triangle fan and for marking obstacles.
    for (const Vec3& side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1), Vec3(-1, 0, 1)}) {
        for (int i = 0; i < arcPoints; ++i) {
            const Vec3 outward = AngleAxis(arcStart + 30 * static_cast<float>(i), AxisY) * AxisZ;
            const Vec3 corner = yaw * (box.Center() + side * half + outward * margin) * Vec3(1, 0, 1);
            const Bounds dot{corner, corner};
            footprint.bounds = footprint.corners.empty() ? dot : Joined(footprint.bounds, dot);
            footprint.corners.push_back(corner);
        }
        arcStart += 90;
    }
    return footprint;
}

void NavBaker::Bake(dtNavMesh& mesh) const {
    const IVec2 tiles(glm::ceil(Vec2(area.Size().x, area.Size().z) / TileSize));
    dtNavMeshParams params{};
    rcVcopy(params.orig, &area.min.x);
    params.tileWidth = params.tileHeight = TileSize;
    // Detour gives the tile's index whole bits in a reference, so 3 tiles take up 4 slots.
    params.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(tiles.x * tiles.y)));
    params.maxPolys = MaxTilePolygons;
    Require(dtStatusSucceed(mesh.init(&params)));

    for (int z = 0; z < tiles.y; ++z) {
        for (int x = 0; x < tiles.x; ++x) BakeTile(mesh, {x, z});
    }
    FlagIslands(mesh);
}

void NavBaker::BakeTile(dtNavMesh& mesh, IVec2 tile) const {
    // Erosion also eats inward from the field's rim. The border feeds it cells of the neighbouring
    // tiles, so the tile's own edge stays open where the ground goes on. A radius of 0.35 gives 2
    // edge cells, a border of 3 and a field 54 cells wide.
    const int border = edgeCells + 1;
    const int cells = TileCells + 2 * border;
    const Vec3 min = area.min + Vec3(tile.x * TileCells - border, 0, tile.y * TileCells - border) * CellSize;
    const Bounds bounds{min, min + Vec3(cells, 1, cells) * CellSize};
    rcContext context(false);

    const auto field = Owned(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells, cells, &bounds.min.x, &bounds.max.x, CellSize, CellHeight));
    bool hasGround = false;
    for (const auto& [corners, reach] : grounds) {
        if (!Overlap(reach, bounds)) continue;
        hasGround = true;
        for (size_t i = 2; i < corners.size(); ++i) {
            Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[i - 1].x, &corners[i].x, RC_WALKABLE_AREA,
                                        *field, WalkableClimb));
        }
    }
    if (!hasGround) return;

    const auto open = Owned(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, WalkableHeight, WalkableClimb, *field, *open));
    Require(rcErodeWalkableArea(&context, edgeCells, *open));
    // After the erosion, and with their exact margin: whole cells of it would close the narrow gaps.
    for (const auto& [corners, reach] : obstacles) {
        if (!Overlap(reach, bounds)) continue;
        // Closes the cells whose centres lie in the outline. Heights from -1 to 1 take in the
        // whole ground layer.
        rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), -1, 1, RC_NULL_AREA, *open);
    }
    // After the obstacles, which can leave a corner alone, and before the regions, which would
    // lose it.
    WidenLoneCorners(*open, border);
    // The 0 sets no least size: a small region may belong to an island that goes on in the next
    // tile.
    Require(rcBuildRegionsMonotone(&context, *open, border, 0, MergedRegionCells));

    const auto outlines = Owned(rcAllocContourSet(), &rcFreeContourSet);
    Require(rcBuildContours(&context, *open, OutlineTolerance, 0, *outlines));
    if (outlines->nconts == 0) return;
    const auto polygons = Owned(rcAllocPolyMesh(), &rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    AddTile(mesh, tile, *polygons);
}

}  // namespace engine

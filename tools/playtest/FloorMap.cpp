/*
 * Finds ways across the floor on navigation meshes built round what stands there now. The scene is
 * surveyed once for solids, pads and bins, and again if the character is gone. A route is first
 * sought round all of them, then round the solids alone. Building a mesh is slow, so the latest
 * ones are kept and found again by their obstacles and the obstacles' total width.
 */
#include "playtest/FloorMap.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "player/CharacterMovement.h"
#include "player/FrontStackManager.h"
#include "progression/upgrades/UpgradeStation.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace playtest {
namespace {

using namespace game;

/// How far from its middle the edge of a piece of furniture may be.
constexpr float LargestThing = 3.5f;
/// A route may end this much further from the point than the nearest floor is.
constexpr float Shortfall = 0.8f;
// When full, the chart built first goes, even if it was used a moment ago.
constexpr size_t MostCharts = 6;

bool OpensAPanel(Ref<Collider> trigger) {
    const auto floor = DustyFloorManager::Instance();
    return trigger->Get<TaxiStationCollider>() || trigger->Get<UpgradeStation>() ||
           (floor && floor->playerCollider == trigger);
}

}  // namespace

bool Covers(const Collider& collider, Vec3 point, float margin) {
    // The nearest point of the box is the point itself when it lies inside, which gives distance
    // 0. Height plays no part.
    const Bounds box = collider.WorldBounds();
    return FloorDistance(glm::clamp(point, box.min, box.max), point) <= margin;
}

void FloorMap::Survey() {
    *this = {};
    // Hidden colliders are collected too, since they may appear later; MeshRound leaves out those
    // that are not active at the time.
    body = CharacterMovement::Instance()->Get<CharacterController>();
    for (const Ref<Collider>& other : Scenes::FindAll<Collider>(Hidden::Include)) {
        if (other->isTrigger) {
            if (OpensAPanel(other)) pads.push_back(other);
            if (other->Get<TrashBinManager>()) bins.push_back(other);
        } else if (other->navRole != NavRole::Ground && other->layer & body->meets && other->meets & body->layer) {
            solids.push_back(other);
        }
    }
}

std::vector<Vec3> FloorMap::RouteTo(Vec3 point) {
    if (!body) Survey();
    point.y = 0;
    Colliders shunned = pads;
    if (!FrontStackManager::Instance()->objectStack.empty()) shunned.insert(shunned.end(), bins.begin(), bins.end());
    // A pad or bin that is itself the goal, or lies within two body radii of it, must not block
    // the way there. Solids are added after this, so they stay obstacles even at the goal.
    std::erase_if(shunned, [&](Ref<Collider> area) { return !area || Covers(*area, point, 2 * body->radius); });
    shunned.insert(shunned.end(), solids.begin(), solids.end());

    const std::vector<Vec3> careful = RouteRound(std::move(shunned), point);
    return careful.empty() ? RouteRound(solids, point) : careful;
}

std::vector<Vec3> FloorMap::RouteRound(Colliders obstacles, Vec3 point) {
    const NavMesh& mesh = MeshRound(std::move(obstacles));
    const std::optional<Vec3> floor = mesh.NearestPoint(point, LargestThing);
    const std::vector<Vec3> route = mesh.FindPath(body->Position(), point);
    if (!floor || route.empty()) return {};
    // A path may stop early. If the nearest floor is 1.5 from the point, a route that ends up to
    // 2.3 from it is accepted; a longer miss counts as shut off.
    return FloorDistance(route.back(), point) <= FloorDistance(*floor, point) + Shortfall ? route : std::vector<Vec3>();
}

// The returned mesh belongs to a chart, so use it before the next call, which may drop that chart.
const NavMesh& FloorMap::MeshRound(Colliders obstacles) {
    const auto width = [](Ref<Collider> one) {
        return one && one->ActiveAndEnabled() ? one->WorldBounds().Size().x : 0;
    };
    std::erase_if(obstacles, [&](Ref<Collider> one) { return width(one) == 0; });
    float girth = 0;
    for (const Ref<Collider>& one : obstacles) girth += width(one);
    for (const Chart& chart : charts) {
        // The same list with another total width means that something has grown, so the old mesh
        // no longer fits.
        if (chart.girth == girth && chart.obstacles == obstacles) return *chart.mesh;
    }

    const auto roleOf = [&](const Collider& collider) {
        if (collider.navRole == NavRole::Ground) return NavRole::Ground;
        const bool stops = std::ranges::any_of(obstacles, [&](Ref<Collider> one) { return &*one == &collider; });
        return stops ? NavRole::Obstacle : NavRole::Ignored;
    };
    // The mesh has to be built before the obstacles are moved into the chart, because roleOf reads
    // them.
    auto mesh = std::make_unique<NavMesh>(Scenes::Roots().front(), roleOf, body->radius);
    if (charts.size() == MostCharts) charts.pop_front();
    return *charts.emplace_back(Chart{std::move(obstacles), girth, std::move(mesh)}).mesh;
}

}  // namespace playtest

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Where one can walk: the tops of the `NavRole::Ground` colliders, less the `NavRole::Obstacle` ones. Hidden colliders
/// count, so that paths already lead round what is built later. The floor is taken to be flat, at the height of the
/// largest ground, and distances are measured along it. Closed pockets of a few square units are left out.
class NavMesh {
public:
    using RoleOf = std::function<NavRole(const Collider&)>;

    /// Slow: tens of milliseconds. Works on a dormant tree too.
    explicit NavMesh(Ref<Object> root, float agentRadius = 0.35f);
    /// With the caller's word on each collider, in place of its `navRole`.
    NavMesh(Ref<Object> root, const RoleOf& roleOf, float agentRadius = 0.35f);
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    /// The corners from start to end. It ends as near to `to` as it can, and is empty when `from` is far off the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    /// A point further from the mesh than this is far off it.
    static constexpr float Reach = 10;

private:
    struct Detour;

    std::unique_ptr<Detour> detour;  ///< Null without ground.
};

/// The mesh of the loaded scene.
namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

// The engine's side.
/// Between the assembling of a scene and its waking. A scene without ground has no mesh.
void Bake(Ref<Object> sceneRoot);
void Step(float seconds);

}  // namespace Navigation
}  // namespace engine

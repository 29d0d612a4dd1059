#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Where one can walk: the tops of the `NavRole::Ground` colliders, less the `NavRole::Obstacle` ones. Hidden colliders
/// count, so that paths already lead round what is built later.
class NavMesh {
public:
    /// Slow: tens of milliseconds. Works on a dormant tree too.
    explicit NavMesh(Ref<Object> root, float agentRadius = 0.35f);
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    /// The corners from start to end. It ends as near to `to` as it can, and is empty when `from` is far off the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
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

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Rgba8 color;
};

/// Triangles with vertex colours, made by a `MeshBuilder`. Share one among all copies of a model.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
};
using MeshPtr = std::shared_ptr<const Mesh>;

/// One unit square in the xy plane, facing -z. Always the same mesh.
MeshPtr UnitQuad();

}  // namespace engine

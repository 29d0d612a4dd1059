#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

class PaintableTexture;

/// One mesh to be drawn in this frame. It points into the scene, which must stand still meanwhile.
struct Surface {
    const MeshPtr* mesh;
    const Material* material;
    Color color;
    Mat4 matrix;
    /// In the world.
    Bounds bounds;
    Shadow shadow = Shadow::None;
    /// Differs whenever the shape that it has in the world may.
    uint64_t stamp = 0;
    const PaintableTexture* paint = nullptr;

    Surface(const MeshPtr& mesh, const Material& material, Color color, const Mat4& matrix)
        : mesh(&mesh), material(&material), color(color), matrix(matrix), bounds(mesh->bounds.Transformed(matrix)) {}

    bool Blended() const { return material->transparent || color.a < 1 || paint; }
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tinted.h"

namespace engine {

/// How a surface is drawn. Its colour is the product of the vertices', the texture's and the renderer's.
struct Material {
    bool lit = true;
    /// Blended, after everything solid, from low `order` to high and then from far to near.
    /// So is any mesh whose renderer's colour has an alpha below 1.
    bool transparent = false;
    int order = 0;
    TexturePtr texture;
    Vec2 textureOffset{0};

    /// "Standard" (lit) or "Unlit"; throws on any other name.
    static Material WithShader(std::string_view name);
};

enum class Shadow {
    None,
    /// The sun's true shadow: for what is solid and stands still most of the time.
    Cast,
    /// A soft patch on the ground (y = 0) below: for what keeps moving. A jointed model needs it on one mesh only.
    Blob,
};

/// Draws a mesh at its object's pose. Every field may change at any time. Solid meshes without a texture are batched,
/// so the number of objects hardly matters.
class MeshRenderer final : public Tinted {
public:
    MeshPtr mesh;
    Material material;
    Shadow shadow = Shadow::Cast;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Shadow shadow = Shadow::Cast) : mesh(std::move(mesh)), shadow(shadow) {}

    /// Also while it is hidden.
    Bounds WorldBounds() const;

    /// Those that are active and enabled, in no particular order. Not to be stored.
    static const std::vector<MeshRenderer*>& Shown();

private:
    void OnEnable() override;
    void OnDisable() override;

    size_t placeAmongShown = 0;
};

/// One mesh drawn without an object.
struct DrawCommand {
    MeshPtr mesh;
    Material material;
    Color color = White;
    Mat4 matrix{1};
};

/// Draws it in this frame only.
void DrawOnce(DrawCommand command);
const std::vector<DrawCommand>& DrawnOnce();

}  // namespace engine

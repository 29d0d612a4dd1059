#pragma once

#include <functional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

// How the canvases reach the renderer: textured triangles, already clipped, nearly all from one atlas.
namespace engine {

class ParticleSystem;

struct UIVertex {
    /// Screen pixels or world units, as the list says.
    Vec3 position{0};
    /// (0, 0) is the first pixel of the texture's row 0.
    Vec2 uv{0};
    /// Not premultiplied.
    Rgba8 color;
    /// 1 draws it without colour.
    float grey = 0;
};

struct UIBatch {
    /// With premultiplied alpha. Empty when the batch shows a camera's picture.
    TexturePtr texture;
    Ref<Camera> camera;
    uint32_t indexCount = 0;
};

/// The batches use up the indices in order.
struct DrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIBatch> batches;
};

struct UIFrame {
    /// World canvases among the meshes (tested against depth, not writing it), those over them, and the screen's.
    DrawList world;
    DrawList worldOnTop;
    DrawList screen;
};

/// Where a sprite lies in the atlas.
struct AtlasRegion {
    TexturePtr texture;
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

/// Owns the fonts and the atlas, and turns the shown canvases into triangles. Uses no GL.
class UIMesher {
public:
    /// Renders the picture of a `Sprite::OfModel`, with premultiplied alpha.
    using ModelPhotographer = std::function<Texture(const Template&, const ModelView&)>;
    /// Adds the particles of a system under a screen canvas to the list, when its turn among the widgets comes.
    using ParticleMesher = std::function<void(const ParticleSystem&, DrawList&)>;

    /// Throws `SetupError` when a font is missing.
    explicit UIMesher(ModelPhotographer photographer);
    ~UIMesher();

    /// Valid until the next call.
    const UIFrame& Build(const ParticleMesher& addParticles = {});
    /// For particles. An empty sprite gives a soft white dot.
    AtlasRegion Locate(const Sprite& sprite);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

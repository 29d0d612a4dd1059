#pragma once

#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/WeakCache.h"

namespace engine {

/// What the passes share: the uploaded textures, and the count of what has been drawn.
class Gpu {
public:
    enum class Depth { Ignore, Test, TestAndWrite };

    Gpu();

    /// Starts a new count, and frees the copies of textures that are gone.
    void BeginFrame();
    RenderStats Stats() const { return stats; }

    /// Uploads it first if it has changed. An empty one is white.
    void Bind(int unit, const TexturePtr& texture);
    /// Blending takes premultiplied colours.
    static void SetMode(Depth depth, bool blended);
    /// From the bound geometry.
    void DrawTriangles(size_t firstIndex, size_t indexCount);
    void DrawCopies(size_t indexCount, size_t copies);
    /// Lets a software driver begin to fill what has been drawn so far.
    void HandOver() const;

private:
    struct Uploaded {
        explicit Uploaded(const Texture&) {}

        gl::Handle handle{gl::Kind::Texture};
        std::optional<uint32_t> version;
    };

    void Submit(size_t firstIndex, size_t indexCount, size_t copies);

    WeakCache<Texture, Uploaded> textures;
    TexturePtr white = std::make_shared<Texture>(IVec2(1), White);
    RenderStats stats;
    bool drawsInSoftware;
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/render/Gpu.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// Draws lists of unlit, blended triangles, seen from both sides: canvases, particles and patches of shadow.
class SpritePass {
public:
    /// Answers the texture that holds what a camera sees, or 0.
    using PictureFinder = std::function<GLuint(Ref<Camera>)>;

    SpritePass(Gpu& gpu, PictureFinder findPicture);

    void Draw(const DrawList& list, const Mat4& toClip, Gpu::Depth depth);

private:
    Gpu& gpu;
    PictureFinder findPicture;
    gl::Program program;
    gl::Geometry geometry;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the running engine's world and canvases at the screen's size. It changes nothing that the rules can see, and
/// may outlive an engine and draw the next. An OpenGL ES 3 context must be current for its whole life.
class Renderer {
public:
    /// Throws `SetupError` when a font is missing.
    Renderer();
    ~Renderer();

    /// Into the context's default framebuffer. While the splash shows, that is all there is to see.
    RenderStats DrawToWindow();
    /// Off screen, and waits until it is done.
    RenderStats Draw();
    /// What `Draw` drew last.
    Texture ReadPicture();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// A GL context without a display, current while it lives. Throws `SetupError` when there is no OpenGL ES 3.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The engine's step: forgets what was to be drawn for one frame only.
void BeginRenderFrame();

}  // namespace engine

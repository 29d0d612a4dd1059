/*
 * Brings up an OpenGL ES 3 context on SDL's offscreen driver, behind a hidden window of one pixel.
 * Each step is tried only if the one before it worked, so a missing context at the end stands for
 * a failure anywhere along the way.
 */
#include <SDL.h>

#include <string>

#include "engine/base/Error.h"
#include "engine/render/Renderer.h"

namespace engine {

struct OffscreenContext::State {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes before its window, and the video system last. This also runs when the
    // constructor throws, since `state` is complete by then, so a half finished setup is undone.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenContext::OffscreenContext() : state(std::make_unique<State>()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so an interrupt must still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    state->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (state->videoStarted) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        state->window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (state->window) state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) {
        throw SetupError(std::string("There is no OpenGL ES 3 (") + SDL_GetError() +
                         "): install libegl1, libgles2 and libgl1-mesa-dri");
    }
}

OffscreenContext::~OffscreenContext() = default;

}  // namespace engine

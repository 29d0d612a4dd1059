/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into game input, screen
 * measures and a few flags that the frame loop reads. PumpEvents first lets an event change the
 * flags and then, in the foreground only, passes it on to QueueInput. ReportScreen runs once at
 * the start and again whenever the size or the display changes.
 */
#include "app/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <utility>

#include "app/InputEvents.h"
#include "app/Options.h"
#include "engine/Application.h"
#include "engine/base/Error.h"
#include "engine/ui/Widgets.h"

namespace app {
namespace {

using namespace engine;

constexpr int UsualRefreshRate = 60;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

IVec2 SizeThatFitsTheDesktop() {
    constexpr int TallestHeight = 960;
    constexpr int RoomForTitleBar = 64;
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h > 2 * RoomForTitleBar;
    const int height = known ? std::min(TallestHeight, desktop.h - RoomForTitleBar) : TallestHeight;
    // A usable height of 1080 is capped to 960 and gives 540 by 960; one of 768 leaves 704 under
    // the title bar and gives 396 by 704.
    return {height * 9 / 16, height};
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing. Its environment variable overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Keeps SDL from handling SIGINT and SIGTERM itself, as FrameLoop has its own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would send a mouse event with each touch, and QueueInput would queue it as a
    // second finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw SetupError(fmt::format("No display ({}): start the game from a desktop, or set DISPLAY", SDL_GetError()));
    }
}

// Runs after the context and the window are gone, because video is the first member and members
// are destroyed in reverse order. It also runs when the Window constructor throws, since video is
// complete by then.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::optional<IVec2>& size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer brings a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const IVec2 extent = size.value_or(SizeThatFitsTheDesktop());
    window.reset(SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x, extent.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null as well, so the one check below covers both
    // failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        throw SetupError(fmt::format(
            "No OpenGL ES 3 ({}): install your graphics driver, or libgles2 and libgl1-mesa-dri", SDL_GetError()));
    }
    // The frame loop keeps to the screen's rate anyway, so waiting for the blank costs nothing and prevents tearing.
    SDL_GL_SetSwapInterval(1);
    ReportScreen();
}

void Window::PumpEvents() {
    // An input method that stayed on would swallow the direction keys.
    const bool typing = bool(InputField::Focused());
    if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) closeRequested = true;
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event);
        // Some window managers never hand the focus back; a press shows well enough that the player is here.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) unfocused = false;
        // Asked only after the event has changed the flags, so the press that ends the unfocused
        // state is itself queued as input.
        if (InBackground()) continue;
        IVec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        QueueInput(event, size);
    }
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused = true; break;
        case SDL_WINDOWEVENT_EXPOSED: repaintRequested = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReportScreen(); break;
        default: break;
    }
    // Read from the flags after every window event, so minimising, hiding and restoring need no
    // cases of their own.
    minimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::ReportScreen() {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
    SDL_DisplayMode mode{};
    // The mode starts zeroed, so a failed query ends in the usual rate, like a display that
    // reports none. The frame loop divides by the rate, so it must not be zero.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    Screen::SetRefreshRate(mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate);
    repaintRequested = true;
}

void Window::AwaitEvent(std::chrono::milliseconds longest) {
    // Given no place to store it, SDL leaves the event in the queue for PumpEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

// The order matters: while minimised, the exchange is skipped, so the request is kept and answered
// when the window is back.
bool Window::TakeRepaintRequest() { return !minimised && std::exchange(repaintRequested, false); }

}  // namespace app

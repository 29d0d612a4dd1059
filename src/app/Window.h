#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace app {

/// The game's window, with a current OpenGL ES 3 context. It feeds `Input` and `Screen`, so an engine must be running.
class Window {
public:
    /// Without a size, an upright one that fits the desktop. Throws `SetupError`.
    explicit Window(const std::optional<engine::IVec2>& size);

    void PumpEvents();
    /// Sleeps until there is an event to pump, or the time is up.
    void AwaitEvent(std::chrono::milliseconds longest);
    void Present();

    bool CloseRequested() const { return closeRequested; }
    bool InBackground() const { return unfocused || minimised; }
    /// Whether the picture was lost since last asked. Never while it is minimised.
    bool TakeRepaintRequest();

private:
    struct Video {
        Video();
        ~Video();
    };

    void OnWindowEvent(const SDL_Event& event);
    void ReportScreen();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool closeRequested = false;
    bool unfocused = false;
    bool minimised = false;
    bool repaintRequested = false;
};

}  // namespace app

#pragma once

#include <chrono>

#include "app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"

namespace engine {
class Engine;
}
namespace host {
class Host;
}

namespace app {

/// Plays an engine in a window. In the background no frame runs, as on a phone.
class FrameLoop {
public:
    /// Throws `SetupError` when the machine cannot show the game.
    FrameLoop(engine::Engine& game, host::Host& outside, const std::optional<engine::IVec2>& windowSize);

    /// Until the window is closed, the game asks to end, or a signal does.
    void Run();

private:
    void PlayFrame();
    void Idle();
    void Draw();
    void AwaitNextFrame();

    engine::Engine& game;
    host::Host& outside;
    Window window;
    engine::Renderer renderer;
    engine::AudioDevice audio;
    std::chrono::steady_clock::time_point frameDue;
};

}  // namespace app

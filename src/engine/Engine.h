#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"

namespace engine {

class Clock;

/// All that the engine knows of a game.
struct GameDefinition {
    /// By build index.
    std::map<int, SceneDefinition> scenes;
    int firstScene = 0;
    std::map<std::string, Template, std::less<>> resources;
    std::vector<std::function<void()>> beforeSplashHooks;
    /// Run between the first scene's create hooks and its starts.
    std::vector<std::function<void()>> startUpHooks;
};

struct EngineOptions {
    /// Holds the preferences. Empty keeps them in memory only.
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
    IVec2 screenSize{1080, 1920};
    Services services;
    /// Hears the log from the first moment.
    std::function<void(const struct LogEntry&)> logListener;
};

/// One run of a game; a process has at most one at a time. It needs no window, GL context or sound device: whoever owns
/// it feeds `Input`, calls `Frame`, and may then draw with a `Renderer`.
class Engine {
public:
    /// Opens the preferences; throws `SetupError` when another game has them. The clock and the services must outlive
    /// the engine.
    Engine(const Clock& clock, EngineOptions options);
    /// Without `Quit` before it, this is what a kill leaves: nothing after the last whole frame is saved.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Creates the first scene and runs the start-up hooks. Throws what assembling that scene throws.
    void Launch(GameDefinition game);
    /// Simulates the time that the clock has moved since the last frame.
    void Frame();
    /// The game goes to the background or comes back. Pausing lifts all fingers and commits the preferences.
    void SetPaused(bool value);
    bool Paused() const { return paused; }
    /// Pause and quit hooks, the teardown of the scene and then of the persistent objects, and a last commit.
    void Quit();

private:
    void StepPhysics();

    double physicsBacklog = 0;
    bool paused = false;
    bool ended = false;
};

}  // namespace engine

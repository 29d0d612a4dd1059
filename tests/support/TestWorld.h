#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace test {

/// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// An engine on a manual clock, launched into an empty scene or the given one. Any exception that the engine catches
/// fails the test, unless the test takes it.
class TestWorld {
public:
    using Assemble = std::function<void(engine::Ref<engine::Object> root)>;

    engine::ManualClock clock;
    double frameSeconds = 1.0 / 60;
    std::vector<engine::LogEntry> log;

    explicit TestWorld(Assemble assemble = {}, engine::EngineOptions options = {});
    explicit TestWorld(engine::GameDefinition game, engine::EngineOptions options = {});
    ~TestWorld();

    engine::Engine& Engine() { return *running; }
    void Frames(int count = 1);
    void Wait(double seconds);
    /// Answers whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    bool Logged(std::string_view part) const;
    /// The texts of the exceptions so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

private:
    std::optional<engine::Engine> running;
};

}  // namespace test

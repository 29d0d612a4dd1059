/*
 * Runs an engine frame by frame on a clock that moves only when a test asks, and collects its log.
 * Wait and RunUntil both advance through Frames, which moves the clock one step before each frame.
 * Logged, TakeExceptions and the destructor all work on the same `log`.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace test {

using namespace engine;

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "diner-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

TestWorld::TestWorld(Assemble assemble, EngineOptions options)
    : TestWorld(GameDefinition{.scenes = {{0, {"Test", assemble ? std::move(assemble) : [](Ref<Object>) {}}}}},
                std::move(options)) {}

TestWorld::TestWorld(GameDefinition game, EngineOptions options) {
    // Set before the launch, so that entries logged while the scene starts are kept too. It
    // replaces a listener given in the options.
    options.logListener = [this](const LogEntry& entry) { log.push_back(entry); };
    running.emplace(clock, std::move(options));
    running->Launch(std::move(game));
}

TestWorld::~TestWorld() {
    // The engine ends first, so exceptions logged during its shutdown are also checked below.
    running.reset();
    for (const LogEntry& entry : log) {
        if (entry.level == LogLevel::Exception) ADD_FAILURE() << "Exception: " << entry.text << "\n" << entry.stack;
    }
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(frameSeconds);
        running->Frame();
    }
}

// Rounds to whole frames: at 60 a second, 0.5 seconds makes 30 frames and 0.005 makes none.
void TestWorld::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds && !condition(); waited += frameSeconds) Frames();
    return condition();
}

bool TestWorld::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const LogEntry& entry) { return entry.text.find(part) != std::string::npos; });
}

std::vector<std::string> TestWorld::TakeExceptions() {
    std::vector<std::string> texts;
    std::erase_if(log, [&](const LogEntry& entry) {
        if (entry.level == LogLevel::Exception) texts.push_back(entry.text);
        return entry.level == LogLevel::Exception;
    });
    return texts;
}

}  // namespace test

/*
 * Holds the settings of the running application and its screen, which static functions read and
 * write. `Begin` supplies the data folder and the screen size and raises the splash flag. The
 * setters only store their value, and `Quit` only leaves a request for others to poll.
 */
#include "engine/Application.h"

#include <atomic>

#include "engine/Engine.h"
#include "engine/base/Global.h"

namespace engine {
namespace {

struct ApplicationState {
    std::filesystem::path dataFolder;
    bool quitRequested = false;
    int targetFrameRate = 0;
    int vSyncCount = 1;
    IVec2 screenSize{1080, 1920};
    int refreshRate = 60;
};

Global<ApplicationState> state;
// Atomic and apart from the other state, so that threads can read and clear it without a lock.
std::atomic<bool> splashShowing = false;

}  // namespace

const std::filesystem::path& Application::DataFolder() { return state->dataFolder; }

std::filesystem::path Application::AssetFolder() {
    // On Linux this link names the running program, so the assets are found beside it whatever the
    // working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void Application::Quit() { state->quitRequested = true; }
bool Application::QuitRequested() { return state->quitRequested; }
int Application::TargetFrameRate() { return state->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return state->vSyncCount; }
void Application::SetVSyncCount(int count) { state->vSyncCount = count; }
bool Application::SplashShowing() { return splashShowing; }
void Application::StopSplash() { splashShowing = false; }

void Application::Begin(const EngineOptions& options) {
    state->dataFolder = options.dataFolder;
    Screen::SetSize(options.screenSize);
    splashShowing = true;
}

IVec2 Screen::Size() { return state->screenSize; }
int Screen::RefreshRate() { return state->refreshRate; }
// Keeps both sides at 1 or more: (0, 1920) becomes (1, 1920).
void Screen::SetSize(IVec2 size) { state->screenSize = glm::max(size, IVec2(1)); }
void Screen::SetRefreshRate(int hertz) { state->refreshRate = hertz; }

}  // namespace engine

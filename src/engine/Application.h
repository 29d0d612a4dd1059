#pragma once

#include <filesystem>

#include "engine/base/Math.h"

namespace engine {

struct EngineOptions;

/// The process as the game sees it.
namespace Application {

/// For saves and logs. Empty when the run keeps nothing.
const std::filesystem::path& DataFolder();
/// The shipped, read-only data.
std::filesystem::path AssetFolder();

/// Asks the frame loop to end after this frame.
void Quit();
bool QuitRequested();

/// What the frame loop should aim for; 0 leaves it to the screen.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
int VSyncCount();
void SetVSyncCount(int count);

/// The splash covers the window from the launch until it is stopped, which any thread may do.
bool SplashShowing();
void StopSplash();

/// The engine's side.
void Begin(const EngineOptions& options);

}  // namespace Application

/// Pixels count from the bottom left corner.
namespace Screen {

IVec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
int RefreshRate();

// The window's side.
void SetSize(IVec2 size);
void SetRefreshRate(int hertz);

}  // namespace Screen
}  // namespace engine

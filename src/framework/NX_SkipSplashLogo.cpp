#include "framework/NX_SkipSplashLogo.h"

#include <thread>

#include "core/Game.h"
#include "engine/Application.h"

namespace game::Nerox {
namespace {

/// Joined when the engine shuts down.
Global<std::jthread> worker;

}  // namespace

void NX_SkipSplashLogo::BeforeSplashScreen() { *worker = std::jthread(AsyncSkip); }

void NX_SkipSplashLogo::AsyncSkip() { Application::StopSplash(); }

}  // namespace game::Nerox

/*
 * Runs the game in one of two ways on each turn: a full frame of game, sound and picture in the
 * foreground, or a sleeping poll in the background. Events are pumped first, as they decide which
 * of the two follows.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "host/Host.h"

namespace app {
namespace {

using namespace engine;
using namespace std::chrono;

constexpr milliseconds IdleStep{200};

std::atomic<bool> signalled = false;

}  // namespace

FrameLoop::FrameLoop(Engine& game, host::Host& outside, const std::optional<IVec2>& windowSize)
    : game(game), outside(outside), window(windowSize) {
    // The handler only sets a flag that Run reads between turns, so Play still gets to quit the
    // game.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = true; });
}

void FrameLoop::Run() {
    while (!window.CloseRequested() && !Application::QuitRequested() && !signalled) {
        window.PumpEvents();
        game.SetPaused(window.InBackground());
        game.Paused() ? Idle() : PlayFrame();
    }
}

void FrameLoop::PlayFrame() {
    game.Frame();
    audio.Update(false);
    Draw();
    AwaitNextFrame();
}

void FrameLoop::Idle() {
    outside.PollInBackground();
    audio.Update(true);
    if (window.TakeRepaintRequest()) {
        UISystem::Layout();
        Draw();
        AwaitNextFrame();
    }
    window.AwaitEvent(IdleStep);
}

void FrameLoop::Draw() {
    renderer.DrawToWindow();
    window.Present();
}

void FrameLoop::AwaitNextFrame() {
    const int wanted = Application::TargetFrameRate();
    // With 120 wanted on a 60 Hz screen the rate is 60; zero or less means the screen's own rate.
    const int rate = wanted > 0 ? std::min(wanted, Screen::RefreshRate()) : Screen::RefreshRate();
    // A late frame is not made up for.
    frameDue = std::max(frameDue + nanoseconds(1s) / rate, steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}

}  // namespace app

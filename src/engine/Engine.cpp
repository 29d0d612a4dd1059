/*
 * Runs one game from start-up to teardown by calling the subsystems in a fixed order. Construction
 * resets the globals and opens the preferences, Launch defines the world and loads the first
 * scene, and Frame takes input, simulation, animation and sound forward before layout and a
 * commit. Once Quit has set the ended flag, Frame and SetPaused do nothing.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

bool anEngineExists = false;

}  // namespace

Engine::Engine(const Clock& clock, EngineOptions options) {
    if (anEngineExists) throw Error("An engine is already running");
    GlobalBase::ResetAll();
    if (options.logListener) Log::Listen(std::move(options.logListener));
    try {
        Prefs::Open(options.dataFolder);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the reset is repeated here.
        // The flag is still false, and another engine can be tried.
        GlobalBase::ResetAll();
        throw;
    }
    Time::Begin(clock);
    Random::Shared() = Generator(options.seed);
    Services::Install(options.services);
    Application::Begin(options);
    World::Begin();
    anEngineExists = true;
}

Engine::~Engine() {
    Guarded(World::TearDown);
    Prefs::Close();
    GlobalBase::ResetAll();
    anEngineExists = false;
}

void Engine::Launch(GameDefinition game) {
    for (const auto& hook : game.beforeSplashHooks) Guarded(hook);
    // Both are copied out first, because the move below leaves the contents of game unspecified.
    const int firstScene = game.firstScene;
    const auto startUpHooks = game.startUpHooks;
    World::Define(std::move(game));
    World::LoadScene(firstScene);
    for (const auto& hook : startUpHooks) Guarded(hook);
}

void Engine::Frame() {
    if (ended) return;
    Time::BeginFrame();
    BeginRenderFrame();

    Input::BeginFrame();
    UISystem::ProcessInput();
    Services::PollAll();
    World::DeliverMessages();
    World::RunStarts();

    Navigation::Step(Time::Delta());
    StepPhysics();
    World::RunFrameHooks();
    Tween::AdvanceAll(Time::Delta());
    Scheduler::Advance();

    Animator::AdvanceAll(Time::Delta());
    ParticleSystem::AdvanceAll(Time::Delta());
    Audio::Advance(Time::UnscaledDelta());
    World::RunAfterFrameHooks();

    World::EndFrame();
    UISystem::Layout();
    Prefs::Commit();
}

void Engine::StepPhysics() {
    // Time short of a whole step is carried over. If the step were 0.02 s, a frame of 0.05 s would
    // run two steps and leave 0.01 s.
    for (physicsBacklog += Time::Delta(); physicsBacklog >= Time::PhysicsStep; physicsBacklog -= Time::PhysicsStep) {
        World::RunPhysicsStepHooks();
        Physics::Step(Time::PhysicsStep);
    }
}

void Engine::SetPaused(bool value) {
    if (ended || std::exchange(paused, value) == value) return;
    if (paused) Input::ReleaseAll();
    World::RunPauseHooks(paused);
    Prefs::Commit();
}

void Engine::Quit() {
    // Has to come before ended is set, since SetPaused returns at once after that.
    SetPaused(true);
    // A pause hook may have called Quit itself; that inner call did the work, and the outer one
    // stops here.
    if (std::exchange(ended, true)) return;
    World::RunQuitHooks();
    World::TearDown();
    Prefs::Commit();
}

}  // namespace engine

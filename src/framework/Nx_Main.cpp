/*
 * Creates the framework's host object once, and runs delayed callbacks on it as routines, in
 * scaled or in real time.
 */
#include "framework/Nx_Main.h"

#include "framework/NX_EventMgr.h"

namespace game::Nerox {

void Nx_Main::NeroxMainInit() {
    // The flag is raised before the host is spawned, so a repeated or nested call returns here and
    // no second host appears.
    if (std::exchange(*_init, true)) return;
    const Ref<Object> host = Spawn("Nx_Main");
    host->Add<Nx_Main>();
    host->MakePersistent();
}

RoutineHandle Nx_Main::StartCoroutine(std::function<void()> callback, float waitTime, bool ignoreTimeScale) {
    return Run(CallLater(std::move(callback), waitTime, ignoreTimeScale));
}

Routine Nx_Main::CallLater(std::function<void()> callback, float waitTime, bool ignoreTimeScale) {
    if (ignoreTimeScale) {
        const double due = Time::Real() + waitTime;
        while (Time::Real() < due) co_await NextFrame();
    } else {
        co_await Seconds(waitTime);
    }
    callback();
}

void Nx_Main::OnQuit() {
    Log::Error("游戏退出触发");
    NX_EventMgr::Action(NxGamePreQuit{.Succ = false});
}

}  // namespace game::Nerox

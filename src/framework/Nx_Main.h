#pragma once

#include <functional>

#include "core/Game.h"

namespace game::Nerox {

/// The framework's persistent host. It runs routines for classes that are no components, and announces the quit.
class Nx_Main final : public Component {
public:
    /// Empty until `NeroxMainInit`.
    static inline Ref<Nx_Main> instance;

    /// A start-up hook. Creates the host, once.
    static void NeroxMainInit();

    /// A delayed call. In real time, one that need not wait runs inside this call.
    RoutineHandle StartCoroutine(std::function<void()> callback, float waitTime, bool ignoreTimeScale);
    RoutineHandle HelpToStartCoroutine(Routine fun) { return Run(std::move(fun)); }
    void TryStopCoroutine(RoutineHandle handle) { handle.Stop(); }

private:
    void OnCreate() override { instance = this; }
    void OnQuit() override;
    Routine CallLater(std::function<void()> callback, float waitTime, bool ignoreTimeScale);

    static inline Global<bool> _init{false};
};

}  // namespace game::Nerox

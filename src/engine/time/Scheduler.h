#pragma once

#include <functional>

#include "engine/time/Routine.h"

namespace engine {

class Component;

/// The engine's side of routines and delayed calls. Both run in the order in which they were started.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void CallLater(Component& owner, float seconds, std::function<void()> call);
    static void CancelCalls(const Component& owner);

    /// Steps the routines that are due, then makes the calls that are.
    static void Advance();
    /// Frees stopped routines now, while their owners still exist. Not from inside a step.
    static void DropStopped();

private:
    friend class RoutineHandle;
    friend struct Wait;
    struct Running;
    struct State;

    static State& Shared();
    static Running* Find(uint64_t id);
    static void Step(Running& routine);
};

}  // namespace engine

/*
 * Runs coroutines and delayed calls for components, all from one shared state. `Start` runs a
 * routine at once up to its first wait; from then on `Advance` resumes it when it is due. While a
 * step runs, `stepping` names its record, and `Wait::await_suspend` writes there what to resume
 * and when. Stopping a routine or cancelling a call only marks the entry, and `Advance` removes it
 * later, so the lists keep their order and indexes while user code runs.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Global.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are summed floats: three frames of 1/60 s must count as 0.05 s.
constexpr double Tolerance = 1e-5;

struct DelayedCall {
    Ref<Component> owner;
    double due = 0;
    std::function<void()> call;
};

double NowFor(Wait::Kind kind) { return kind == Wait::Kind::Real ? Time::Real() : Time::Now(); }

}  // namespace

struct Scheduler::Running {
    uint64_t id;
    Ref<Component> owner;
    uint32_t epoch;
    Routine routine;
    /// The innermost of the routines that await each other.
    std::coroutine_handle<> resumePoint;
    Wait::Kind waitKind = Wait::Kind::Frame;
    double due = 0;
    int64_t lastStepFrame = 0;
    bool stopped = false;

    // A change of the owner's `routineEpoch` ends at once every routine started under the old
    // value, without a search through the list.
    bool IsLive() const { return !stopped && owner && owner->routineEpoch == epoch; }
    bool IsDue() const {
        // Keeps a routine that was started earlier in this frame from being stepped a second time
        // by `Advance`.
        if (lastStepFrame == Time::FrameCount()) return false;
        return waitKind == Wait::Kind::Frame || due <= NowFor(waitKind) + Tolerance;
    }
};

struct Scheduler::State {
    /// In the order of their ids.
    std::vector<std::unique_ptr<Running>> routines;
    std::vector<DelayedCall> calls;
    Running* stepping = nullptr;
};

Scheduler::State& Scheduler::Shared() {
    static Global<State> state;
    return *state;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Owner()->ActiveInHierarchy()) return {};
    // Never reused, so that a handle from an earlier launch stays harmless.
    static uint64_t lastId = 0;
    // Taken before the move, which leaves `routine.frame` null.
    const std::coroutine_handle<> first = routine.frame;
    Running& running = *Shared().routines.emplace_back(
        std::make_unique<Running>(Running{++lastId, &owner, owner.routineEpoch, std::move(routine), first}));
    Step(running);
    return RoutineHandle(running.id);
}

void Scheduler::Step(Running& routine) {
    // A step may start another routine, whose step runs inside this one; the outer record is put
    // back afterwards so that its next wait is noted in the right place.
    Running* const outer = std::exchange(Shared().stepping, &routine);
    routine.lastStepFrame = Time::FrameCount();
    routine.resumePoint.resume();
    Shared().stepping = outer;

    // This is the outermost coroutine, so a nested one that ends does not count. At the end,
    // `await_resume` rethrows what the routine threw, inside `Guarded`.
    if (!routine.routine.frame.done()) return;
    routine.stopped = true;
    Guarded([&] { routine.routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> step) const noexcept {
    Scheduler::Running& routine = *Scheduler::Shared().stepping;
    const double now = NowFor(kind);
    const double frame = kind == Kind::Real ? Time::UnscaledDelta() : Time::Delta();
    // Counts from the previous due time, but at most one frame back, so that a late routine does
    // not rush to catch up. With waits of 0.1 s, a due time of 1.00, a step at 1.01 and a frame of
    // 0.016, the next is due at 1.10, not 1.11. After another kind of wait it counts from now.
    const double from = routine.waitKind == kind ? std::max(routine.due, now - frame) : now;
    routine.resumePoint = step;
    routine.waitKind = kind;
    routine.due = from + seconds;
}

void Scheduler::CallLater(Component& owner, float seconds, std::function<void()> call) {
    Shared().calls.push_back({&owner, Time::Now() + seconds, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner) {
    for (DelayedCall& entry : Shared().calls) {
        if (entry.owner.OrNull() == &owner) entry.owner = nullptr;
    }
}

void Scheduler::Advance() {
    State& state = Shared();
    // The count is fixed beforehand: routines started by a step go to the end and have already had
    // their step for this frame.
    for (size_t i = 0, count = state.routines.size(); i < count; ++i) {
        Running& routine = *state.routines[i];
        if (routine.IsLive() && routine.IsDue()) Step(routine);
    }
    DropStopped();

    for (size_t i = 0, count = state.calls.size(); i < count; ++i) {
        DelayedCall& entry = state.calls[i];
        if (!entry.owner || entry.due > Time::Now() + Tolerance) continue;
        // The owner is cleared and the function moved out before it runs, because it may call
        // `CallLater`, which can reallocate the list and leave `entry` dangling.
        entry.owner = nullptr;
        Guarded(std::exchange(entry.call, nullptr));
    }
    std::erase_if(state.calls, [](const DelayedCall& entry) { return !entry.owner; });
}

void Scheduler::DropStopped() {
    // Freed only when the list is whole again, as their locals may ask after other routines.
    std::vector<std::unique_ptr<Running>> dropped;
    for (auto& routine : Shared().routines) {
        if (!routine->IsLive()) dropped.push_back(std::move(routine));
    }
    std::erase(Shared().routines, nullptr);
}

Scheduler::Running* Scheduler::Find(uint64_t id) {
    const auto& routines = Shared().routines;
    const auto found = std::ranges::lower_bound(routines, id, {}, &Running::id);
    // The binary search relies on `Start` appending rising ids and on removal keeping the order.
    // Ids begin at 1, so the 0 of an empty handle finds nothing.
    return found != routines.end() && (*found)->id == id ? found->get() : nullptr;
}

bool RoutineHandle::IsRunning() const {
    const auto* routine = Scheduler::Find(id);
    return routine && routine->IsLive();
}

void RoutineHandle::Stop() const {
    if (auto* routine = Scheduler::Find(id)) routine->stopped = true;
}

}  // namespace engine

/*
 * Hands routines and delayed calls to the Scheduler, and a changed enabled flag to the World.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an owner only the flag is kept; `Object::Adopt` synchronizes later.
    if (owner) World::Synchronize(*this);
}

RoutineHandle Component::Run(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { ++routineEpoch; }

void Component::Schedule(float seconds, std::function<void()> call) {
    Scheduler::CallLater(*this, seconds, std::move(call));
}

void Component::CancelDelayedCalls() { Scheduler::CancelCalls(*this); }

// An override must not call these base versions, as that would mark its hook as unused.
void Component::OnFrame() { unusedHooks |= FrameHook; }
void Component::OnAfterFrame() { unusedHooks |= AfterFrameHook; }
void Component::OnPhysicsStep() { unusedHooks |= PhysicsStepHook; }
void Component::OnTriggerStay(Ref<Collider>) { unusedHooks |= TriggerStayHook; }

}  // namespace engine

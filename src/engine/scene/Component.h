#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;

/// A behaviour on an object. Subclasses override the hooks they need; an exception ends only the hook that threw it.
/// A component whose object was never shown has had no hook, and still takes calls.
class Component : public Entity {
public:
    /// Not yet set inside the constructor.
    Ref<Object> Owner() const { return owner; }

    bool Enabled() const { return enabled; }
    /// A disabled component gets no start, frame or physics-step hook. Its routines and its trigger hooks go on.
    void SetEnabled(bool value);
    bool ActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

    // Shorthands for the owner's operations.
    Vec3 Position() const { return owner->Position(); }
    bool HasTag(std::string_view tag) const { return owner->tag == tag; }
    void SetActive(bool active) { owner->SetActive(active); }
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }
    template <class T>
    Ref<T> GetInParent() const {
        return owner->GetInParent<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return owner->GetInChildren<T>(hidden);
    }

    /// Runs the first step now and later ones at most once a frame, until the routine ends or the object is hidden or
    /// destroyed. Does nothing on a hidden object.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    /// A delayed call, in scaled time. It survives hiding and `StopAllRoutines`, and dies with this component.
    template <class Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        Schedule(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    void CancelDelayedCalls();

private:
    friend class World;
    friend class Object;
    friend class Scheduler;

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame, physics-step or trigger hook.
    virtual void OnStart() {}
    // These three take themselves off their list when they are not overridden.
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnPhysicsStep();
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// At every physics step from the one after the enter.
    virtual void OnTriggerStay(Ref<Collider> other);
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    /// Another `Trigger2D` began to overlap the one on this object.
    virtual void OnTrigger2DEnter(Ref<Object> /*other*/) {}
    virtual void OnDisable() {}
    /// Only after a create hook.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// A message addressed to the object's name (`Messages::Post`). Answers whether it knows the method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

    void Schedule(float seconds, std::function<void()> call);

    enum Hook : uint8_t { FrameHook = 1, AfterFrameHook = 2, PhysicsStepHook = 4, TriggerStayHook = 8 };

    Object* owner = nullptr;
    uint32_t routineEpoch = 0;  ///< Routines started under an earlier value are stopped.
    uint8_t unusedHooks = 0;
    uint8_t listedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;  ///< Between its enable and disable hooks.
    bool started = false;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct GameDefinition;

/// The engine's side of the object tree: it runs the hooks, and destroys and loads at the end of the frame.
/// Game code has no business here.
class World {
public:
    static void Begin();
    static void Define(GameDefinition game);
    /// Replaces the scene now. Throws, with the old scene untouched, when the new one cannot be assembled.
    static void LoadScene(int buildIndex);

    static void DeliverMessages();
    static void RunStarts();
    static void RunPhysicsStepHooks();
    static void RunFrameHooks();
    static void RunAfterFrameHooks();
    static void RunPauseHooks(bool paused);
    static void RunQuitHooks();
    /// The destruction that is due, then a scene change that was asked for.
    static void EndFrame();
    /// The scene, then the persistent objects.
    static void TearDown();

    enum class Contact { Enter, Stay, Exit };
    /// Calls the trigger hook of each component on `listener`, unless it is hidden. Nearly free for a stay that nobody
    /// overrides.
    static void Tell(Ref<Object> listener, Contact contact, Ref<Collider> other);
    static void TellTrigger2DEnter(Ref<Object> listener, Ref<Object> other);

private:
    friend class Object;
    friend class Component;

    static std::unique_ptr<Object> NewRoot(bool awake);
    static Object& SceneRoot();
    static Object& PersistentRoot();
    static Object& DormantRoot();

    /// Runs whichever of create, enable and disable brings the component in line with its object.
    static void Synchronize(Component& component);
    static void RunHooks(std::vector<Ref<Component>>& list, Component::Hook hook, void (Component::*call)());
    template <class Call>
    static void ForEachCreated(Ref<Object> object, Call call);
    static void DestroyNow(Ref<Object> object);
    static void DestroyChildren(Object& root);
    static void RunDestroyHook(Component& component);
    static void DestroyDue();
};

}  // namespace engine

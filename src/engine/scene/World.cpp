#include "engine/scene/World.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct Doomed {
    Ref<Object> object;
    double due = 0;
};

struct WorldState {
    GameDefinition game;
    std::unique_ptr<Object> sceneRoot;
    std::unique_ptr<Object> persistentRoot;
    std::unique_ptr<Object> dormantRoot;

    int currentScene = -1;
    std::optional<int> nextScene;
    Event<int> sceneLoaded;

    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> frameList;
    std::vector<Ref<Component>> afterFrameList;
    std::vector<Ref<Component>> physicsStepList;

    std::vector<Message> messages;
    std::vector<Doomed> doomedObjects;
};

Global<WorldState> state;

Object& Required(const std::unique_ptr<Object>& root) {
    if (!root) throw Error("No engine is running");
    return *root;
}

Ref<Object> FindUnder(const Object& parent, std::string_view name, Hidden hidden) {
    for (const auto& child : parent.RawChildren()) {
        if (hidden == Hidden::Skip && !child->ActiveInHierarchy()) continue;
        if (child->name == name) return child.get();
        if (const Ref<Object> found = FindUnder(*child, name, hidden)) return found;
    }
    return {};
}

}  // namespace

std::unique_ptr<Object> World::NewRoot(bool awake) {
    std::unique_ptr<Object> root(new Object(""));
    root->activeSelf = root->activeInHierarchy = awake;
    return root;
}

Object& World::SceneRoot() { return Required(state->sceneRoot); }
Object& World::PersistentRoot() { return Required(state->persistentRoot); }
Object& World::DormantRoot() { return Required(state->dormantRoot); }

void World::Begin() {
    state->sceneRoot = NewRoot(true);
    state->persistentRoot = NewRoot(true);
    state->dormantRoot = NewRoot(false);
}

void World::Define(GameDefinition game) { state->game = std::move(game); }

void World::LoadScene(int buildIndex) {
    if (!Scenes::Exists(buildIndex)) throw Error(fmt::format("No scene has the build index {}", buildIndex));
    std::unique_ptr<Object> next = NewRoot(false);
    state->game.scenes.at(buildIndex).assemble(next.get());

    DestroyChildren(SceneRoot());
    DestroyChildren(DormantRoot());
    state->sceneRoot = std::move(next);
    state->currentScene = buildIndex;

    Navigation::Bake(&SceneRoot());
    UISystem::Layout();
    SceneRoot().SetActive(true);
    state->sceneLoaded.Raise(buildIndex);
}

void World::Synchronize(Component& component) {
    if (!component.created && component.owner->ActiveInHierarchy()) {
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }
    const bool shouldRun = component.ActiveAndEnabled();
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (!shouldRun) return Guarded([&] { component.OnDisable(); });

    const auto enlist = [&](std::vector<Ref<Component>>& list, Component::Hook hook) {
        if ((component.unusedHooks | component.listedHooks) & hook) return;
        component.listedHooks |= hook;
        list.emplace_back(&component);
    };
    enlist(state->frameList, Component::FrameHook);
    enlist(state->afterFrameList, Component::AfterFrameHook);
    enlist(state->physicsStepList, Component::PhysicsStepHook);
    if (!component.started) state->unstarted.emplace_back(&component);
    Guarded([&] { component.OnEnable(); });
}

void World::RunStarts() {
    // By index: a start may wake further components, which start in the same pass.
    std::vector<Ref<Component>>& unstarted = state->unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].OrNull();
        if (!component || !component->running || component->started) continue;
        component->started = true;
        Guarded([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::RunHooks(std::vector<Ref<Component>>& list, Component::Hook hook, void (Component::*call)()) {
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].OrNull();
        if (component && component->running && component->started) Guarded([&] { (component->*call)(); });
    }
    std::erase_if(list, [hook](const Ref<Component>& component) {
        if (!component) return true;
        if (component->running && !(component->unusedHooks & hook)) return false;
        component->listedHooks &= static_cast<uint8_t>(~hook);
        return true;
    });
}

void World::RunPhysicsStepHooks() {
    RunHooks(state->physicsStepList, Component::PhysicsStepHook, &Component::OnPhysicsStep);
}

void World::RunFrameHooks() { RunHooks(state->frameList, Component::FrameHook, &Component::OnFrame); }

void World::RunAfterFrameHooks() {
    RunHooks(state->afterFrameList, Component::AfterFrameHook, &Component::OnAfterFrame);
}

template <class Call>
void World::ForEachCreated(Ref<Object> object, Call call) {
    if (!object) return;
    for (size_t i = 0, count = object->components.size(); i < count && object->ActiveInHierarchy(); ++i) {
        Component& component = *object->components[i];
        if (component.created) Guarded([&] { call(component); });
    }
}

void World::RunPauseHooks(bool paused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>(Hidden::Skip)) {
        if (component->running) Guarded([&] { component->OnPause(paused); });
    }
}

void World::RunQuitHooks() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>(Hidden::Skip)) {
        if (component->running) Guarded([&] { component->OnQuit(); });
    }
}

void World::Tell(Ref<Object> listener, Contact contact, Ref<Collider> other) {
    if (contact == Contact::Enter) RunStarts();
    ForEachCreated(listener, [&](Component& component) {
        switch (contact) {
            case Contact::Enter: return component.OnTriggerEnter(other);
            case Contact::Exit: return component.OnTriggerExit(other);
            case Contact::Stay:
                if (!(component.unusedHooks & Component::TriggerStayHook)) component.OnTriggerStay(other);
        }
    });
}

void World::TellTrigger2DEnter(Ref<Object> listener, Ref<Object> other) {
    ForEachCreated(listener, [&](Component& component) { component.OnTrigger2DEnter(other); });
}

void World::DeliverMessages() {
    for (const Message& message : std::exchange(state->messages, {})) {
        bool taken = false;
        ForEachCreated(Scenes::Find(message.object, Hidden::Skip), [&](Component& component) {
            // One that throws has taken it too.
            const bool takenBefore = std::exchange(taken, true);
            taken = component.OnMessage(message.method, message.text) || takenBefore;
        });
        if (!taken) Log::Error("Nobody takes the message {}.{}", message.object, message.method);
    }
}

void World::RunDestroyHook(Component& component) {
    if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyNow(Ref<Object> object) {
    object->SetActive(false);
    for (const Ref<Component>& component : object->GetAllInChildren<Component>(Hidden::Include)) {
        RunDestroyHook(*component);
    }
    // A hook may have shown it again.
    object->SetActive(false);
    Scheduler::DropStopped();
    object->parent->Release(*object);
}

void World::DestroyChildren(Object& root) {
    // All are disabled before any is freed, so that disable and destroy hooks still find their neighbours.
    const bool awake = root.ActiveSelf();
    root.SetActive(false);
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Hidden::Include)) {
        RunDestroyHook(*component);
    }
    Scheduler::DropStopped();
    root.children.clear();
    root.SetActive(awake);
}

void World::DestroyDue() {
    // By index: a destroy hook may doom further objects.
    std::vector<Doomed>& doomed = state->doomedObjects;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].object && doomed[i].due <= Time::Now()) DestroyNow(doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::EndFrame() {
    DestroyDue();
    if (const auto next = std::exchange(state->nextScene, std::nullopt)) Guarded([&] { LoadScene(*next); });
}

void World::TearDown() {
    DestroyChildren(SceneRoot());
    DestroyChildren(PersistentRoot());
    // What the persistent objects' last hooks made.
    DestroyChildren(SceneRoot());
    DestroyChildren(DormantRoot());
}

void Destroy(Ref<Object> object, float delay) {
    if (object) state->doomedObjects.push_back({object, Time::Now() + delay});
}

void Scenes::Load(int buildIndex) {
    if (!Exists(buildIndex)) throw Error(fmt::format("No scene has the build index {}", buildIndex));
    state->nextScene = buildIndex;
}

bool Scenes::Exists(int buildIndex) { return state->game.scenes.contains(buildIndex); }
int Scenes::Current() { return state->currentScene; }
const std::string& Scenes::CurrentName() { return state->game.scenes.at(state->currentScene).name; }
Event<int>& Scenes::Loaded() { return state->sceneLoaded; }

std::array<Ref<Object>, 2> Scenes::Roots() { return {&Required(state->sceneRoot), &Required(state->persistentRoot)}; }

Ref<Object> Scenes::Find(std::string_view name, Hidden hidden) {
    for (const Ref<Object>& root : Roots()) {
        if (const Ref<Object> found = FindUnder(*root, name, hidden)) return found;
    }
    return {};
}

void Messages::Post(std::string object, std::string method, std::string text) {
    state->messages.push_back({std::move(object), std::move(method), std::move(text)});
}

Template Resources::Load(std::string_view path) {
    const auto found = state->game.resources.find(path);
    return found != state->game.resources.end() ? found->second : Template();
}

}  // namespace engine

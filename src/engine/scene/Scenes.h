#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    /// Fills the dormant root. Its children become the top of the scene, and wake in tree order afterwards.
    std::function<void(Ref<Object> root)> assemble;
};

namespace Scenes {

/// Replaces the scene at the end of this frame. Throws when no scene has that build index. If the new scene cannot be
/// assembled, that is logged as an exception and the old one stays.
void Load(int buildIndex);
bool Exists(int buildIndex);
/// The build index, or -1 before the first scene.
int Current();
/// Throws before the first scene.
const std::string& CurrentName();
/// Raised with the build index after a scene's create and enable hooks, before its starts.
Event<int>& Loaded();

/// The parents of the scene's top objects and of the persistent ones, in that order.
std::array<Ref<Object>, 2> Roots();
/// The first object of that name, in tree order. Walks the whole tree.
Ref<Object> Find(std::string_view name, Hidden hidden);

/// Every component of a type, in tree order. Walks the whole tree.
template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : Roots()) {
        const auto found = root->GetAllInChildren<T>(hidden);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> FindFirst(Hidden hidden) {
    for (const Ref<Object>& root : Roots()) {
        if (const Ref<T> found = root->GetInChildren<T>(hidden)) return found;
    }
    return {};
}

}  // namespace Scenes

/// Texts from outside the game, addressed by object name and method name.
namespace Messages {

/// Delivered at the start of the next frame to the components of the first active object with that name. One that
/// nobody takes is logged as an error.
void Post(std::string object, std::string method, std::string text);

}  // namespace Messages

/// Templates that are asked for by path.
namespace Resources {

/// Empty when the path is unknown.
Template Load(std::string_view path);

}  // namespace Resources
}  // namespace engine

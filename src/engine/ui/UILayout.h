#pragma once

#include <typeinfo>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

class LayoutGroup;

/// The component as a `T`, or null. Much cheaper than a dynamic cast, for walks that happen every frame.
template <class T>
requires std::is_final_v<T> T* Exactly(Component& component) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* Exactly(const Object& object) {
    for (const auto& component : object.RawComponents()) {
        if (T* found = Exactly<T>(*component)) return found;
    }
    return nullptr;
}

/// Keeps rectangles on their anchors. A change is passed down the tree when it is made, so a frame in which nothing
/// changed costs next to nothing.
class UILayout {
public:
    static void NoteAdded(Component& component);
    /// What an object offers its children to anchor to.
    static UIArea AreaOf(const Object* object);
    /// Fits the topmost rectangles at and under `object`.
    static void Fit(Object& object, const UIArea& parent, Keep keep);
    static void Fit(Canvas& canvas);
    static void FitCanvases();
    static void ArrangeGroups();

    /// In the order in which they were shown.
    static std::vector<Ref<Canvas>>& ShownCanvases();
    static std::vector<Ref<LayoutGroup>>& ShownGroups();
};

}  // namespace engine

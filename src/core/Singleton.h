#pragma once

#include "core/Game.h"
#include "engine/scene/Scenes.h"

namespace game {

/// A component that is looked up when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// The one in the loaded scene, or else a new one on an unnamed object that lasts for the whole run. Never empty.
    static Ref<T> Instance() {
        if (!Existing()) {
            const Ref<Object> holder = Spawn("");
            holder->MakePersistent();
            instance = holder->Add<T>();
        }
        return instance;
    }

    /// Never creates one: for disable and destroy hooks, and for code that may run outside a restaurant.
    static Ref<T> Existing() {
        if (!instance) instance = Scenes::FindFirst<T>(Hidden::Include);
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace game

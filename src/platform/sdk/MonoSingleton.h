#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "engine/scene/Scenes.h"

namespace game::Orvo {

class SingletonInterface {
public:
    virtual ~SingletonInterface() = default;
    /// Creates the manager's interface object, unless it has one.
    virtual void init() = 0;
};

/// The base of the SDK's managers: `T` is the manager and `V` its interface to the phone. A manager is created on first
/// use, on a persistent object named `T::ObjectName`, to which the Android side addresses its replies.
template <class T, class V>
class MonoSingleton : public Component, public SingletonInterface {
public:
    std::string mTag;

    /// Empty once the manager has been destroyed, as it is while the game quits.
    static Ref<T> Instance() {
        if (*applicationIsQuitting) return {};
        if (!mInstance) FindOrCreate();
        return mInstance;
    }

protected:
    template <class Implementation>
    void CreateInterface() {
        if (mInterface) return;
        mInterface = std::make_unique<Implementation>();
        mInterface->init();
    }

    /// A manager that was found in a scene has none until somebody runs its `init`.
    V& Interface() const {
        if (!mInterface) throw engine::Error(fmt::format("{} is used before its init", T::ObjectName));
        return *mInterface;
    }

private:
    static void FindOrCreate() {
        const auto found = Scenes::FindAll<T>(Hidden::Skip);
        if (found.size() > 1) Log::Error("More than 1!");
        if (!found.empty()) {
            mInstance = found.front();
            return;
        }

        const std::string name = T::ObjectName;
        Log::Info("Instance Name: {}", name);
        Ref<Object> holder = Scenes::Find(name, Hidden::Skip);
        if (!holder) holder = Spawn(name);
        mInstance = holder->Add<T>();
        mInstance->mTag = name.substr(0, name.find("Manager"));
        mInstance->init();
        holder->MakePersistent();
    }

    void OnDestroy() override {
        Log::Info("OnDestroy~~~~~~~");
        *applicationIsQuitting = true;
        mInstance = {};
    }

    static inline Ref<T> mInstance;
    static inline Global<bool> applicationIsQuitting{false};

    std::unique_ptr<V> mInterface;
};

}  // namespace game::Orvo

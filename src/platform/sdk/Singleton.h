#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>

#include "core/Game.h"

namespace game::Orvo::Extend {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

struct SingletonCreator {
    /// Nothing when `T` hides its constructor.
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (std::is_default_constructible_v<T>) {
            auto instance = std::make_unique<T>();
            instance->OnSingletonInit();
            return instance;
        } else {
            Log::Info("Non-Public Constructor() not found! in {}", typeid(T).name());
            return nullptr;
        }
    }
};

/// A singleton that is no component. A `T` that hides its constructor makes this class a friend, and is not set up.
template <class T>
class Singleton : public ISingleton {
public:
    /// When the set-up throws, nothing is kept and the next call tries again.
    static T& Instance() {
        const std::scoped_lock lock(mLock);
        if (!*mInstance) *mInstance = SingletonCreator::CreateSingleton<T>();
        if (!*mInstance) {
            Log::Info("new Instance()");
            *mInstance = std::unique_ptr<T>(new T);
        }
        return **mInstance;
    }

    /// Destroys the instance, which ends every reference to it.
    virtual void Dispose() { mInstance->reset(); }
    void OnSingletonInit() override {}
    void init() { throw engine::Error("init is not implemented for a plain singleton"); }

private:
    static inline Global<std::unique_ptr<T>> mInstance;
    static inline std::recursive_mutex mLock;
};

}  // namespace game::Orvo::Extend

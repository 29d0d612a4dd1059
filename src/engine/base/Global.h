#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    /// The last step of shutting the engine down.
    static void ResetAll() {
        for (GlobalBase* global = newest; global; global = global->older) global->Reset();
    }

protected:
    GlobalBase() : older(std::exchange(newest, this)) {}
    ~GlobalBase() = default;

private:
    virtual void Reset() = 0;

    static inline constinit GlobalBase* newest = nullptr;
    GlobalBase* older;
};

/// A static variable that returns to its first value when the engine shuts down, so that one process can launch
/// twice. It must have static storage. A static `Ref` needs none of this: it goes empty by itself.
///
///     static inline Global<bool> isOpen{false};
///     *isOpen = true;
template <class T>
class Global final : GlobalBase {
public:
    Global() : build([](std::optional<T>& slot) { slot.emplace(); }) {}
    template <class First>
    explicit Global(First first) : build([first](std::optional<T>& slot) { slot.emplace(first); }) {}

    T& operator*() {
        if (!value) [[unlikely]]
            build(value);
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override { value.reset(); }

    std::function<void(std::optional<T>&)> build;
    std::optional<T> value;
};

}  // namespace engine

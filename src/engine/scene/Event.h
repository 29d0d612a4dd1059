#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Something to call later, which knows when its target is gone. Two made from the same target and member function,
/// or from the same plain function, are equal; one made from a lambda equals nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// Tied to no target: it must not capture `this`.
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Callback> && std::invocable<F&, Args...>) Callback(F function)
        : action(function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
    }

    /// `function` is a member function of the target, or a lambda that may capture it.
    template <class T, class F>
    Callback(Ref<T> owner, F function) : target(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            action = [owner, function](Args... args) { std::invoke(function, *owner, args...); };
            Identify(function);
        } else {
            action = std::move(function);
        }
    }

    template <class T, class F>
    Callback(T* owner, F function) : Callback(Ref<T>(owner), std::move(function)) {}

    /// False when empty, or when the target was destroyed.
    explicit operator bool() const { return action && !target.IsDestroyed(); }

    /// Does nothing when false.
    void operator()(Args... args) const {
        if (*this) action(args...);
    }

    bool operator==(const Callback& other) const {
        return sameIdentity && target.Id() == other.target.Id() && sameIdentity(identity, other.identity);
    }

private:
    template <class F>
    void Identify(F function) {
        identity = function;
        sameIdentity = [](const std::any& mine, const std::any& theirs) {
            const F* other = std::any_cast<F>(&theirs);
            return other && *other == *std::any_cast<F>(&mine);
        };
    }

    Ref<Entity> target;
    std::function<void(Args...)> action;
    std::any identity;
    bool (*sameIdentity)(const std::any&, const std::any&) = nullptr;
};

/// Calls its subscribers in the order of subscription and skips those that were destroyed. A change made while it is
/// raised counts from the next raise. An exception ends only the subscriber that threw it.
///
///     block->UnlockBuildingEvent.Add(this, &Cashier::OnBuilt);
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> subscriber) {
        std::erase_if(subscribers, [](const auto& s) { return !s; });
        subscribers.push_back(std::move(subscriber));
    }
    template <class Target, class F>
    void Add(Target target, F function) {
        Add(Callback<Args...>(target, std::move(function)));
    }

    /// Removes the latest equal subscription, if there is one.
    void Remove(const Callback<Args...>& subscriber) {
        const auto latest = std::find(subscribers.rbegin(), subscribers.rend(), subscriber);
        if (latest != subscribers.rend()) subscribers.erase(std::prev(latest.base()));
    }
    template <class Target, class F>
    void Remove(Target target, F function) {
        Remove(Callback<Args...>(target, function));
    }

    bool Contains(const Callback<Args...>& subscriber) const {
        return std::find(subscribers.begin(), subscribers.end(), subscriber) != subscribers.end();
    }
    bool Empty() const {
        return std::none_of(subscribers.begin(), subscribers.end(), [](const auto& s) { return bool(s); });
    }
    void Clear() { subscribers.clear(); }

    void Raise(Args... args) const {
        const auto snapshot = subscribers;
        for (const auto& subscriber : snapshot) Guarded([&] { subscriber(args...); });
    }

private:
    std::vector<Callback<Args...>> subscribers;
};

}  // namespace engine

#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Game.h"

namespace game {

/// How a report calls a listener. A function has no name at run time, so it is taken while compiling, from the text
/// that the compiler writes for a template's arguments. A lambda stays nameless.
struct ListenerName {
    std::string_view signature;

    template <auto Function>
    static ListenerName Of() {
        return {__PRETTY_FUNCTION__};
    }
    /// Without its class and namespaces.
    std::string_view Text() const;
};

/// What the handlers of all message types share.
class EventHandlerBase {
public:
    /// Where a bus reports its misuse.
    using Reporter = void (*)(const std::string& text);

    EventHandlerBase(const std::type_info& message, Reporter report) : message(message), report(report) {}
    virtual ~EventHandlerBase() = default;

    virtual void CleanUp() {}

protected:
    void ReportRepeated(Ref<Component> caller, ListenerName name) const;
    void ReportMissing(ListenerName name) const;
    void ReportOutOfRange() const;

private:
    const std::type_info& message;
    Reporter report;
};

/// The listeners of one message type, in the order of subscription. Unlike with an `Event`, a change made during a
/// firing counts at once.
template <class T>
class EventHandler final : public EventHandlerBase {
public:
    explicit EventHandler(Reporter reporter) : EventHandlerBase(typeid(T), reporter) {}

    /// The subscription ends with `caller`; with an empty one it stays.
    void Subscribe(Ref<Component> caller, Callback<T> action, ListenerName name = {}) {
        if (CheckSubscribed(action)) return ReportRepeated(caller, name);
        listeners.push_back({caller, std::move(action)});
    }

    void Unsubscribe(const Callback<T>& action, ListenerName name = {}) {
        if (!CheckSubscribed(action)) return ReportMissing(name);
        SafeUnsubscribe(IndexOf(action));
    }

    void SafeUnsubscribe(int index) {
        if (index >= std::ssize(listeners)) return ReportOutOfRange();
        if (index >= 0) listeners.erase(listeners.begin() + index);
    }

    bool CheckSubscribed(const Callback<T>& action) const { return IndexOf(action) >= 0; }

    /// A listener's exception is logged as an error, and the others still run.
    void Fire(T arg) {
        for (size_t i = 0; i < listeners.size(); ++i) {
            const Listener listener = listeners[i];
            try {
                if (!listener.caller.IsDestroyed()) listener.action(arg);
            } catch (const std::exception& failure) {
                Log::Error("{}", failure.what());
            }
        }
        std::erase_if(listeners, [](const Listener& listener) { return listener.caller.IsDestroyed(); });
    }

    void CleanUp() override { listeners.clear(); }

    /// The caller of each subscription.
    std::vector<Ref<Component>> Caller() const {
        std::vector<Ref<Component>> callers;
        for (const Listener& listener : listeners) callers.push_back(listener.caller);
        return callers;
    }

private:
    struct Listener {
        Ref<Component> caller;
        Callback<T> action;
    };

    int IndexOf(const Callback<T>& action) const {
        const auto found = std::ranges::find(listeners, action, &Listener::action);
        return found == listeners.end() ? -1 : static_cast<int>(found - listeners.begin());
    }

    std::vector<Listener> listeners;
};

/// A static, typed message bus. `Bus` is the deriving class: it has a table of its own, and a static `Report(text)`.
template <class Bus>
class EventBus {
public:
    EventBus() = delete;

    template <class T>
    static void Action(T args) {
        GetOrCreateHandler<T>()->Fire(args);
    }

    template <class T>
    static bool CheckHad(const Callback<T>& action) {
        const auto handler = FindHandler<T>();
        return handler && handler->CheckSubscribed(action);
    }

    /// Drops the listeners of one message type.
    template <class T>
    static void Clear() {
        if (const auto handler = FindHandler<T>()) handler->CleanUp();
    }

    static void ClearAll() {
        for (const auto& [type, handler] : *handlers) handler->CleanUp();
        handlers->clear();
    }

    /// Shared, so that a firing outlives a listener's `ClearAll`.
    template <class T>
    static std::shared_ptr<EventHandler<T>> GetOrCreateHandler() {
        auto& handler = (*handlers)[typeid(T)];
        if (!handler) handler = std::make_shared<EventHandler<T>>(&Bus::Report);
        return std::static_pointer_cast<EventHandler<T>>(handler);
    }

protected:
    template <class T>
    static std::shared_ptr<EventHandler<T>> FindHandler() {
        return handlers->contains(typeid(T)) ? GetOrCreateHandler<T>() : nullptr;
    }

private:
    static inline Global<std::map<std::type_index, std::shared_ptr<EventHandlerBase>>> handlers;
};

}  // namespace game

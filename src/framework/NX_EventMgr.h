#pragma once

#include "framework/NX_EventStruct.h"
#include "framework/NX_FileLog.h"
#include "platform/bridge/EventBus.h"

namespace game::Nerox {

using Nx_EventHandlerBase = EventHandlerBase;
template <class T>
using Nx_EventHandler = EventHandler<T>;

/// The framework's own message bus, apart from `KestEventMgr`. It reports its misuse to the file log.
class NX_EventMgr : public EventBus<NX_EventMgr> {
public:
    /// A listener that is no component passes an empty `caller`, and must remove itself.
    template <class T>
    static void Add(Ref<Component> caller, Callback<T> action, ListenerName name = {}) {
        GetOrCreateHandler<T>()->Subscribe(caller, std::move(action), name);
    }

    template <class T>
    static void Remove(const Callback<T>& action, ListenerName name = {}) {
        if (const auto handler = FindHandler<T>()) handler->Unsubscribe(action, name);
    }

private:
    friend EventBus;

    static void Report(const std::string& text) { NX_FileLog::LogErrorLater(text); }
};

}  // namespace game::Nerox

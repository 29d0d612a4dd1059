/*
 * Lets listeners join and leave a typed message bus, either with a callback or with a member
 * function as the template argument. The second way builds the callback from object and method and
 * passes it to the first, with the method's name for reports. Removal compares callbacks, so it
 * needs the same object and method as the subscription.
 */
#pragma once

#include "platform/bridge/EventBus.h"
#include "platform/bridge/KestMessage.h"

namespace game {

template <class T>
using KestEventHandler = EventHandler<T>;

/// The porting layer's message bus. A listener takes the message by value:
///
///     KestEventMgr::AddListener<&StorePopup::OnUpdateShop>(this);  // void OnUpdateShop(UpdateShop)
///     KestEventMgr::Action(UpdateShop{});
class KestEventMgr : public EventBus<KestEventMgr> {
public:
    template <class T>
    static void AddListener(Ref<Component> caller, Callback<T> action, ListenerName name = {}) {
        GetOrCreateHandler<T>()->Subscribe(caller, std::move(action), name);
    }

    template <auto Method, class Self>
    static void AddListener(Self* caller) {
        AddListener(caller, Bind(caller, Method), ListenerName::Of<Method>());
    }

    template <class T>
    static void RemoveListener(const Callback<T>& action, ListenerName name = {}) {
        // A type that has no handler, as after `ClearAll`, is passed over without a report.
        if (const auto handler = FindHandler<T>()) handler->Unsubscribe(action, name);
    }

    template <auto Method, class Self>
    static void RemoveListener(Self* caller) {
        RemoveListener(Bind(caller, Method), ListenerName::Of<Method>());
    }

private:
    // The base hands the private `Report` to each handler it creates.
    friend EventBus;

    // The method's parameter decides the message type.
    template <class Self, class T>
    static Callback<T> Bind(Self* caller, void (Self::*method)(T)) {
        return {caller, method};
    }

    static void Report(const std::string& text) { Log::Error("{}", text); }
};

}  // namespace game

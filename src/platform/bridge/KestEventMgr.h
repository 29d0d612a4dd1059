#pragma once

#include "platform/bridge/EventBus.h"
#include "platform/bridge/KestMessage.h"

namespace game {

template <class T>
using KestEventHandler = EventHandler<T>;

/// The porting layer's message bus. A listener takes the message by value:
///
///     KestEventMgr::AddListener(this, &StorePopup::Refresh);  // void Refresh(UpdateShop)
///     KestEventMgr::Action(UpdateShop{});
class KestEventMgr : public EventBus<KestEventMgr> {
public:
    template <class T>
    static void AddListener(Ref<Component> caller, Callback<T> action,
                            std::source_location where = std::source_location::current()) {
        GetOrCreateHandler<T>()->Subscribe(caller, std::move(action), where);
    }
    template <class Self, class T>
    static void AddListener(Self* caller, void (Self::*method)(T),
                            std::source_location where = std::source_location::current()) {
        AddListener<T>(caller, Callback<T>(caller, method), where);
    }

    template <class T>
    static void RemoveListener(const Callback<T>& action,
                               std::source_location where = std::source_location::current()) {
        if (const auto handler = FindHandler<T>()) handler->Unsubscribe(action, where);
    }
    template <class Self, class T>
    static void RemoveListener(Self* caller, void (Self::*method)(T),
                               std::source_location where = std::source_location::current()) {
        RemoveListener<T>(Callback<T>(caller, method), where);
    }

private:
    friend EventBus;

    static void Report(const std::string& text) { Log::Error("{}", text); }
};

}  // namespace game

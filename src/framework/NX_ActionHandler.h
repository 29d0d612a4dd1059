#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/NX_ActionHandlerState.h"

namespace game::Nerox {

/// Runs a job once, and hands its result to everybody who asks, before or after it is there.
template <class T>
class NX_ActionHandler {
public:
    T Data{};

    NX_ActionHandlerState HandlerState() const { return state; }

    /// Only the first job counts, and none once there is a result.
    void Start(const std::function<void()>& fun) {
        if (!fun || state != NX_ActionHandlerState::Prepare) return;
        state = NX_ActionHandlerState::Doing;
        fun();
    }

    /// Delivers the result to those who wait. A later one only replaces `Data`.
    void Invoke(T data) {
        state = NX_ActionHandlerState::Ready;
        Data = data;
        for (const auto& waiting : std::exchange(Handler, {})) waiting(data);
    }

    void CallBack(std::function<void(const T&)> cb) {
        if (!cb) return;
        if (state == NX_ActionHandlerState::Ready) return cb(Data);
        Handler.push_back(std::move(cb));
    }

private:
    std::vector<std::function<void(const T&)>> Handler;
    NX_ActionHandlerState state = NX_ActionHandlerState::Prepare;
};

}  // namespace game::Nerox

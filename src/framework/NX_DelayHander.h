#pragma once

#include <functional>
#include <memory>

#include "framework/HostedRoutine.h"
#include "framework/NX_ActionHandlerState.h"

namespace game::Nerox {

/// One function, run on request and at most once a frame: the first time inside the request, later in the host's next
/// step. Destroying it drops a pending run. A function that throws is never run again.
class NX_DelayHander {
public:
    NX_ActionHandlerState State = NX_ActionHandlerState::Prepare;

    explicit NX_DelayHander(std::function<void()> fun) : _func(std::move(fun)) {}

    /// Makes one and requests it.
    static std::unique_ptr<NX_DelayHander> CallLater(std::function<void()> fun);
    void CallLater();

private:
    Routine ServeRequests();

    std::function<void()> _func;
    bool _canDo = false;
    HostedRoutine DelayCoroutine;
};

}  // namespace game::Nerox

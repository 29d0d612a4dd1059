#include "framework/NX_DelayHander.h"

namespace game::Nerox {

std::unique_ptr<NX_DelayHander> NX_DelayHander::CallLater(std::function<void()> fun) {
    auto call = std::make_unique<NX_DelayHander>(std::move(fun));
    call->CallLater();
    return call;
}

void NX_DelayHander::CallLater() {
    if (!_func || State == NX_ActionHandlerState::Doing) return;
    State = NX_ActionHandlerState::Doing;
    _canDo = true;
    if (!DelayCoroutine.WasStarted()) DelayCoroutine.Start(ServeRequests());
}

Routine NX_DelayHander::ServeRequests() {
    // The function may destroy this object.
    const std::weak_ptr<void> lifetime = DelayCoroutine.Lifetime();
    const std::function<void()> function = _func;
    for (;;) {
        if (_canDo) {
            function();
            if (lifetime.expired()) co_return;
            State = NX_ActionHandlerState::Ready;
            _canDo = false;
        }
        co_await NextFrame();
    }
}

}  // namespace game::Nerox

/*
 * Words the reports about a listener that is added twice, removed without being there, or removed
 * by an index past the end.
 */
#include "platform/bridge/EventBus.h"

#include "engine/base/Demangle.h"

namespace game {

std::string_view ListenerName::Text() const {
    // "... [with auto Function = &game::StorePopup::OnUpdateShop]"
    const std::string_view argument = signature.substr(0, signature.rfind(']'));
    // The example gives "OnUpdateShop". In a text without any of these characters the search
    // yields `npos`, which wraps to 0 here and keeps the whole text.
    return argument.substr(argument.find_last_of(":& ") + 1);
}

void EventHandlerBase::ReportRepeated(Ref<Component> caller, ListenerName name) const {
    report(fmt::format("{0} 试图多次注册事件 {1}  fun:{2}", caller ? caller->Owner()->name : "",
                       Demangled(message.name()), name.Text()));
}

void EventHandlerBase::ReportMissing(ListenerName name) const {
    report(fmt::format("试图注销不存在的事件{0}  fun:{1}", Demangled(message.name()), name.Text()));
}

void EventHandlerBase::ReportOutOfRange() const { report("试图注销越界的index"); }

}  // namespace game

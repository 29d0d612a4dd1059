#include "platform/bridge/EventBus.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {
namespace {

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace

std::string_view ListenerName::Text() const {
    // "... [with auto Function = &game::StorePopup::OnUpdateShop]"
    const std::string_view argument = signature.substr(0, signature.rfind(']'));
    return argument.substr(argument.find_last_of(":& ") + 1);
}

void EventHandlerBase::ReportRepeated(Ref<Component> caller, ListenerName name) const {
    report(fmt::format("{0} 试图多次注册事件 {1}  fun:{2}", caller ? caller->Owner()->name : "", NameOf(message),
                       name.Text()));
}

void EventHandlerBase::ReportMissing(ListenerName name) const {
    report(fmt::format("试图注销不存在的事件{0}  fun:{1}", NameOf(message), name.Text()));
}

void EventHandlerBase::ReportOutOfRange() const { report("试图注销越界的index"); }

}  // namespace game

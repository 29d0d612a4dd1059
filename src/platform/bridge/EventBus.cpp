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

void EventHandlerBase::ReportRepeated(Ref<Component> caller, std::source_location where) const {
    report(fmt::format("{0} 试图多次注册事件 {1}  fun:{2}", caller ? caller->Owner()->name : "", NameOf(message),
                       where.function_name()));
}

void EventHandlerBase::ReportMissing(std::source_location where) const {
    report(fmt::format("试图注销不存在的事件{0}  fun:{1}", NameOf(message), where.function_name()));
}

void EventHandlerBase::ReportOutOfRange() const { report("试图注销越界的index"); }

}  // namespace game

#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/Game.h"

// What the managers share in taking the Android side's replies: texts whose fields are joined by "#".
namespace game::Orvo {

inline constexpr char FieldSeparator = '#';

inline bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

/// The last field keeps any further separator. Throws when there are too few.
template <size_t Count>
std::array<std::string, Count> SplitFields(std::string_view text) {
    std::array<std::string, Count> fields;
    for (size_t i = 0; i + 1 < Count; ++i) {
        const size_t end = text.find(FieldSeparator);
        if (end == text.npos) throw engine::Error(fmt::format("A reply has fewer than {} fields", Count));
        fields[i] = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    fields.back() = text;
    return fields;
}

inline int IntField(std::string_view field) {
    if (const auto value = ParseInt(field)) return *value;
    throw engine::Error("A reply's number field is no whole number");
}

inline void LogUnexpectedReply(std::string_view reply) { Log::Warning("No request waits for the reply {}", reply); }

/// Empties the slot before the call, so the callback may put the next request's there, and never runs twice.
template <class Slot, class... Args>
void AnswerOnce(Slot& slot, std::string_view reply, const Args&... args) {
    if (!slot) return LogUnexpectedReply(reply);
    std::exchange(slot, nullptr)(args...);
}

template <class Manager>
struct ReplyMethod {
    std::string_view name;
    void (Manager::*handle)(const std::string& text);
};

/// Answers whether the manager knows the method.
template <class Manager>
bool DispatchReply(Manager& manager, std::string_view method, const std::string& text,
                   std::initializer_list<ReplyMethod<Manager>> methods) {
    const auto known = std::ranges::find(methods, method, &ReplyMethod<Manager>::name);
    if (known == methods.end()) return false;
    (manager.*known->handle)(text);
    return true;
}

}  // namespace game::Orvo

/*
 * Parses and writes JSON for the SDK code. Both parsing functions go through one depth-limited
 * helper, which marks bad input as discarded; one turns that into an error and the other into
 * false. The writing functions all end in JsonText, so they share its compact form and its
 * handling of bad UTF-8.
 */
#include "platform/sdk/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace game::Orvo {
namespace {

// Copying and writing a tree recurse, so one from outside must not be able to exhaust the stack.
constexpr int MaxDepth = 64;

Json ParseOrDiscard(std::string_view text) {
    bool tooDeep = false;
    // Returning false merely drops the value at hand and lets the parse go on, so the flag is
    // needed to reject the whole text afterwards.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : value;
}

}  // namespace

Json ParseJson(std::string_view text) {
    Json value = ParseOrDiscard(text);
    if (value.is_discarded()) throw engine::Error("The text is not valid JSON");
    return value;
}

bool IsValidJson(std::string_view text) { return !ParseOrDiscard(text).is_discarded(); }

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string PlainText(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : JsonText(value);
}

std::string JsonEscaped(std::string_view text) {
    // `a"b` is written as `"a\"b"`, and cutting the outer quotes leaves `a\"b`.
    const std::string quoted = JsonText(Json(text));
    return quoted.substr(1, quoted.size() - 2);
}

std::string FlatJson(const engine::TextMap& map) {
    Json object = Json::object();
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : map) object[key] = value;
    return JsonText(object);
}

}  // namespace game::Orvo

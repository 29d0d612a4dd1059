#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/services/NativeBridge.h"

namespace game::Orvo {

/// Only declared here: include <nlohmann/json.hpp> to look inside one.
using Json = nlohmann::ordered_json;

/// Throws when the text is not JSON. The error does not quote the text, which may hold a token.
Json ParseJson(std::string_view text);
bool IsValidJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& value);
/// A string's own text, nothing for null, and the JSON text of anything else.
std::string PlainText(const Json& value);
/// The text as it stands between the quotes of a JSON string.
std::string JsonEscaped(std::string_view text);
/// One object whose members are all strings.
std::string FlatJson(const engine::TextMap& map);

}  // namespace game::Orvo

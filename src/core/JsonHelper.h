#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

/// Arrays as the JSON text {"Items":[...]}. `T` converts through `to_json` and `from_json` on `nlohmann::ordered_json`.
/// A heavy header: include it in .cpp files only.
namespace game::JsonHelper {

/// Empty when the text is damaged or has another form.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    try {
        return nlohmann::ordered_json::parse(json).at("Items").get<std::vector<T>>();
    } catch (const nlohmann::ordered_json::exception&) {
        return {};
    }
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::ordered_json wrapper;
    wrapper["Items"] = array;
    return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game::JsonHelper

/*
 * Reads JSON assets through entries that check type and range as values are taken out, and throws
 * a `SetupError` carrying the path to the bad entry. An entry refers to a node of the tree that
 * `ReadFile` holds as a local, so it must not outlive the reader callback. `Has` notes the keys
 * asked for, and `ReadWhole` compares them with the members present once the reader returns. That
 * comparison covers the root and list items, not objects reached through `operator[]`.
 */
#include "content/data/DataEntry.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace content {

using Json = nlohmann::ordered_json;

void DataEntry::ReadFile(const std::filesystem::path& file, const Reader& read) {
    std::ifstream stream(file);
    if (!stream) throw SetupError(fmt::format("{}: cannot be read", file.string()));
    Json root;
    try {
        root = Json::parse(stream);
    } catch (const Json::exception& error) {
        throw SetupError(fmt::format("{}: {}", file.filename().string(), error.what()));
    }
    DataEntry(root, file.filename().string()).ReadWhole(read);
}

void DataEntry::ReadWhole(const Reader& read) const {
    read(*this);
    // Lists may also hold plain numbers or arrays, which have no keys to compare.
    if (!value.is_object()) return;
    for (const auto& member : value.items()) {
        if (!askedFor.contains(member.key())) Fail(fmt::format("unknown key \"{}\"", member.key()));
    }
}

bool DataEntry::Has(const std::string& key) const {
    if (!value.is_object()) Fail("must be an object");
    // Noted even when the key is absent or its value is never read. A reader that skips asking for
    // a key therefore forbids it.
    askedFor.insert(key);
    return value.contains(key);
}

DataEntry DataEntry::operator[](const std::string& key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return {value[key], fmt::format("{}: {}", place, key)};
}

void DataEntry::ForEach(const std::string& key, const Reader& read) const {
    if (!Has(key)) return;
    const DataEntry list = (*this)[key];
    if (!list.value.is_array()) list.Fail("must be a list");
    for (size_t i = 0; i < list.value.size(); ++i) {
        const Json& item = list.value[i];
        // An item with a text "name" is labelled by it in errors, another by its position, such as
        // "gates[0]".
        const bool named = item.is_object() && item.contains("name") && item["name"].is_string();
        const std::string label = named ? item["name"].get<std::string>() : fmt::format("{}[{}]", key, i);
        DataEntry(item, fmt::format("{}: {}", place, label)).ReadWhole(read);
    }
}

template <>
bool DataEntry::As<bool>() const {
    if (!value.is_boolean()) Fail("must be true or false");
    return value.get<bool>();
}

template <>
int DataEntry::As<int>() const {
    // The size is tested as a double before the narrowing to int. 3.0 is refused, being stored as
    // a floating-point number.
    if (!value.is_number_integer() || std::abs(value.get<double>()) > INT32_MAX) Fail("must be a whole number");
    return value.get<int>();
}

template <>
float DataEntry::As<float>() const {
    constexpr double Largest = 1e6;
    if (!value.is_number() || std::abs(value.get<double>()) > Largest) Fail("must be a number of a sensible size");
    return value.get<float>();
}

template <>
std::string DataEntry::As<std::string>() const {
    if (!value.is_string()) Fail("must be a text");
    return value.get<std::string>();
}

int DataEntry::Within(int lowest, int highest) const {
    const int number = As<int>();
    if (number < lowest || number > highest) Fail(fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

std::vector<float> DataEntry::Numbers(size_t count) const {
    if (!value.is_array() || value.size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    std::vector<float> numbers;
    // The numbers share the list's place, so an error names the list and not the position in it.
    for (const Json& item : value) numbers.push_back(DataEntry(item, place).As<float>());
    return numbers;
}

int DataEntry::IndexAmong(std::initializer_list<std::string_view> names) const {
    // The match is exact, case included. `OneOf` casts the position to an enumerator, so the names
    // must be listed in the enum's order, counting from 0.
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void DataEntry::Fail(std::string_view problem) const { throw SetupError(fmt::format("{}: {}", place, problem)); }

}  // namespace content

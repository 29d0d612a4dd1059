#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"

namespace content {

/// Reads a value of an asset file. Whatever is missing, of the wrong type or never asked for ends in a `SetupError`
/// that names the file and the entry.
class DataEntry {
public:
    using Reader = std::function<void(const DataEntry&)>;

    /// The file holds one object.
    static void ReadFile(const std::filesystem::path& file, const Reader& read);

    bool Has(const std::string& key) const;
    DataEntry operator[](const std::string& key) const;
    /// Reads each item of a list, which may be left out.
    void ForEach(const std::string& key, const Reader& read) const;

    /// `T` is bool, int, float or std::string.
    template <class T>
    T As() const;
    template <class T>
    T Get(const std::string& key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : fallback;
    }
    int Within(int lowest, int highest) const;
    /// A list of exactly that many numbers.
    std::vector<float> Numbers(size_t count) const;

    /// The enumerator at the place of this text among `names`.
    template <class Enum>
    Enum OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataEntry(const nlohmann::ordered_json& value, std::string place) : value(value), place(std::move(place)) {}

    int IndexAmong(std::initializer_list<std::string_view> names) const;
    void ReadWhole(const Reader& read) const;

    const nlohmann::ordered_json& value;
    std::string place;
    mutable std::set<std::string> askedFor;
};

template <>
bool DataEntry::As<bool>() const;
template <>
int DataEntry::As<int>() const;
template <>
float DataEntry::As<float>() const;
template <>
std::string DataEntry::As<std::string>() const;

}  // namespace content

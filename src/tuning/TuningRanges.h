#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Which values the game can use under each tuning key: a price, a profit, a count or a duration is never negative, and
/// the order of the restaurants names only restaurants there are. The ranges stand beside the keys and their defaults
/// in tuning/TuningKeys.def. The key may be written in either case; a key that is not in the table allows anything.
namespace game::TuningRanges {

bool Allows(std::string_view key, bool value);
bool Allows(std::string_view key, int value);
bool Allows(std::string_view key, double value);
/// Of a list, each entry that reads as an integer.
bool Allows(std::string_view key, std::string_view list);
bool Allows(std::string_view key, const std::vector<int>& list);
/// Any of the four, as the host reads them.
bool AllowsValue(std::string_view key, const std::variant<bool, int, double, std::string>& value);
/// A text would read as a switch.
bool Allows(std::string_view key, const char* list) = delete;

}  // namespace game::TuningRanges

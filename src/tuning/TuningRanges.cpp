/*
 * Judges a tuning value by the range its key has in the key table. Each overload of Allows brings
 * its value to a double, or to a list of integers checked one by one, and FindRange supplies the
 * range. AllowsValue unpacks a variant and passes it to the overload for the type it holds.
 */
#include "tuning/TuningRanges.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "tuning/IntList.h"

namespace game {
namespace {

struct KeyRange {
    double least;
    double most;

    // Both ends are included. NaN fails both comparisons, so no range holds it.
    bool Holds(double value) const { return value >= least && value <= most; }
};

constexpr double Unbounded = std::numeric_limits<double>::infinity();

/// What a value means, and which values that allows.
struct Meaning {
    static constexpr KeyRange Switch{0, 1};
    static constexpr KeyRange Seconds{0, Unbounded};
    static constexpr KeyRange Count{0, Unbounded};
    static constexpr KeyRange Money{0, Unbounded};
    static constexpr KeyRange Multiplier{0, Unbounded};
    static constexpr KeyRange Speed{0, Unbounded};
    static constexpr KeyRange Distance{0, Unbounded};
    static constexpr KeyRange RestaurantNumber{1, 4};
};

// The keys in the table have to be upper case, because FindRange raises the letters of what it
// looks up.
const std::map<std::string, KeyRange, std::less<>> RangeOfKey{
#define TUNING_KEY(Type, key, Property, fallback, range) {key, Meaning::range},
#define TUNING_VALUE(Type, key, Property, Facade, fallback, range) TUNING_KEY(Type, key, Property, fallback, range)
#include "tuning/TuningKeys.def"
};

/// Nothing for a key that is not in the table.
const KeyRange* FindRange(std::string_view key) {
    std::string upper(key);
    // The cast to unsigned char is needed because toupper is undefined for negative chars other
    // than EOF.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto found = RangeOfKey.find(upper);
    return found != RangeOfKey.end() ? &found->second : nullptr;
}

}  // namespace

bool TuningRanges::Allows(std::string_view key, bool value) { return Allows(key, value ? 1.0 : 0.0); }

bool TuningRanges::Allows(std::string_view key, int value) { return Allows(key, static_cast<double>(value)); }

bool TuningRanges::Allows(std::string_view key, double value) {
    const KeyRange* range = FindRange(key);
    return !range || range->Holds(value);
}

// Under the range 1 to 4, "1;5" is refused, but "1;x;4" passes since Parse drops the x. A text
// without integers passes too, as there is no entry to fail.
bool TuningRanges::Allows(std::string_view key, std::string_view list) { return Allows(key, IntList::Parse(list)); }

bool TuningRanges::Allows(std::string_view key, const std::vector<int>& list) {
    const KeyRange* range = FindRange(key);
    return !range || std::ranges::all_of(list, [&](int entry) { return range->Holds(entry); });
}

bool TuningRanges::AllowsValue(std::string_view key, const std::variant<bool, int, double, std::string>& value) {
    return std::visit(
        [&]<class Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::string>) {
                return Allows(key, std::string_view(held));
            } else {
                return Allows(key, held);
            }
        },
        value);
}

}  // namespace game

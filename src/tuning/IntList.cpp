/*
 * Parse and Count share one splitting loop, so they agree on which pieces are integers and which
 * are skipped.
 */
#include "tuning/IntList.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace game {
namespace {

void ForEachInteger(std::string_view text, char delimiter, auto take) {
    for (size_t start = 0; start < text.size();) {
        // After the last delimiter find gives npos, which min cuts to the text's size.
        const size_t end = std::min(text.find(delimiter, start), text.size());
        if (const auto value = engine::ParseInt(text.substr(start, end - start))) take(*value);
        start = end + 1;
    }
}

}  // namespace

std::vector<int> IntList::Parse(std::string_view text, char delimiter) {
    std::vector<int> values;
    values.reserve(std::ranges::count(text, delimiter) + 1);
    ForEachInteger(text, delimiter, [&](int value) { values.push_back(value); });
    return values;
}

int IntList::Count(std::string_view text, char delimiter) {
    int count = 0;
    ForEachInteger(text, delimiter, [&](int) { ++count; });
    return count;
}

int IntList::ForRepetition(const std::vector<int>& list, int repetition) {
    // With three entries, repetitions -1, 0, 2 and 7 read entries 0, 0, 2 and 2.
    return list.at(std::min(static_cast<size_t>(std::max(repetition, 0)), list.size() - 1));
}

}  // namespace game

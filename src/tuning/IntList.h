#pragma once

#include <string_view>
#include <vector>

/// Lists of integers written as text. Pieces that are no 32-bit integer are skipped without a word.
namespace game::IntList {

inline constexpr char Separator = ';';

std::vector<int> Parse(std::string_view text, char delimiter = Separator);
/// The size of what `Parse` answers, without allocating.
int Count(std::string_view text, char delimiter = Separator);

/// Of a list with one entry for each repetition, whose last one holds from then on. The list is not empty.
int ForRepetition(const std::vector<int>& list, int repetition);

}  // namespace game::IntList

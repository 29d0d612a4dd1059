#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conversions between numbers and texts. None depends on the locale, and none has undefined behaviour.
namespace engine {

/// Truncates towards zero and saturates; NaN gives 0.
int ToInt(double value);
int64_t ToInt64(double value);
/// For sums and products worked out in 64 bits.
int Saturate(int64_t value);

/// Seven significant digits without trailing zeros: "12.5", "0.1", "1E+07".
std::string FloatText(float value);
/// Rounded half away from zero to `maxDecimals`; trailing zeros are left out down to `minDecimals`.
std::string FixedText(double value, int maxDecimals, int minDecimals = 0);

/// White space around the number and a leading sign are allowed. Anything else, or overflow, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trimmed(std::string_view text);
/// Keeps empty pieces, so an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char delimiter);

}  // namespace engine

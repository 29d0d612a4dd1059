/*
 * Narrows numbers without overflow, writes them as text and parses them back. The three parsers
 * share one template that trims the text and demands that the number fills the rest. FixedText
 * goes through text and ParseDouble itself, in order to round the decimal digits a reader would
 * see.
 */
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Checked before the cast, which is undefined out of range. The largest int64_t becomes 2^63
    // as a double, one too many, so equality must saturate as well.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus. "+5" loses its sign here, while "+-5" keeps it and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

std::string NonFiniteText(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

}  // namespace

int ToInt(double value) { return Truncate<int>(value); }
int64_t ToInt64(double value) { return Truncate<int64_t>(value); }
int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

std::string FloatText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FixedText(double value, int maxDecimals, int minDecimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Going through 15 digits first makes 1.005 the tie that it looks like, not the binary value just below it.
    const double scale = std::pow(10.0, maxDecimals);
    // 1.005 * 100 is 100.49999999999999, which fifteen digits turn into 100.5; that rounds to 101
    // and gives 1.01.
    const double scaled = ParseDouble(fmt::format("{:.15g}", value * scale)).value_or(0);
    // From 1e15 on, fifteen digits no longer reach the units, so the value is kept as it is.
    const double rounded = std::abs(value) < 1e15 ? std::round(scaled) / scale : value;

    // A negative value that rounds to nothing would otherwise print as "-0.00".
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, maxDecimals);
    // 2.5 with three decimals and at least one goes from "2.500" to "2.5". With maxDecimals 0 the
    // loop never runs, so 100 keeps its zeros.
    for (int decimals = maxDecimals; decimals > minDecimals && text.back() == '0'; --decimals) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blank = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last delimiter is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace engine

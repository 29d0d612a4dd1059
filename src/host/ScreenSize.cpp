/*
 * Turns a text such as "540x960" into two checked sides.
 */
#include "host/ScreenSize.h"

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace host {

engine::IVec2 ParseScreenSize(std::string_view text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of sides and a side that is no number both become 0, which is below the
        // smallest, so one check and one message cover every bad input.
        const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= Smallest && pixels <= Largest) return pixels;
        throw engine::SetupError(
            fmt::format("--size must be like 540x960, each side from {} to {}, not \"{}\"", Smallest, Largest, text));
    };
    return {side(0), side(1)};
}

}  // namespace host

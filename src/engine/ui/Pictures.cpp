#include "engine/ui/Pictures.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Resamples the rows to `width` and writes them as columns, so that two passes do both directions.
std::vector<Color> SqueezeAndTranspose(const std::vector<Color>& source, IVec2 size, int width) {
    std::vector<Color> result(static_cast<size_t>(width * size.y), Transparent);
    const float step = static_cast<float>(size.x) / static_cast<float>(width);
    const float reach = std::max(step, 1.f) / 2;
    for (int x = 0; x < width; ++x) {
        const float middle = (static_cast<float>(x) + 0.5f) * step;
        const float from = std::max(middle - reach, 0.f);
        const float to = std::min(middle + reach, static_cast<float>(size.x));
        for (int column = static_cast<int>(from); static_cast<float>(column) < to; ++column) {
            const float left = static_cast<float>(column);
            const float weight = (std::min(to, left + 1) - std::max(from, left)) / (to - from);
            for (int y = 0; y < size.y; ++y) {
                Color& sum = result[static_cast<size_t>(x * size.y + y)];
                sum = sum + source[static_cast<size_t>(y * size.x + column)] * weight;
            }
        }
    }
    return result;
}

}  // namespace

Texture Resampled(const Texture& picture, IVec2 size) {
    if (size == picture.Size()) return picture;
    std::vector<Color> colors(picture.Pixels().size());
    std::ranges::transform(picture.Pixels(), colors.begin(), Unpack);
    colors = SqueezeAndTranspose(colors, picture.Size(), size.x);
    colors = SqueezeAndTranspose(colors, {picture.Size().y, size.x}, size.y);
    Texture result(size);
    std::ranges::transform(colors, result.Pixels().begin(), Pack);
    return result;
}

}  // namespace engine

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

Texture Doubled(const Texture& picture) {
    constexpr int Reach = 2;
    const Texture soft = Resampled(picture, picture.Size() * 2);
    const IVec2 size = soft.Size();
    const auto at = [&, pixels = soft.Pixels()](int x, int y) {
        const Rgba8 pixel =
            pixels[static_cast<size_t>(std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1))];
        return Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    };
    Texture result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Pushed away from the mean of its neighbours, but never beyond them, which would draw a halo.
            const Vec4 own = at(x, y);
            Vec4 low = own;
            Vec4 high = own;
            Vec4 sum{0};
            for (const Vec4& near : {at(x - Reach, y), at(x + Reach, y), at(x, y - Reach), at(x, y + Reach)}) {
                low = glm::min(low, near);
                high = glm::max(high, near);
                sum += near;
            }
            const Vec4 smooth = (2.f * own + at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) / 6.f;
            const Vec4 sharp = glm::clamp(smooth + (smooth - sum / 4.f) * 2.f, low, high) / 255.f;
            const Vec3 color = glm::min(Vec3(sharp), sharp.a);
            result.SetPixel(x, y, {color.r, color.g, color.b, sharp.a});
        }
    }
    return result;
}

Texture Dilated(const Texture& picture, float radius) {
    const IVec2 size = picture.Size();
    const int reach = static_cast<int>(std::ceil(radius));
    const auto alpha = [&](int x, int y) { return picture.Pixel(x, y).a; };
    Texture result = picture;
    const std::span<Rgba8> pixels = result.Pixels();
    const auto stampDisc = [&](IVec2 center, float discRadius) {
        const IVec2 first = glm::max(center - reach, 0);
        const IVec2 last = glm::min(center + reach, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                Rgba8& pixel = pixels[static_cast<size_t>(y * size.x + x)];
                if (pixel.a == UINT8_MAX) continue;
                const Rgba8 disc = Pack(White * (discRadius - glm::length(Vec2(IVec2(x, y) - center))));
                if (disc.a > pixel.a) pixel = disc;
            }
        }
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float own = alpha(x, y);
            if (own == 0) continue;
            const bool onEdge = std::min({own, alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) < 1;
            if (onEdge) stampDisc({x, y}, radius + own);
        }
    }
    return result;
}

}  // namespace engine

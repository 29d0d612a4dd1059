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

std::vector<Color> Scaled(const Texture& picture, IVec2 size) {
    std::vector<Color> colors(picture.Pixels().size());
    std::ranges::transform(picture.Pixels(), colors.begin(), Unpack);
    return SqueezeAndTranspose(SqueezeAndTranspose(colors, picture.Size(), size.x), {picture.Size().y, size.x}, size.y);
}

std::vector<Color> BlurAndTranspose(const std::vector<Color>& source, IVec2 size) {
    std::vector<Color> result(source.size());
    for (int y = 0; y < size.y; ++y) {
        const auto at = [&](int x) { return source[static_cast<size_t>(y * size.x + std::clamp(x, 0, size.x - 1))]; };
        for (int x = 0; x < size.x; ++x) {
            result[static_cast<size_t>(x * size.y + y)] = (at(x - 1) + at(x) + at(x + 1)) * (1.f / 3);
        }
    }
    return result;
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

Texture Resampled(const Texture& picture, IVec2 size) {
    if (size == picture.Size()) return picture;
    Texture result(size);
    std::ranges::transform(Scaled(picture, size), result.Pixels().begin(), Pack);
    return result;
}

Texture Doubled(const Texture& picture) {
    constexpr float Tightening = 2.2f;
    const IVec2 size = picture.Size() * 2;
    const auto blurred = [&](const std::vector<Color>& colors) {
        return BlurAndTranspose(BlurAndTranspose(colors, size), {size.y, size.x});
    };
    // The first blur takes away the steps of the original's pixels; the second shows where the edges are.
    const std::vector<Color> enlarged = Scaled(picture, size);
    const std::vector<Color> smooth = blurred(enlarged);
    const std::vector<Color> soft = blurred(blurred(smooth));

    Texture result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Never beyond the colours around it, which would draw a halo.
            Vec4 low{1};
            Vec4 high{0};
            for (const IVec2& step : {IVec2(-1, -1), IVec2(1, -1), IVec2(-1, 1), IVec2(1, 1), IVec2(0)}) {
                const IVec2 at = glm::clamp(IVec2(x, y) + step * 2, IVec2(0), size - 1);
                const Vec4 near = Channels(enlarged[static_cast<size_t>(at.y * size.x + at.x)]);
                low = glm::min(low, near);
                high = glm::max(high, near);
            }
            const auto i = static_cast<size_t>(y * size.x + x);
            const Vec4 tight = glm::clamp(Channels(smooth[i] + (smooth[i] - soft[i]) * Tightening), low, high);
            const Vec3 color = glm::min(Vec3(tight), tight.a);
            result.SetPixel(x, y, {color.r, color.g, color.b, tight.a});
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

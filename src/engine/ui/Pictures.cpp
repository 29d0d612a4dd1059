/*
 * Resizes, sharpens and grows pictures pixel by pixel. `Taps` works out which old rows or columns
 * feed each new one, and `Scale` applies that downwards and then across. `Resampled` packs the
 * colours it emits at once, while `Doubled` keeps them unpacked to blur and sharpen them.
 * `Dilated` stands apart and stamps discs along the edge of a shape.
 */
#include "engine/ui/Pictures.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How much of which old row or column goes into a new one.
struct Tap {
    size_t source;
    float weight;
};

/// For each of the `count` new rows or columns.
std::vector<std::vector<Tap>> Taps(int sourceCount, int count) {
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(count));
    const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
    // The window is at least one old pixel wide, so enlarging blends neighbours. From 2 pixels to
    // 4, the second new one has its middle at 0.75 and takes 0.75 of the first old pixel and 0.25
    // of the other.
    const float reach = std::max(step, 1.f) / 2;
    for (size_t i = 0; i < taps.size(); ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) * step;
        const float from = std::max(middle - reach, 0.f);
        const float to = std::min(middle + reach, static_cast<float>(sourceCount));
        for (auto source = static_cast<size_t>(from); static_cast<float>(source) < to; ++source) {
            const auto edge = static_cast<float>(source);
            // Dividing by the width left after the cut at the borders makes the weights add up to
            // 1 there too, so the rim does not fade.
            taps[i].push_back({source, (std::min(to, edge + 1) - std::max(from, edge)) / (to - from)});
        }
    }
    return taps;
}

/// Calls `emit` with each pixel of the picture at the new size, in order. It holds only one row meanwhile.
template <class Emit>
void Scale(const Texture& picture, IVec2 size, Emit emit) {
    const auto across = Taps(picture.Size().x, size.x);
    std::vector<Color> row(static_cast<size_t>(picture.Size().x));
    for (const std::vector<Tap>& down : Taps(picture.Size().y, size.y)) {
        std::ranges::fill(row, Transparent);
        for (const Tap& tap : down) {
            // The span runs on to the picture's end; the loop below takes just one row of it.
            const std::span<const Rgba8> source = picture.Pixels().subspan(tap.source * row.size());
            for (size_t x = 0; x < row.size(); ++x) row[x] = row[x] + Unpack(source[x]) * tap.weight;
        }
        for (const std::vector<Tap>& taps : across) {
            Color sum = Transparent;
            for (const Tap& tap : taps) sum = sum + row[tap.source] * tap.weight;
            emit(sum);
        }
    }
}

// Averages three neighbours along each row and writes rows as columns. A second call with the
// sides swapped thus blurs the other direction and turns the picture upright again.
std::vector<Color> BlurAndTranspose(const std::vector<Color>& source, IVec2 size) {
    std::vector<Color> result(source.size());
    for (int y = 0; y < size.y; ++y) {
        // Beyond the border the outermost pixel is repeated.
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
    // Relies on `Scale` emitting row by row from the top left, the order in which the texture's
    // pixels lie.
    Scale(picture, size, [next = result.Pixels().begin()](Color color) mutable { *next++ = Pack(color); });
    return result;
}

Texture Doubled(const Texture& picture) {
    constexpr float Tightening = 2.2f;
    const IVec2 size = picture.Size() * 2;
    const auto blurred = [&](const std::vector<Color>& colors) {
        return BlurAndTranspose(BlurAndTranspose(colors, size), {size.y, size.x});
    };
    // The first blur takes away the steps of the original's pixels; the second shows where the edges are.
    std::vector<Color> enlarged;
    enlarged.reserve(static_cast<size_t>(size.x * size.y));
    Scale(picture, size, [&](Color color) { enlarged.push_back(color); });
    const std::vector<Color> smooth = blurred(enlarged);
    // Two rounds softer than `smooth`, so the two differ near edges and agree on flat areas.
    const std::vector<Color> soft = blurred(blurred(smooth));

    Texture result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Never beyond the colours around it, which would draw a halo.
            Vec4 low{1};
            Vec4 high{0};
            for (const IVec2& step : {IVec2(-1, -1), IVec2(1, -1), IVec2(-1, 1), IVec2(1, 1), IVec2(0)}) {
                // Two pixels here span one of the original, so the samples reach about as far as
                // its diagonal neighbours.
                const IVec2 at = glm::clamp(IVec2(x, y) + step * 2, IVec2(0), size - 1);
                const Vec4 near = Channels(enlarged[static_cast<size_t>(at.y * size.x + at.x)]);
                low = glm::min(low, near);
                high = glm::max(high, near);
            }
            const auto i = static_cast<size_t>(y * size.x + x);
            // Pushes each value away from its blurred surroundings: 0.6 against 0.5 becomes 0.6 +
            // 0.1 * 2.2 = 0.82, unless the limits stop it sooner.
            const Vec4 tight = glm::clamp(Channels(smooth[i] + (smooth[i] - soft[i]) * Tightening), low, high);
            // The channels are sharpened separately, and premultiplied colour must not exceed its
            // alpha.
            const Vec3 color = glm::min(Vec3(tight), tight.a);
            result.SetPixel(x, y, {color.r, color.g, color.b, tight.a});
        }
    }
    return result;
}

Texture Dilated(const Texture& picture, float radius) {
    const IVec2 size = picture.Size();
    // A disc's radius is at most `radius` + 1, where its alpha has fallen to 0, so no pixel
    // further out than this needs a look.
    const int reach = static_cast<int>(std::ceil(radius));
    // Reads the original, not the result, or freshly stamped pixels would count as part of the
    // shape and grow in turn.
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
                // The alpha falls to 0 over the disc's last pixel: with a disc radius of 2.5, a
                // pixel 2 away gets 0.5.
                const Rgba8 disc = Pack(White * (discRadius - glm::length(Vec2(IVec2(x, y) - center))));
                // The stronger alpha wins instead of adding up, so overlapping discs leave no
                // bumps.
                if (disc.a > pixel.a) pixel = disc;
            }
        }
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float own = alpha(x, y);
            if (own == 0) continue;
            // A full pixel between four full neighbours is inside the shape and stamps nothing,
            // which spares many discs.
            const bool onEdge = std::min({own, alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) < 1;
            // A half covered pixel pushes the outline out by half a pixel less than a full one,
            // which keeps the grown edge smooth.
            if (onEdge) stampDisc({x, y}, radius + own);
        }
    }
    return result;
}

}  // namespace engine

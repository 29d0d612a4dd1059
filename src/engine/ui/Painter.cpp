/*
 * Paints into rows of premultiplied colours, which `Picture` packs into a texture at the end.
 * Filling, shadows, glazing and erasing all go through `Cover`, which turns a figure's signed
 * distance into coverage and leaves the mixing to the blend it is given. Emoji are scaled to size
 * and laid over the pixels directly. Each call works on what the earlier ones left, so their order
 * shows.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

#include "engine/ui/Pictures.h"

namespace engine {
namespace {

constexpr auto Over = [](Color below, Color ink) { return ink + below * (1 - ink.a); };

}  // namespace

Painter::Painter(IVec2 size, int density, EmojiSource emojis)
    : size(size),
      density(density),
      emojis(std::move(emojis)),
      pixels(static_cast<size_t>(size.x * size.y * density * density), Transparent) {}

template <class Blend>
void Painter::Cover(const Figure& figure, Ink ink, float blur, Blend blend) {
    const float scale = static_cast<float>(density);
    // In units of the asked-for size. Without a blur the edge still fades over half a real pixel
    // to each side, which smooths it.
    const float fade = std::max(blur, 0.5f / scale);
    // Widened by the fade, then cut to the picture, which keeps the pixel index below in range.
    const IVec2 first = glm::max(glm::floor((figure.min - fade) * scale), 0.f);
    const IVec2 end = glm::min(glm::ceil((figure.max + fade) * scale), Size() * scale);
    for (int y = first.y; y < end.y; ++y) {
        const float down = (static_cast<float>(y) + 0.5f) / scale;
        const float fraction = (down - figure.min.y) / (figure.max.y - figure.min.y);
        const Color color = Premultiplied(Lerp(ink.top, ink.bottom, fraction));
        for (int x = first.x; x < end.x; ++x) {
            // The edge itself gives 0.5. With a fade of 2, a distance of 1 outside gives 0.25, and
            // from 2 on nothing.
            float covered =
                Clamp01(0.5f - figure.distance({(static_cast<float>(x) + 0.5f) / scale, down}) / (2 * fade));
            if (covered == 0) continue;
            if (blur > 0) covered = glm::smoothstep(0.f, 1.f, covered);
            Color& pixel = pixels[static_cast<size_t>(y * size.x * density + x)];
            pixel = blend(pixel, color * covered);
        }
    }
}

void Painter::Fill(const Figure& figure, Ink ink) { Cover(figure, ink, 0, Over); }

void Painter::Shadow(const Figure& figure, Vec2 offset, float blur, Color color) {
    Cover(figure.Moved(offset), color, blur, Over);
}

void Painter::Glaze(const Figure& figure, Ink ink) {
    // Weighing the glaze by the alpha below leaves that alpha as it was: 0.5 under a glaze of 0.4
    // gives 0.2 + 0.3.
    Cover(figure, ink, 0, [](Color below, Color glaze) { return glaze * below.a + below * (1 - glaze.a); });
}

void Painter::Erase(const Figure& figure, float blur) {
    Cover(figure, White, blur, [](Color below, Color eraser) { return below * (1 - eraser.a); });
}

void Painter::Emoji(std::string_view glyph, Vec2 center, float height, Color tint) {
    if (!emojis) return;
    const Texture original = emojis(glyph);
    const float scale = static_cast<float>(density);
    const Vec2 wanted = Vec2(original.Size()) * (height * scale / static_cast<float>(original.Size().y));
    const bool magnified = wanted.y > static_cast<float>(original.Size().y);
    // Enlarging alone would leave soft edges, so the original is doubled with tight ones first.
    // The bound of 1 keeps a tiny emoji from getting an empty picture.
    const Texture picture = Resampled(magnified ? Doubled(original) : original, glm::max(glm::round(wanted), 1.f));
    const IVec2 corner = glm::round(center * scale - wanted * 0.5f);
    const IVec2 first = glm::max(corner, 0);
    // An emoji may stick out of the picture; only the part inside is drawn.
    const IVec2 end = glm::min(corner + picture.Size(), size * density);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Color& pixel = pixels[static_cast<size_t>(y * size.x * density + x)];
            pixel = Over(pixel, picture.Pixel(x - corner.x, y - corner.y) * Premultiplied(tint));
        }
    }
}

Texture Painter::Picture() const {
    Texture picture(size * density);
    std::ranges::transform(pixels, picture.Pixels().begin(), Pack);
    return picture;
}

}  // namespace engine

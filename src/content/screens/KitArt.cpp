/*
 * Paints the faces, cards, ribbons and bubbles that the kit's widgets show. Each function hands
 * Sprite::Painted a name, a size in pixels and a painter, and for nine-sliced pictures a border
 * that keeps its shape while the middle stretches. Pictures are shared by name, so whatever
 * changes a painting has to be part of its name, as NameWith does for colours. Painters work from
 * back to front with y growing downwards: shadow, outline, face, then gloss.
 */
#include "content/screens/KitArt.h"

#include <fmt/format.h>

#include "engine/ui/Painter.h"

namespace content::ui {
namespace {

constexpr Color SoftShadow = Rgb(0x2b1608, 0.28f);
constexpr Color BubbleEdge = Rgb(0x8a6a55);

// The bytes 55, c8 and 45 under the name Button give "Kit/Button#55c845". Alpha is not part of it,
// so colours that differ only in alpha share a name.
std::string NameWith(std::string_view name, Color color) {
    const Rgba8 bytes = Pack(color);
    return fmt::format("Kit/{}#{:02x}{:02x}{:02x}", name, bytes.r, bytes.g, bytes.b);
}

/// A key cap: the face stands `lip` above a darker copy of itself.
void PaintKey(Painter& p, const Figure& face, float lip, Color color) {
    p.Fill(face.Moved({0, lip}), Deeper(color, 0.27f));
    // The light coat is covered again except for its top 4 pixels, because the last fill is
    // clipped to the face moved down by 4. What remains is a bright upper rim.
    p.Fill(face, Lighter(color, 0.5f));
    p.Fill(face.Moved({0, 4}) & face, {Lighter(color, 0.2f), Deeper(color, 0.04f)});
}

}  // namespace

Color Lighter(Color color, float amount) { return Lerp(color, White, amount); }

// Squaring leaves channels at 0 and 1 alone and lowers those between, which is what saturates the
// colour; the shading then darkens all of it. An amount of 0.5 goes 0.75 of the way to the square
// and shades by 0.6. Above two thirds the blend would overshoot the square.
Color Deeper(Color color, float amount) { return Lerp(color, color * color, amount * 1.5f).Shaded(1 - amount * 0.8f); }

Sprite RoundedSprite() {
    const auto paint = [](Painter& p) { p.Fill(Figure::RoundedRect(p.Center(), p.Size(), 30), White); };
    // The corner radius of 30 fits inside the border of 32, so corners keep their shape and only
    // the 8 pixels between the borders stretch. The capsule, bar, pill and bubble follow the same
    // rule.
    return Sprite::Painted("Kit/Rounded", IVec2(72), paint, 32);
}

Sprite DiscSprite() {
    return Sprite::Painted("Kit/Disc", IVec2(192), [](Painter& p) { p.Fill(Figure::Circle(p.Center(), 95), White); });
}

Sprite CapsuleSprite() {
    const auto paint = [](Painter& p) { p.Fill(Figure::RoundedRect(p.Center(), p.Size(), 59), White); };
    return Sprite::Painted("Kit/Capsule", IVec2(128), paint, 60);
}

Sprite BarSprite() {
    const auto paint = [](Painter& p) {
        p.Fill(Figure::RoundedRect(p.Center(), p.Size(), 46), {Rgb(0xf4f2ee), Rgb(0xeadcd0)});
        p.Glaze(Figure::RoundedRect({52, 28}, {72, 28}, 14), White);
    };
    return Sprite::Painted("Kit/Bar", IVec2(104), paint, 48);
}

Sprite PillSprite() {
    const auto paint = [](Painter& p) {
        // The pill is 4 pixels smaller on each side, which leaves room for the rim drawn along its
        // edge.
        const Figure pill = Figure::RoundedRect(p.Center(), p.Size() - 8.f, 55);
        p.Fill(pill, {Rgb(0x2e1c14, 0.82f), Rgb(0x553626, 0.74f)});
        p.Stroke(pill, 7, White);
    };
    return Sprite::Painted("Kit/Pill", IVec2(128), paint, 60);
}

Sprite ButtonSprite(Color color) {
    const auto paint = [color](Painter& p) {
        constexpr float Lip = 11;
        const Figure face = Figure::RoundedRect({64, 55}, {118, 101}, 32);
        // The outline goes round the face and its lip together, so it has to use the same Lip that
        // PaintKey gets, or the lip would stick out of it.
        const Figure body = (face | face.Moved({0, Lip})).Grown(4);
        p.Shadow(body.Grown(-2), {0, 5}, 3, SoftShadow);
        p.Fill(body, Deeper(color, 0.55f));
        PaintKey(p, face, Lip, color);
        // The gloss and the glint lie within 54 pixels of the edges, inside the border, so the
        // glint keeps its shape however wide the button is.
        p.Fill(Figure::RoundedRect({64, 31}, {100, 36}, 18), {White.WithAlpha(0.3f), White.WithAlpha(0.06f)});
        p.Fill(Figure::Ellipse({26, 23}, {9, 5}).Rotated({26, 23}, -35), White.WithAlpha(0.85f));
    };
    return Sprite::Painted(NameWith("Button", color), IVec2(128), paint, 54);
}

Sprite BadgeSprite(Color color) {
    return Sprite::Painted(NameWith("Badge", color), IVec2(160), [color](Painter& p) {
        // The circle is centred 4 pixels above the middle, which leaves 10 pixels under it for the
        // shadow.
        const Figure rim = Figure::Circle({80, 76}, 74);
        p.Shadow(rim, {0, 5}, 4, SoftShadow);
        p.Fill(rim, {White, Rgb(0xf1e2c6)});
        p.Fill(Figure::Circle({80, 76}, 66), Deeper(color, 0.3f));
        // Flatter and higher than the dark disc behind it: the face ends at 133 and the disc at
        // 142, and the strip between them reads as the lip.
        p.Fill(Figure::Ellipse({80, 72}, {64, 61}), {Lighter(color, 0.35f), color});
        p.Fill(Figure::Ellipse({80, 42}, {44, 26}), {White.WithAlpha(0.4f), White.WithAlpha(0)});
    });
}

Sprite TileSprite(Color color) {
    const auto paint = [color](Painter& p) {
        const Figure face = Figure::RoundedRect({56, 52}, {102, 96}, 28);
        p.Shadow(face, {0, 8}, 4, SoftShadow.WithAlpha(0.16f));
        p.Fill((face | face.Moved({0, 4})).Grown(3), Deeper(color, 0.16f));
        p.Fill(face, {Lighter(color, 0.3f), color});
    };
    return Sprite::Painted(NameWith("Tile", color), IVec2(112), paint, 46);
}

Sprite CardSprite() {
    const auto paint = [](Painter& p) {
        // The card is inset by CardMargin for the shadow. Whoever shows the sprite must enlarge it
        // by as much, as MakePanel does, for the painted edge to meet the card's rectangle. Margin
        // and radius make 88, within the border of 100.
        const Figure card = Figure::RoundedRect(p.Center(), p.Size() - 2 * CardMargin, 64);
        p.Shadow(card, {0, 10}, 13, Black.WithAlpha(0.4f));
        p.Fill(card, Rgb(0x9a5a2c));
        p.Fill(card.Grown(-4), Rgb(0xd98f45));
        // Clipping with a copy moved up by 8 leaves the darker wood showing along the bottom, like
        // the thickness of a board.
        p.Fill(card.Grown(-4) & card.Grown(-4).Moved({0, -8}), Rgb(0xf9c574));
        const Figure page = card.Grown(-16) & card.Grown(-16).Moved({0, -6});
        p.Fill(page, Rgb(0xecd3a2));
        // Clipping with a copy moved down leaves 6 pixels of the darker page at the top, as if the
        // frame cast a shadow on it.
        p.Fill(page & page.Moved({0, 6}), Cream);
    };
    return Sprite::Painted("Kit/Card", IVec2(216), paint, 100);
}

Sprite RibbonSprite(Color color) {
    const auto paint = [color](Painter& p) {
        const float width = p.Size().x;
        const Color edge = Deeper(color, 0.55f);
        for (const bool mirrored : {false, true}) {
            // Mirrors x for the right tail, so both tails come from the same points.
            const auto at = [&](float x, float y) { return Vec2(mirrored ? width - x : x, y); };
            const Figure tail = Figure::Polygon({at(8, 52), at(78, 52), at(78, 154), at(8, 154), at(30, 103)}).Grown(2);
            p.Shadow(tail, {0, 8}, 5, SoftShadow);
            p.Fill(tail.Grown(4), edge);
            p.Fill(tail, {Deeper(color, 0.1f), Deeper(color, 0.26f)});
            p.Fill(Figure::Polygon({at(48, 128), at(80, 128), at(80, 156)}), edge);
        }
        // Drawn after the tails, so that it covers their inner ends: the left tail reaches 78 and
        // the band starts at 48.
        const Figure band = Figure::RoundedRect({width / 2, 66}, {width - 96, 116}, 16);
        p.Shadow(band, {0, 18}, 6, SoftShadow);
        p.Fill((band | band.Moved({0, 9})).Grown(4), edge);
        PaintKey(p, band, 9, color);
        p.Fill(Figure::RoundedRect({width / 2, 38}, {width - 120, 40}, 12),
               {White.WithAlpha(0.26f), White.WithAlpha(0.04f)});
    };
    constexpr int Height = static_cast<int>(RibbonHeight);
    // The picture is 200 by 170 with a border of 85. That leaves 30 columns to stretch and no
    // rows, and is why a ribbon has to be shown RibbonHeight high. Each tail ends at 78, inside
    // the border.
    return Sprite::Painted(NameWith("Ribbon", color), {Height + 30, Height}, paint, Height / 2);
}

Sprite RaysSprite() {
    return Sprite::Painted("Kit/Rays", IVec2(256), [](Painter& p) {
        constexpr int Rays = 12;
        const Vec2 middle = p.Center();
        const Figure ray = Figure::Polygon({middle, {middle.x - 18, 0}, {middle.x + 18, 0}});
        // Twelve turns of 30 degrees. A ray is 36 pixels wide at its far end, which makes it about
        // 16 degrees and leaves slightly narrower gaps.
        for (int i = 0; i < Rays; ++i) p.Fill(ray.Rotated(middle, 360.f / Rays * static_cast<float>(i)), White);
        // Fades the outer ends into a circle, so that the square edge of the picture does not show
        // while the rays turn. The glow comes afterwards: a white shadow without offset.
        p.Erase(Figure::Ring(middle, 208, 200), 20);
        p.Shadow(Figure::Circle(middle, 62), {0, 0}, 42, White);
    });
}

Sprite BubbleSprite() {
    const auto paint = [](Painter& p) {
        const Figure body = Figure::RoundedRect(p.Center(), p.Size() - 2.f, 36);
        p.Fill(body, BubbleEdge);
        p.Fill(body.Grown(-4), White);
    };
    return Sprite::Painted("Kit/Bubble", IVec2(88), paint, 40);
}

Sprite BubbleTailSprite() {
    return Sprite::Painted("Kit/BubbleTail", {48, 32}, [](Painter& p) {
        const Figure tail = Figure::Polygon({{6, -2}, {42, -2}, {24, 24}}).Grown(2);
        // The brown edge is cut off above y 4 while the white fill goes on to the top, so the tail
        // opens into the bubble without a line across.
        p.Fill(tail.Grown(4) & Figure::RoundedRect({24, 20}, {48, 32}, 0), BubbleEdge);
        p.Fill(tail, White);
    });
}

Sprite DashedSprite(Vec2 size) {
    // Sizes are rounded, so that nearly equal outlines share a picture.
    constexpr float Step = 20;
    // Half a pixel per canvas unit, and at least 3 steps each way. A size of 205 by 118 rounds to
    // 10 by 6 steps and gives 100 by 60 pixels.
    const IVec2 pixels = glm::max(glm::round(size / Step), 3.f) * Step / 2.f;
    return Sprite::Painted(fmt::format("Kit/Dashed{}x{}", pixels.x, pixels.y), pixels, [](Painter& p) {
        const Figure dashes = Figure::DashedOutline(p.Center(), p.Size() - 10.f, 14, 6, 15, 12);
        p.Fill(dashes.Grown(1.5f), Black.WithAlpha(0.22f));
        p.Fill(dashes, White);
    });
}

}  // namespace content::ui

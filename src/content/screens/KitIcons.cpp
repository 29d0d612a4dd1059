/*
 * Paints the pictograms on buttons, titles and panels, with Painter figures that are joined by |,
 * cut by - and clipped by &. Most of them start with PaintBody, which lays down shadow, edge and
 * face, and then add details on top in painting order. Coordinates are pixels of the picture with
 * y growing downwards. Each picture has its own fixed name, or one that includes what varies, such
 * as the glyph of a sticker.
 */
#include "content/screens/KitArt.h"
#include "engine/ui/Painter.h"

namespace content::ui {
namespace {

const IVec2 IconSize{128};
constexpr Color DropShadow = Rgb(0x2b1608, 0.3f);

/// The shape with a shadow and a dark edge, as all icons have.
void PaintBody(Painter& p, const Figure& shape, Color edge, engine::Ink face) {
    p.Shadow(shape.Grown(4), {0, 3}, 3, DropShadow);
    p.Fill(shape.Grown(5), edge);
    p.Fill(shape, face);
}

// A star of four points whose inner radius is under a third of the outer one, which makes the
// points thin.
void PaintSparkle(Painter& p, Vec2 at, float radius) { p.Fill(Figure::Star(at, radius, radius * 0.3f, 4), White); }

}  // namespace

Sprite CoinIcon() {
    return Sprite::Painted("Kit/Coin", IconSize, [](Painter& p) {
        const Vec2 middle{64, 58};
        const Figure face = Figure::Circle(middle, 51);
        // The face joined with a copy 7 pixels lower gives the coin its thickness; the brighter
        // face then covers all but the lower rim.
        PaintBody(p, face | face.Moved({0, 7}), Rgb(0x8f4e0a), Rgb(0xe08a12));
        p.Fill(face, {Rgb(0xfff08a), Rgb(0xffc21f)});
        p.Fill(Figure::Circle(middle, 39), Rgb(0xe8960f));
        // Smaller and 2 pixels lower than the dark disc, which leaves 5 pixels of dark at the top
        // and 1 at the bottom, so the middle looks sunk.
        p.Fill(Figure::Circle(middle + Vec2(0, 2), 36), {Rgb(0xffb91d), Rgb(0xffd23e)});
        // Strokes of the yuan sign joined into one figure, so that the shade and the sign can each
        // be filled in one go without overlaps showing.
        const Figure sign = Figure::Path({{50, 39}, {64, 57}, {78, 39}}, 9) | Figure::Line({64, 57}, {64, 80}, 9) |
                            Figure::Line({51, 59}, {77, 59}, 7) | Figure::Line({51, 70}, {77, 70}, 7);
        p.Fill(sign.Moved({0, 3}), Rgb(0xd9820b));
        p.Fill(sign, Rgb(0xfff7bd));
        // Radius 45 is halfway between the sunken disc at 39 and the coin's edge at 51, so the
        // glint runs along the middle of the raised rim.
        p.Fill(Figure::Arc(middle, 45, 5, 295, 335), White.WithAlpha(0.9f));
    });
}

Sprite GemIcon() {
    return Sprite::Painted("Kit/Gem", IconSize, [](Painter& p) {
        // Facets share these corner points, so moving one point moves every facet that meets
        // there.
        const Vec2 left{10, 50}, right{118, 50}, topLeft{34, 18}, topRight{94, 18}, tip{64, 114};
        const Vec2 innerLeft{42, 50}, innerRight{86, 50}, top{64, 18};
        // The body's colour is part of the design: the two crown triangles on either side of `top`
        // get no facet of their own and show it.
        PaintBody(p, Figure::Polygon({left, topLeft, topRight, right, tip}), Rgb(0x5a1a86), Rgb(0xe486ff));
        p.Fill(Figure::Polygon({left, topLeft, innerLeft}), Rgb(0xf3b8ff));
        p.Fill(Figure::Polygon({innerLeft, top, innerRight}), Rgb(0xfbdcff));
        p.Fill(Figure::Polygon({innerRight, topRight, right}), Rgb(0xc95cf5));
        p.Fill(Figure::Polygon({left, innerLeft, tip}), Rgb(0xc552f2));
        p.Fill(Figure::Polygon({innerLeft, innerRight, tip}), {Rgb(0xe57dff), Rgb(0xcf5cf7)});
        p.Fill(Figure::Polygon({innerRight, right, tip}), Rgb(0x9a33d6));
        PaintSparkle(p, {36, 36}, 17);
    });
}

Sprite StarIcon() {
    return Sprite::Painted("Kit/Star", IconSize, [](Painter& p) {
        const Vec2 middle{64, 66};
        // Growing the star by 7 softens its points and brings the radius to 56, or 61 with the
        // edge, just inside the half width of 64.
        PaintBody(p, Figure::Star(middle, 49, 25).Grown(7), Rgb(0x9c4f08), {Rgb(0xffd83a), Rgb(0xff9f14)});
        // The smaller star sits 3 pixels higher, so more of the orange body shows below it.
        p.Fill(Figure::Star(middle - Vec2(0, 3), 40, 20).Grown(5), {Rgb(0xfff7ad), Rgb(0xffd12e)});
        p.Fill(Figure::Line({62, 29}, {55, 44}, 6), White.WithAlpha(0.9f));
    });
}

Sprite TicketIcon() {
    return Sprite::Painted("Kit/Ticket", IconSize, [](Painter& p) {
        // Paper, dashes and star all turn about the same point and so stay aligned. Turning them
        // before they are painted keeps the shadow falling straight down.
        const auto tilted = [&](const Figure& figure) { return figure.Rotated(p.Center(), -18); };
        const Figure paper =
            Figure::RoundedRect({64, 62}, {102, 64}, 9) - Figure::Circle({12, 62}, 12) - Figure::Circle({116, 62}, 12);
        PaintBody(p, tilted(paper), Rgb(0x8c1f3d), {Rgb(0xff8fa5), Rgb(0xf2476d)});
        p.Fill(tilted(Figure::DashedOutline({64, 62}, {66, 46}, 6, 3, 7, 5)), White.WithAlpha(0.85f));
        p.Fill(tilted(Figure::Star({64, 63}, 14, 7).Grown(2)), Rgb(0xfff3a6));
    });
}

Sprite VideoIcon() {
    return Sprite::Painted("Kit/Video", IconSize, [](Painter& p) {
        constexpr Color Navy = Rgb(0x174a86);
        const Figure slate = Figure::RoundedRect({64, 63}, {104, 90}, 18);
        PaintBody(p, slate, Navy, {White, Rgb(0xd9edff)});
        for (const float x : {30.f, 60.f, 90.f}) {
            // The slanted stripes are clipped to the slate, since the last one would otherwise
            // stick out of the rounded corner.
            p.Fill(Figure::Polygon({{x + 4, 17}, {x + 19, 17}, {x + 9, 40}, {x - 6, 40}}) & slate.Grown(1), Navy);
        }
        // Covers the lower ends of the stripes, which stop at 40, and divides the clapper from the
        // board.
        p.Fill(Figure::Line({11, 41}, {117, 41}, 5), Navy);
        p.Fill(Figure::Polygon({{54, 59}, {81, 75}, {54, 91}}).Grown(4), {Rgb(0x38a5f5), Rgb(0x1d7bd8)});
    });
}

Sprite TickIcon() {
    return Sprite::Painted("Kit/Tick", IconSize, [](Painter& p) {
        // The edge is white here instead of dark, so the disc stands out on coloured ground.
        PaintBody(p, Figure::Circle({64, 62}, 52), White, {Lighter(Green, 0.25f), Deeper(Green, 0.15f)});
        const Figure tick = Figure::Path({{39, 63}, {57, 81}, {89, 44}}, 17);
        p.Fill(tick.Moved({0, 4}), Deeper(Green, 0.4f));
        p.Fill(tick, White);
    });
}

Sprite ArrowIcon() {
    return Sprite::Painted("Kit/Arrow", IconSize, [](Painter& p) {
        const Figure arrow =
            Figure::Polygon({{64, 14}, {108, 64}, {82, 64}, {82, 108}, {46, 108}, {46, 64}, {20, 64}}).Grown(5);
        PaintBody(p, arrow, Rgb(0x9c4f08), {Rgb(0xfff28a), Rgb(0xffab19)});
        p.Fill(Figure::Line({62, 24}, {36, 54}, 6), White.WithAlpha(0.85f));
    });
}

Sprite Sticker(const std::string& glyph) {
    // The glyph is part of the name, so each emoji gets its own picture, and the painter holds its
    // own copy of the string. The dark copy is drawn first and 6 pixels lower than the coloured
    // one; both fit into the 144 pixels.
    return Sprite::Painted("Kit/Sticker" + glyph, IVec2(144), [glyph](Painter& p) {
        p.Emoji(glyph, p.Center() + Vec2(0, 4), 134, Black.WithAlpha(0.3f));
        p.Emoji(glyph, p.Center() - Vec2(0, 2), 134);
    });
}

Sprite CrossSprite() {
    return Sprite::Painted("Kit/Cross", IVec2(64), [](Painter& p) {
        const Figure cross = Figure::Line({14, 12}, {50, 48}, 16) | Figure::Line({50, 12}, {14, 48}, 16);
        // Shaded from the same Red as the badge in AddCloseButton, so the two should change
        // together. With this shade the cross spans 4 to 60, which centres it in the 64 pixels.
        p.Fill(cross.Moved({0, 4}), Deeper(Red, 0.45f));
        p.Fill(cross, White);
    });
}

Sprite GearIcon() {
    return Sprite::Painted("Kit/Gear", IconSize, [](Painter& p) {
        const Vec2 middle{64, 64};
        Figure gear = Figure::Circle(middle, 41);
        // Each bar runs through the middle and makes two opposite teeth, so four turns give eight
        // teeth; a turn of 180 would repeat the first. Half of 108 is 54, so teeth stand 13 pixels
        // out of the disc.
        for (const float turn : {0.f, 45.f, 90.f, 135.f}) {
            gear = gear | Figure::RoundedRect(middle, {23, 108}, 6).Rotated(middle, turn);
        }
        // The hole is cut before painting, so the edge follows it too and narrows it from 19 to
        // 14.
        PaintBody(p, gear - Figure::Circle(middle, 19), Rgb(0x39476b), {White, Rgb(0xdbe4f5)});
    });
}

Sprite ZoomIcon(bool plus) {
    return Sprite::Painted(plus ? "Kit/ZoomIn" : "Kit/ZoomOut", IconSize, [plus](Painter& p) {
        constexpr Color Navy = Rgb(0x174a86);
        const Vec2 lens{54, 52};
        // The handle comes first, so that the lens covers its inner end.
        PaintBody(p, Figure::Line({84, 82}, {108, 106}, 20), Navy, Orange);
        PaintBody(p, Figure::Circle(lens, 42), Navy, White);
        p.Fill(Figure::Circle(lens, 32), {Rgb(0xe2f6ff), Rgb(0x9edcff)});
        p.Fill(Figure::Line(lens - Vec2(17, 0), lens + Vec2(17, 0), 11), Navy);
        if (plus) p.Fill(Figure::Line(lens - Vec2(0, 17), lens + Vec2(0, 17), 11), Navy);
    });
}

Sprite HintSprite() {
    return Sprite::Painted("Kit/Hint", IVec2(64), [](Painter& p) {
        PaintBody(p, Figure::Circle({32, 30}, 23), White, {Rgb(0xff6f5c), Rgb(0xe52a24)});
        // An exclamation mark: a stroke with a dot below it.
        p.Fill(Figure::Line({32, 18}, {32, 31}, 8) | Figure::Circle({32, 42}, 4.5f), White);
    });
}

Sprite HandSprite() {
    return Sprite::Painted("Kit/Hand", IVec2(192), [](Painter& p) {
        constexpr Color Edge = Rgb(0x3c3550);
        // HandTip depends on this angle and on the first finger below. That finger's outlined top
        // is at (80, 2), and the turn brings it to about (46, 15). In fractions of 192 with y
        // upwards this is about 0.24 and 0.92, so HandTip has to follow when either is changed.
        const auto tilted = [](const Figure& figure) { return figure.Rotated({96, 96}, -22); };
        // The pointing finger, three folded ones that start lower and lower, the thumb and the
        // palm. As one figure they get a single outline, with no lines where they overlap.
        const Figure glove = Figure::Line({80, 22}, {80, 100}, 30) | Figure::Line({106, 76}, {106, 104}, 27) |
                             Figure::Line({129, 84}, {129, 108}, 25) | Figure::Line({149, 95}, {147, 118}, 22) |
                             Figure::Line({44, 100}, {76, 134}, 28) | Figure::RoundedRect({111, 124}, {94, 64}, 30);
        PaintBody(p, tilted(glove), Edge, {White, Rgb(0xdfe6f5)});
        // The joined figure has no borders between the folded fingers, so these short strokes at
        // the gaps draw them.
        for (const Vec2& crease : {Vec2(94, 72), Vec2(118, 77), Vec2(140, 87)}) {
            p.Fill(tilted(Figure::Line(crease, crease + Vec2(0, 20), 4)), Edge);
        }
        // The cuff is a body of its own, painted last to cover the lower edge of the palm.
        PaintBody(p, tilted(Figure::RoundedRect({111, 162}, {70, 18}, 8)), Edge, {Lighter(Blue, 0.3f), Blue});
    });
}

}  // namespace content::ui

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

// Pictures are painted in pixels from their top left corner, with y down. Angles run clockwise from the top.
//
//     Sprite::Painted("Card", {128, 128}, [](Painter& p) {
//         const Figure card = Figure::RoundedRect(p.Center(), p.Size() - 24.f, 32);
//         p.Shadow(card, {0, 4}, 8, Black.WithAlpha(0.3f));
//         p.Fill(card, {Rgb(0xfffaf0), Rgb(0xffeccb)});
//         p.Stroke(card, 4, White);
//     }, 48);
namespace engine {

/// A flat shape, known by the signed distance to its edge.
class Figure {
public:
    static Figure RoundedRect(Vec2 center, Vec2 size, float radius);
    static Figure Circle(Vec2 center, float radius);
    static Figure Ellipse(Vec2 center, Vec2 radii);
    /// `radius` reaches the middle of the band.
    static Figure Ring(Vec2 center, float radius, float width);
    /// Part of a ring, with round ends.
    static Figure Arc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees);
    /// With round ends and joints.
    static Figure Line(Vec2 from, Vec2 to, float width);
    static Figure Path(const std::vector<Vec2>& points, float width);
    /// `Grown` rounds the corners of these two.
    static Figure Polygon(std::vector<Vec2> corners);
    static Figure Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
    /// Dashes along the edge of a rounded rectangle: one around each corner, and the sides evenly divided between.
    static Figure DashedOutline(Vec2 center, Vec2 size, float radius, float width, float dash, float gap);

    /// Shrunk when negative.
    Figure Grown(float amount) const;
    Figure Moved(Vec2 offset) const;
    Figure Rotated(Vec2 about, float degrees) const;
    /// A band centred on its edge.
    Figure Outline(float width) const;
    /// Both together, their overlap, and this one without the other.
    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;

private:
    friend class Painter;
    using Distance = std::function<float(Vec2)>;

    Figure(Vec2 min, Vec2 max, Distance distance) : min(min), max(max), distance(std::move(distance)) {}

    Vec2 min;
    Vec2 max;
    /// Negative inside.
    Distance distance;
};

/// One colour, or a gradient from the top of a figure to its bottom.
struct Ink {
    Color top;
    Color bottom;

    Ink(Color flat) : top(flat), bottom(flat) {}
    Ink(Color top, Color bottom) : top(top), bottom(bottom) {}
};

/// Paints figures with smooth edges, each over the ones before, on a clear picture.
class Painter {
public:
    /// The picture of an emoji, with premultiplied alpha.
    using EmojiSource = std::function<Texture(std::string_view glyph)>;

    /// The picture gets `density` pixels for each one that is asked for.
    explicit Painter(IVec2 size, int density = 1, EmojiSource emojis = {});

    Vec2 Size() const { return size; }
    Vec2 Center() const { return Size() * 0.5f; }

    void Fill(const Figure& figure, Ink ink);
    /// Centred on the figure's edge.
    void Stroke(const Figure& figure, float width, Ink ink) { Fill(figure.Outline(width), ink); }
    /// Fades out from `blur` pixels inside the edge to as many outside. Without an offset it is a glow.
    void Shadow(const Figure& figure, Vec2 offset, float blur, Color color);
    /// Like `Fill`, but only on what is already painted: for gloss and stripes.
    void Glaze(const Figure& figure, Ink ink);
    void Erase(const Figure& figure, float blur = 0);
    void Emoji(std::string_view glyph, Vec2 center, float height, Color tint = White);

    /// With premultiplied alpha.
    Texture Picture() const;

private:
    /// Calls `blend(pixel, ink)` with the premultiplied ink, thinned by how much of the pixel the figure covers.
    template <class Blend>
    void Cover(const Figure& figure, Ink ink, float blur, Blend blend);

    IVec2 size;
    int density;
    EmojiSource emojis;
    std::vector<Color> pixels;
};

}  // namespace engine

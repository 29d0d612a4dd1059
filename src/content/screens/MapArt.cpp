/*
 * Paints the country map and the shop fronts that stand on it, and holds the table of places.
 * MapSprite paints ground, hills and water first, then the road, then the trees, so that later
 * figures cover earlier ones. The painting measures from its top left corner with y pointing down,
 * at half of canvas size, while a place is measured from the middle in full canvas units with y
 * pointing up. The burger shop at (-220, -500) thus stands at (230 - 110, 375 + 250) = (120, 625)
 * in the painting. The road's points are plain numbers, so they don't follow a place that is
 * moved.
 */
#include "content/screens/MapArt.h"

#include <vector>

#include "content/screens/KitArt.h"
#include "engine/ui/Painter.h"

namespace content {
using ui::Deeper;
using ui::Lighter;
namespace {

// The map is painted at half its size in canvas units: 460 by 750.
constexpr float PaintScale = 0.5f;
// Translucent, so that the ground shows through the shadows under trees and shops.
constexpr Color Shade = Rgb(0x24501c, 0.22f);

/// A polyline with its corners cut off again and again.
std::vector<Vec2> Smoothed(std::vector<Vec2> points) {
    // A round turns n points into 2n, so the road's 18 become 288 after four rounds, joined by 287
    // pieces. One more round would double the figures that PaintTrail fills for each layer of the
    // road.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        // The two ends are carried over uncut, so the road still enters and leaves at x = -30,
        // beyond the edge of the picture. The list must hold at least one point.
        std::vector<Vec2> finer{points.front()};
        for (size_t i = 1; i < points.size(); ++i) {
            // A piece from 0 to 100 is left with points at 25 and 75. The corner between two
            // pieces is not copied, which is what rounds it off.
            finer.push_back(Lerp(points[i - 1], points[i], 0.25f));
            finer.push_back(Lerp(points[i - 1], points[i], 0.75f));
        }
        finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

/// Piece by piece, which is far quicker than one long path.
void PaintTrail(Painter& p, const std::vector<Vec2>& points, float width, Color color) {
    for (size_t i = 1; i < points.size(); ++i) p.Fill(Figure::Line(points[i - 1], points[i], width), color);
}

// Spaces the dashes by distance along the whole trail and not piece by piece, since smoothed
// pieces differ in length and can be shorter than the pitch.
void PaintDashes(Painter& p, const std::vector<Vec2>& points) {
    constexpr float Pitch = 22;
    float next = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 way = Normalized(points[i] - points[i - 1]);
        const float length = glm::distance(points[i], points[i - 1]);
        for (; next < length; next += Pitch) {
            const Vec2 at = points[i - 1] + way * next;
            p.Fill(Figure::Line(at - way * 4.f, at + way * 4.f, 3), Rgb(0xfff3b8));
        }
        // Carries the rest of the pitch into the next piece. With pieces of 30, dashes fall at 0
        // and 22, next ends at 44 and becomes 14, and the third dash sits 14 into the second
        // piece, which is 44 from the start. A piece no longer than next gets no dash and only
        // shortens the wait.
        next -= length;
    }
}

void PaintRoad(Painter& p) {
    const auto road = Smoothed({{-30, 708},
                                {150, 712},
                                {262, 700},
                                {228, 580},
                                {400, 590},
                                {440, 500},
                                {400, 436},
                                {230, 432},
                                {60, 452},
                                {16, 370},
                                {50, 284},
                                {220, 292},
                                {400, 312},
                                {446, 230},
                                {400, 160},
                                {250, 160},
                                {120, 166},
                                {-30, 150}});
    // Each layer runs the whole length before the next begins. Painted piece by piece instead, the
    // wide verge of one piece would cover the asphalt of the piece before it. The widths leave 2.5
    // of green and 4 of cream showing on either side.
    PaintTrail(p, road, 42, Rgb(0x6fb44c));
    PaintTrail(p, road, 37, Rgb(0xf7eed8));
    PaintTrail(p, road, 29, Rgb(0x757c92));
    PaintDashes(p, road);
}

void PaintSea(Painter& p) {
    const Figure bay = Figure::Circle({470, 740}, 122) | Figure::Circle({372, 790}, 92);
    // From the widest shape to the narrowest: beach, foam, shallow water, deep water. Each leaves
    // only a rim of the one before it in sight, so the order matters.
    p.Fill(bay.Grown(22), Rgb(0xfbe7ae));
    p.Fill(bay.Grown(4), White);
    p.Fill(bay, Rgb(0x6fd6f5));
    p.Fill(bay.Grown(-20), Rgb(0x45b9ee));
    for (const Vec2& at : {Vec2(366, 730), Vec2(440, 660), Vec2(432, 728)}) {
        p.Fill(Figure::Arc(at, 7, 2.5f, 110, 250) | Figure::Arc(at + Vec2(13, 0), 7, 2.5f, 110, 250), White);
    }
    p.Emoji("⛵", {408, 688}, 48);
}

// The foot is the middle of the base, which is 1.6 times as wide as the mountain is high.
void PaintMountain(Painter& p, Vec2 foot, float height) {
    const Vec2 peak = foot - Vec2(0, height);
    const Vec2 half{height * 0.8f, 0};
    p.Fill(Figure::Polygon({foot - half, peak, foot + half}).Grown(4), {Rgb(0x9fb0c9), Rgb(0x7fae86)});
    p.Fill(Figure::Polygon({foot + half * 0.2f, peak, foot + half}).Grown(2), Rgb(0x3c4f78, 0.18f));
    // Scaling half the base and the height alike keeps the snow's outer corners on the slopes. At
    // a height of 100 they lie 24 out and 30 down, and the middle of the lower edge is 24 down,
    // which makes the notch.
    const Vec2 cap = Vec2(half.x, height) * 0.3f;
    const Figure snow = Figure::Polygon({peak, peak + cap, peak + Vec2(0, cap.y * 0.8f), peak + Vec2(-cap.x, cap.y)});
    p.Fill(snow.Grown(4), White);
}

void PaintTree(Painter& p, Vec2 foot, Color leaves) {
    p.Fill(Figure::Ellipse(foot + Vec2(2, 0), {14, 5}), Shade);
    p.Fill(Figure::Line(foot, foot - Vec2(0, 12), 5), Rgb(0x8a5a34));
    const Figure crown = Figure::Circle(foot - Vec2(0, 27), 11) | Figure::Circle(foot - Vec2(7, 17), 9) |
                         Figure::Circle(foot - Vec2(-7, 17), 9);
    // The circles are joined before they are grown, so the dark rim runs round the crown as a
    // whole and not between its parts.
    p.Fill(crown.Grown(1.5f), Deeper(leaves, 0.35f));
    p.Fill(crown, {Lighter(leaves, 0.25f), Deeper(leaves, 0.08f)});
}

void PaintCountry(Painter& p) {
    p.Fill(Figure::RoundedRect(p.Center(), p.Size(), 0), {Rgb(0xb4e67a), Rgb(0x8fd65f)});
    for (const Vec2& at : {Vec2(320, 360), Vec2(90, 520), Vec2(110, 220), Vec2(380, 60)}) {
        p.Fill(Figure::Ellipse(at, {84, 44}), Rgb(0xd3f291, 0.5f));
    }
    PaintMountain(p, {400, 112}, 62);
    PaintMountain(p, {322, 118}, 72);
    const Figure pond = Figure::Ellipse({330, 372}, {50, 24}) | Figure::Ellipse({366, 384}, {36, 18});
    p.Fill(pond.Grown(4), Rgb(0xeaf7c4));
    p.Fill(pond, {Rgb(0x45b9ee), Rgb(0x7fdcf7)});
    p.Emoji("🦆", {334, 366}, 26);
    PaintSea(p);
}

void PaintWoods(Painter& p) {
    constexpr Color Leaves[] = {Rgb(0x3fae4e), Rgb(0x5cc247), Rgb(0x3fae4e), Rgb(0xffa6c4), Rgb(0x2f9e62)};
    const Vec2 trees[] = {{30, 84},   {240, 124}, {40, 232},  {72, 250},  {116, 226}, {160, 250}, {200, 228},
                          {250, 362}, {418, 372}, {232, 398}, {24, 512},  {196, 504}, {58, 526},  {22, 640},
                          {226, 520}, {294, 650}, {40, 752},  {196, 760}, {440, 140}};
    size_t next = 0;
    // The colours repeat every five trees, so the pink one falls to the trees at index 3, 8, 13
    // and 18. Inserting a tree shifts the colours of those after it.
    for (const Vec2& foot : trees) PaintTree(p, foot, Leaves[next++ % std::size(Leaves)]);
    p.Emoji("🌴", {338, 644}, 50);
    p.Emoji("🚕", {96, 276}, 40);
}

void PaintAwning(Painter& p, Color color) {
    constexpr int Stripes = 7;
    constexpr float Width = 32;
    // The rims of the whole awning come first and the cloth second. In a single pass the rim of
    // each stripe would run 3 units over its left neighbour.
    for (const bool edge : {true, false}) {
        for (int i = 0; i < Stripes; ++i) {
            // Seven stripes of 32 centred from 32 to 224 span 16 to 240, which is even on the 256
            // wide picture. The even ones take the colour, so both ends are coloured.
            const float x = 32 + Width * static_cast<float>(i);
            const Figure stripe = Figure::RoundedRect({x, 124}, {Width, 28}, 0) | Figure::Circle({x, 140}, Width / 2);
            const Color cloth = i % 2 == 0 ? color : White;
            if (edge) p.Fill(stripe.Grown(3), Deeper(color, 0.5f));
            if (!edge) p.Fill(stripe, {Lighter(cloth, 0.2f), Deeper(cloth, 0.06f)});
        }
    }
}

}  // namespace

const std::array<MapPlace, 5>& MapPlaces() {
    // MakeMapPanel looks a place up by the number of its restaurant, so a new order here would put
    // shops under the wrong names. The name also goes into the name of the shop front's sprite.
    static const std::array<MapPlace, 5> places{{
        {"汉堡店", "🍔", ui::Red, {-220, -500}},
        {"海鲜店", "🦐", ui::Blue, {200, -270}},
        {"披萨店", "🍕", Rgb(0x3fae4e), {-200, 24}},
        {"咖啡店", "☕", Rgb(0xb0713f), {200, 290}},
        {"炸鸡店", "🍗", ui::Orange, {-190, 570}},
    }};
    return places;
}

Sprite MapSprite() {
    return Sprite::Painted("Map/Country", MapSize * PaintScale, [](Painter& p) {
        PaintCountry(p);
        PaintRoad(p);
        PaintWoods(p);
        const Figure sheet = Figure::RoundedRect(p.Center(), p.Size(), 20);
        // Done last, so that the road and the trees running over the edge are cut as well. The
        // square corner lies about 8 units outside the rounded one (20 × 0.414), within the reach
        // of a band 20 wide.
        p.Erase(sheet.Grown(10).Outline(20));
    });
}

Sprite ShopFrontSprite(const MapPlace& place) {
    // The place is captured as a copy, so the painting doesn't depend on the caller's reference.
    return Sprite::Painted(std::string("Map/") + place.name, IVec2(256), [place](Painter& p) {
        const Color edge = Deeper(place.color, 0.5f);
        const auto outlined = [&](const Figure& figure, engine::Ink ink) {
            p.Fill(figure.Grown(3), edge);
            p.Fill(figure, ink);
        };
        p.Fill(Figure::Ellipse({128, 234}, {126, 18}), Shade);
        outlined(Figure::RoundedRect({128, 168}, {196, 132}, 8), {Rgb(0xf0d8ac), Rgb(0xfffaec)});
        p.Fill(Figure::RoundedRect({128, 225}, {196, 18}, 6), Lighter(place.color, 0.15f));
        for (const Figure& glass :
             {Figure::RoundedRect({66, 187}, {46, 38}, 6), Figure::RoundedRect({190, 187}, {46, 38}, 6),
              Figure::RoundedRect({128, 200}, {46, 66}, 6)}) {
            outlined(glass, {Rgb(0x6fc8f2), Rgb(0xd6f3ff)});
        }
        p.Fill(Figure::Circle({141, 203}, 3.5f), edge);
        // The board, the awning and the round sign overlap, so they are painted from back to
        // front: the awning starts at y = 110, just over the board's lower edge at 112.
        outlined(Figure::RoundedRect({128, 94}, {212, 36}, 10), {Lighter(place.color, 0.3f), place.color});
        PaintAwning(p, place.color);
        outlined(Figure::Circle({128, 58}, 52), {White, ui::Cream});
        p.Emoji(place.dish, {128, 58}, 80);
    });
}

}  // namespace content

/*
 * Draws flat emblems as stacks of single-coloured polygons. PatchesOf gives the outlines on a grid
 * ten units wide, and AddEmblem scales them to the wanted size and lays them one in front of the
 * other. The order within a list therefore decides what covers what. EmblemOf only chooses the
 * emblem for a theme.
 */
#include "content/models/scenery/Emblems.h"

#include "content/models/scenery/Shapes.h"

namespace content::scenery {
namespace {

// One single-coloured piece of an emblem, in grid units.
struct Patch {
    Color color;
    std::vector<Vec2> outline;
};

// An upright rectangle centred on x. Only half of the width is given, so Bar(0.7f, 0, 3.6f, -2)
// covers x from -2.7 to -1.3.
std::vector<Vec2> Bar(float halfWidth, float bottom, float top, float x = 0) {
    return {{x - halfWidth, bottom}, {x + halfWidth, bottom}, {x + halfWidth, top}, {x - halfWidth, top}};
}

std::vector<Vec2> Dot(float x, float y, float radius, int sides = 8) { return Oval({x, y}, Vec2(radius), sides); }

/// From back to front, within -5 to 5.
std::vector<Patch> PatchesOf(Emblem emblem) {
    constexpr Color Crust = Rgb(0xeda247), Roast = Rgb(0x74432a), Navy = Rgb(0x23528f);
    switch (emblem) {
        case Emblem::Burger:
            return {{Crust, {{-4.4f, -2}, {-3.6f, -4}, {3.6f, -4}, {4.4f, -2}}},
                    {Roast, Bar(4.7f, -2.2f, -0.5f)},
                    {Lemon, {{-4.2f, -0.4f}, {0, -1.9f}, {4.2f, -0.4f}}},
                    {Leaf, Bar(5, -0.6f, 0.4f)},
                    {Crust, {{-4.6f, 0.4f}, {4.6f, 0.4f}, {3.9f, 2.7f}, {1.8f, 4}, {-1.8f, 4}, {-3.9f, 2.7f}}}};
        case Emblem::Soda:
            return {{Lemon, {{0, 2}, {0.8f, 2}, {2, 5}, {1.2f, 5}}},
                    {Cherry, {{-1.9f, -5}, {1.9f, -5}, {2.7f, 2}, {-2.7f, 2}}},
                    {White, Bar(3.1f, 1.8f, 2.8f)},
                    {White, Dot(0, -1.4f, 1.3f)}};
        case Emblem::Fries:
            return {{Lemon, Bar(0.7f, 0, 3.6f, -2)},
                    {Lemon, Bar(0.7f, 0, 4.8f)},
                    {Lemon, Bar(0.7f, 0, 4, 2)},
                    {Cherry, {{-2.5f, -4.6f}, {2.5f, -4.6f}, {3.5f, 1.4f}, {0, 0.2f}, {-3.5f, 1.4f}}}};
        case Emblem::Star: return {{Lemon, StarOutline(5)}};
        case Emblem::Fish:
            return {{Rgb(0xff7a50), {{1.5f, 0}, {5, -2.6f}, {4.2f, 0}, {5, 2.6f}}},
                    {Rgb(0xff9662), Oval({-1, 0}, {4, 2.7f}, 10)},
                    {White, Bar(0.5f, -2.4f, 2.4f, -0.4f)},
                    {Navy, Dot(-3, 0.6f, 0.55f, 6)}};
        case Emblem::Anchor:
            return {{Navy, Bar(0.6f, -4, 3)},
                    {Navy, Bar(2.4f, 1, 2)},
                    {Navy, Dot(0, 3.7f, 1.3f)},
                    {Navy, {{-4.4f, -0.6f}, {-3, -3.6f}, {0, -5}, {3, -3.6f}, {4.4f, -0.6f}, {2, -2.9f}, {-2, -2.9f}}}};
        case Emblem::Pizza:
            return {{Lemon, {{0, -5}, {3.8f, 2.8f}, {-3.8f, 2.8f}}},
                    {Crust, {{-3.8f, 2.5f}, {0, 3}, {3.8f, 2.5f}, {4.3f, 3.8f}, {0, 4.6f}, {-4.3f, 3.8f}}},
                    {Cherry, Dot(-1.3f, 1.3f, 0.9f, 6)},
                    {Cherry, Dot(1.3f, 0.8f, 0.9f, 6)},
                    {Cherry, Dot(0, -1.6f, 0.8f, 6)}};
        case Emblem::Cup:
            // The handle is a dot half hidden behind the cup. The chalk dot that follows stands in
            // for its opening, so it looks right only on a pale sign.
            return {{Roast, Dot(3.1f, -0.8f, 1.7f)},
                    {Roast, {{-3.6f, 1.4f}, {-3.2f, -1.8f}, {-1.8f, -3.4f}, {1.2f, -3.4f}, {2.6f, -1.8f}, {3, 1.4f}}},
                    {Roast, Bar(4.2f, -4.5f, -3.7f)},
                    {Chalk, Dot(3.4f, -0.7f, 0.8f, 6)},
                    {Crust, Oval({-1.4f, 3.4f}, {0.55f, 1.5f}, 4)},
                    {Crust, Oval({0.8f, 3.4f}, {0.55f, 1.5f}, 4)}};
        case Emblem::Donut:
            // Three dots of shrinking radius make dough, icing and hole. Listed the other way
            // round, the dough would hide the rest.
            return {{Crust, Dot(0, 0, 4.6f, 12)}, {Rose, Dot(0, 0.2f, 3.8f, 9)}, {Chalk, Dot(0, 0, 1.3f)}};
        case Emblem::Padlock:
            // The shackle is a real arch, traced up its outer edge and back along the inner one,
            // so the sign behind shows through it. The body reaches up to 1 and covers the feet of
            // the arch at 0.
            return {{Chrome,
                     {{-2.7f, 0},
                      {-2.7f, 3},
                      {-1.3f, 4.6f},
                      {1.3f, 4.6f},
                      {2.7f, 3},
                      {2.7f, 0},
                      {1.5f, 0},
                      {1.5f, 2.6f},
                      {0.7f, 3.4f},
                      {-0.7f, 3.4f},
                      {-1.5f, 2.6f},
                      {-1.5f, 0}}},
                    {Lemon, Bar(3.7f, -4.4f, 1)},
                    {Roast, Dot(0, -1, 0.95f, 6)},
                    {Roast, Bar(0.4f, -3.2f, -1)}};
    }
    // Reached only by a value outside the enum, for which AddEmblem then draws nothing.
    return {};
}

}  // namespace

void AddEmblem(MeshBuilder& b, Emblem emblem, Vec3 center, float size) {
    constexpr float PatchStep = 0.004f;
    for (const Patch& patch : PatchesOf(emblem)) {
        // Moving before drawing lifts even the first patch off the surface at the given centre.
        // The step does not grow with the size: a padlock of four patches stands out by 0.016 at
        // any scale.
        center.z -= PatchStep;
        // Upright supplies just the rotation here, so that the scale can be added. At size 0.6 a
        // grid unit is 0.06, and the padlock's body, 7.4 units wide, comes to 0.444.
        b.Polygon({center, Upright(center).euler, Vec3(size / 10)}, patch.outline, patch.color);
    }
}

Emblem EmblemOf(Theme theme) {
    // The theme's number is the index, so this order has to follow the order in which Theme
    // declares its values.
    return Pick(std::array{Emblem::Burger, Emblem::Fish, Emblem::Pizza, Emblem::Cup}, static_cast<int>(theme));
}

}  // namespace content::scenery

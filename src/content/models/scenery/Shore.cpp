/*
 * Builds beach and water props, each from a few simple solids and flat shapes. ShoreKinds hands
 * out a table that pairs each name with the function that fills a MeshBuilder for a given look.
 * The functions keep no state between calls. Flat layers lie at slightly different heights, so
 * that they don't fight for the same depth.
 */
#include "content/models/scenery/Movements.h"
#include "content/models/scenery/Props.h"

namespace content::scenery {
namespace {

constexpr Color WetSand = Rgb(0xe8c683);

void Picnic(MeshBuilder& b, PropLook look) {
    constexpr int Gores = 8;
    const Color color = Pick(Brights, look.variant);
    // Five stripes of 0.4. The cloth's colour is two places on from the parasol's, so the two
    // differ: look 0 has a Cherry parasol over an Azure cloth.
    Divide(2, 0.4f, [&](int i, float z, float width) {
        b.Plane({{0.9f, 0.01f, z - 1.5f}}, {1, width}, i % 2 ? White : Pick(Brights, look.variant + 2));
    });
    b.Group({Vec3(0), {6, 0, 8}}, [&] {
        Post(b, Vec3(0), 0.05f, 2.3f, White, 4);
        const std::vector<Vec2> rim = Oval(Vec2(0), Vec2(1.3f), Gores);
        // Pick wraps, so the last gore ends at the rim's first point and closes the canopy. An
        // even number of gores keeps white and colour alternating across that seam.
        for (int i = 0; i < Gores; ++i) {
            const Vec2 from = Pick(rim, i + 1), to = Pick(rim, i);
            b.Triangle({0, 2.35f, 0}, {from.x, 1.85f, from.y}, {to.x, 1.85f, to.y}, i % 2 ? White : color);
        }
    });
}

/// With a beach ball beside it.
void Towel(MeshBuilder& b, PropLook look) {
    // 2 / 0.29 rounds to 7 stripes. The odd count gives both ends the same colour.
    Divide(2, 0.29f, [&](int i, float z, float width) {
        b.Plane({{0, 0.003f, z - 1}}, {1.1f, width}, i % 2 ? White : Pick(std::array{Rose, Mint, Lemon}, look.variant));
    });
    // Three balls almost coincide, each pushed 0.02 its own way, so each colour shows on its own
    // side.
    b.Group({{0.95f, 0.26f, 0.5f}, {30, 0, 25}},
            [&] { Around(b, Vec3(0), 3, [&](int i) { b.Sphere({AxisZ * 0.02f}, 0.26f, Pick(Brights, i), 6); }); });
}

void Surfboards(MeshBuilder& b, PropLook) {
    Spread(3, -0.65f, 0.65f, [&](int i, float x) {
        // The turn grows with the distance from the middle, which fans the boards out: 7.8 degrees
        // at the ends, none at the centre. Their tails reach below the ground.
        b.Group({{x, 0.9f, 0}, {10, 0, -x * 12}}, [&] {
            b.Extrude(Upright(Vec3(0)), Oval(Vec2(0), {0.31f, 1.2f}, 10), 0.08f,
                      Pick(std::array{Lemon, Rose, Mint}, i));
            Panel(b, {0, 0, -0.09f}, {0.1f, 2.1f}, White);
        });
    });
}

void Sandcastle(MeshBuilder& b, PropLook) {
    Slab(b, Vec3(0), {0.9f, 0.35f, 0.9f}, WetSand);
    Around(b, Vec3(0), 4, [&](int) { b.Cone({{0.45f, 0.28f, 0.45f}}, 0.23f, 0.16f, 0.56f, WetSand, 6); });
    b.Cone({{0, 0.65f, 0}}, 0.3f, 0.02f, 0.7f, WetSand, 6);
    b.Polygon(Upright({0, 0.95f, 0}), {{0, 0}, {0.4f, 0.15f}, {0, 0.3f}}, Cherry);
    b.Cone({{1, 0.17f, -0.4f}}, 0.15f, 0.21f, 0.34f, Azure, 6);
}

/// A starfish or a shell.
void Shell(MeshBuilder& b, PropLook look) {
    if (look.variant < 2) {
        b.Polygon({{0, 0.002f, 0}}, StarOutline(0.3f), look.variant ? Rose : Rgb(0xff9662));
    } else {
        b.Dome({.scale = {1, 0.5f, 1.2f}}, 0.16f, Chalk, 5);
    }
}

void LifebuoyPost(MeshBuilder& b, PropLook) {
    Slab(b, Vec3(0), {0.16f, 1.7f, 0.16f}, White);
    Lifebuoy(b, {0, 1.15f, -0.18f}, 0.38f);
}

void LifeguardTower(MeshBuilder& b, PropLook) {
    Around(b, Vec3(0), 4, [&](int) { b.Box({{0.75f, 0.85f, 0.75f}, {-6, 0, 6}}, {0.14f, 1.75f, 0.14f}, White); });
    Slab(b, {0, 1.7f, 0}, {2.1f, 0.14f, 2.1f}, Timber);
    Slab(b, {0, 1.84f, 0.15f}, {1.5f, 1.3f, 1.4f}, White);
    Lifebuoy(b, {0, 2.4f, -0.62f}, 0.36f);
    b.Cone({{0, 3.45f, 0.15f}, {0, 45, 0}}, 1.35f, 0, 0.65f, Cherry, 4);
    // Each rung lies half its height further back, from z -1.75 at the lowest to -1.175 at the
    // top, just short of the platform's edge at -1.05.
    Spread(4, 0.3f, 1.45f, [&](int, float y) { b.Box({{0, y, y * 0.5f - 1.9f}}, {0.8f, 0.08f, 0.28f}, Timber); });
}

void Buoy(MeshBuilder& b, PropLook look) {
    const Color paint = look.variant ? Lemon : Cherry;
    b.Disc({{0, 0.01f, 0}}, 0.7f, Rgb(0xbdeeff), 8).Dome({}, 0.48f, paint, 7);
    b.Cone({{0, 0.7f, 0}}, 0.27f, 0.1f, 0.7f, White, 5).Sphere({{0, 1.12f, 0}}, 0.16f, paint, 5);
}

void Islet(MeshBuilder& b, PropLook) {
    constexpr std::array Rings{Rgb(0x3db9e4), Rgb(0x68dfe2), White, Rgb(0xf8e3ac)};
    constexpr std::array Radii{5.6f, 4.6f, 3.7f, 3.4f};
    // Each smaller ring lies a little higher than the last, or the wider one would cover it.
    Spread(4, -0.02f, 0, [&](int i, float y) {
        b.Polygon({{0, y, 0}}, Oval(Vec2(0), Vec2(1.15f, 0.9f) * Pick(Radii, i), 18), Pick(Rings, i));
    });
}

constexpr PropKind ShoreTable[]{
    {"picnic", Picnic, 4},
    {"towel", Towel, 3},
    {"surfboards", Surfboards, 1, {2, 0.5f}},
    {"sandcastle", Sandcastle, 1, {1.3f, 1.3f}},
    {"shell", Shell, 3, Vec2(0), Shadow::None},
    {"lifebuoyPost", LifebuoyPost, 1, {0.4f, 0.4f}},
    {"lifeguardTower", LifeguardTower, 1, {2, 2}},
    {"buoy", Buoy, 2, Vec2(0), Shadow::None, SetAfloat},
    {"islet", Islet, 1, Vec2(0), Shadow::None},
};

}  // namespace

std::span<const PropKind> ShoreKinds() { return ShoreTable; }

}  // namespace content::scenery

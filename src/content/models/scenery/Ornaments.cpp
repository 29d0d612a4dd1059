/*
 * Sculpts ornaments out of primitives and lists them in one table, through which the prop lookup
 * finds them by name. A sculptor only adds geometry to the builder it is given and keeps nothing
 * between calls. Medallion is the only one here that reads the look, so the others come out the
 * same in every theme. What has to move is added afterwards to the finished object, as the
 * fountain's hook does with its jet.
 */
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Props.h"
#include "engine/particles/ParticleSystem.h"

namespace content::scenery {
namespace {

constexpr Color Water = Rgb(0x62cdea);
constexpr Color Spray = Rgb(0xd4f4ff);

void GiantBurger(MeshBuilder& b) {
    constexpr Color Bun = Rgb(0xeda247);
    constexpr int Round = 14;
    b.Lathe({}, {{0, 0}, {1.15f, 0}, {1.4f, 0.2f}, {1.4f, 0.42f}}, Bun, Round);
    Post(b, {0, 0.42f, 0}, 1.5f, 0.36f, Rgb(0x74432a), Round);
    b.Box({{0, 0.82f, 0}, {0, 45, 0}}, {2.55f, 0.08f, 2.55f}, Lemon);
    Post(b, {0, 0.86f, 0}, 1.42f, 0.18f, Cherry, Round);
    // Seven corners lie 51.4 degrees apart, so a turn of 26 puts the corners of one leaf between
    // those of the other.
    for (const float yaw : {0.0f, 26.0f}) b.Cone({{0, 1.1f, 0}, {0, yaw, 0}}, 1.65f, 1.4f, 0.14f, Leaf, 7);
    // The seeds share the flattened group with the dome, so they stay on its surface if the scale
    // changes.
    b.Group({{0, 1.17f, 0}, Vec3(0), {1, 0.7f, 1}}, [&] {
        b.Dome({}, 1.42f, Bun, Round);
        Around(b, Vec3(0), 11, [&](int i) {
            // The tilts cycle through 18, 37 and 56 degrees from the top, which spreads the seeds
            // over three rings.
            b.Group({Vec3(0), {18 + i % 3 * 19, 0, 0}}, [&] { b.Box({{0, 1.41f, 0}}, {0.1f, 0.05f, 0.2f}, Chalk); });
        });
    });
}

void BurgerSign(MeshBuilder& b, PropLook) {
    Slab(b, Vec3(0), {2.2f, 0.35f, 1}, Cherry);
    for (const float side : Sides) Post(b, {side * 0.7f, 0, 0}, 0.12f, 3.4f, Chrome);
    b.RoundedBox({{0, 1.7f, -0.1f}}, {2.9f, 1.1f, 0.36f}, 0.15f, Cherry);
    Glowing(b, [&](MeshBuilder& glow) {
        Spread(3, -0.85f, 0.85f, [&](int, float x) {
            // The board's front is at z -0.28, so the stars stand 0.02 before it.
            glow.Polygon(Upright({x, 1.68f, -0.3f}), StarOutline(0.4f), Lemon);
        });
    });
    b.Group({{0, 3.3f, 0}, {18, 0, 0}}, [&] { GiantBurger(b); });
}

void Jukebox(MeshBuilder& b, PropLook) {
    b.Extrude(Upright({0, 0, 0.35f}), ArchOutline({1.25f, 1.9f}), 0.7f, Rgb(0xb8342f));
    Glowing(b, [&](MeshBuilder& glow) {
        Spread(4, 0, 1, [&](int i, float t) {
            // Each arch is smaller than the last and 0.01 further forward, from z -0.36 to -0.39.
            // That leaves a ring of every larger one in view and keeps them out of each other's
            // plane.
            glow.Polygon(Upright({0, 0.1f, -0.36f - 0.03f * t}), ArchOutline(Vec2(1.12f, 1.73f) - Vec2(0.6f, 0.3f) * t),
                         Pick(std::array{Lemon, Rose, Rgb(0x5ff2ff), Lamplight}, i));
        });
    });
    Panel(b, {0, 0.45f, -0.4f}, {0.52f, 0.7f}, Iron);
    b.Disc(Upright({0, 1.22f, -0.4f}), 0.21f, Iron, 8).Box({{0, 0.88f, -0.4f}}, {1.2f, 0.14f, 0.16f}, Chrome);
}

void GumballMachine(MeshBuilder& b, PropLook) {
    b.Cone({{0, 0.4f, 0}}, 0.32f, 0.2f, 0.8f, Cherry, 8).Sphere({{0, 1.1f, 0}}, 0.38f, Spray, 8);
    b.Dome({{0, 1.42f, 0}}, 0.17f, Cherry, 6);
    Around(b, {0, 1.1f, 0}, 9, [&](int i) {
        // The centres lie about 0.31 from the globe's middle. With a radius of 0.11 the balls
        // break through its surface at 0.38 and can be seen.
        b.Sphere({{0, i % 2 ? 0.12f : -0.07f, 0.3f}}, 0.11f, Pick(Brights, i), 4);
    });
}

// Turns a bowl with water 0.1 below its top. At y 0 the wall goes straight down, while a raised
// bowl narrows to a quarter of its radius at the foot. The depth must exceed 0.12, or the second
// point of the profile would drop below the first.
void Basin(MeshBuilder& b, float y, float radius, float depth, int sides) {
    const float top = y + depth, rim = 0.13f * radius;
    b.Lathe({},
            {{radius * (y > 0 ? 0.25f : 1), y},
             {radius, top - 0.12f},
             {radius, top},
             {radius - rim, top},
             {radius - rim, top - 0.15f}},
            Stone, sides);
    // The inner wall reaches 0.15 below the top, deeper than the water, so no gap shows along the
    // edge.
    b.Disc({{0, top - 0.1f, 0}}, radius - rim, Water, sides);
}

void Fountain(MeshBuilder& b, PropLook) {
    Basin(b, 0, 2.1f, 0.55f, 16);
    b.Lathe({}, {{0.55f, 0.4f}, {0.26f, 0.8f}, {0.16f, 2}}, Stone.Shaded(0.94f), 8);
    Basin(b, 1.05f, 1, 0.4f, 12);
    Basin(b, 1.85f, 0.5f, 0.26f, 8);
    b.Cone({{0, 2.3f, 0}}, 0.05f, 0.13f, 0.55f, Spray, 5).Sphere({{0, 2.6f, 0}}, 0.17f, Spray, 6);
    Around(b, Vec3(0), 6, [&](int) {
        // Each arc starts inside the middle basin, whose rim is at y 1.45, and ends on the lowest
        // water at 0.45. The splash lies 0.01 above that.
        b.Tube({{0, 1.4f, 0.85f}, {0, 1.45f, 1.1f}, {0, 1.1f, 1.35f}, {0, 0.45f, 1.48f}}, 0.055f, Spray, 4);
        b.Disc({{0, 0.46f, 1.48f}}, 0.24f, Spray, 7);
    });
}

void TurnOnFountain(Ref<Object> fountain) {
    // The jet starts at the height of the sculpted ball of spray, so the two have to be moved
    // together.
    const auto jet = fountain->AddChild("Jet", AxisY * 2.6f)->Add<ParticleSystem>();
    jet->playOnEnable = true;
    jet->style = {.mesh = SharedMesh("Drop", [](MeshBuilder& b) { b.Sphere({}, 0.5f, White, 4); }),
                  .colors = {Spray, White},
                  .rate = 36,
                  .loops = true,
                  .spread = 24,
                  .speed = {3, 3.8f},
                  .lifetime = {1, 1.1f},
                  .size = {0.14f, 0.24f},
                  .spin = {},
                  .gravity = 9,
                  .fadesOut = false};
}

/// The restaurant's emblem in two coloured rings, let into the floor. Dashes would pass for a place to stand on.
void Medallion(MeshBuilder& b, PropLook look) {
    constexpr int Stones = 20;
    constexpr float Coat = 0.001f;
    const Palette& palette = PaletteOf(look.theme);
    const std::vector<Vec2> rim = Oval(Vec2(0), Vec2(1.5f), Stones);
    for (int i = 0; i < Stones; ++i) {
        // The last stone asks for point 20 of 20 and relies on Pick to wrap round to the first.
        const Vec2 from = Pick(rim, i), to = Pick(rim, i + 1);
        b.Polygon({AxisY * Coat}, {from, to, to * 0.92f, from * 0.92f}, Lerp(palette.primary, Chalk, 0.45f));
        b.Polygon({AxisY * Coat}, {from * 0.92f, to * 0.92f, to * 0.8f, from * 0.8f},
                  Lerp(palette.secondary, Chalk, 0.45f));
    }
    // The rings run from 1.5 to 1.38 and on to 1.2, where this disc begins with the same number of
    // sides. Nothing overlaps, which matters because all three lie in one plane.
    b.Polygon({AxisY * Coat}, Oval(Vec2(0), Vec2(1.2f), Stones), Chalk);
    // The inner group lays the emblem down and the outer one then squashes its thickness. With the
    // scale in the inner group, the emblem's height would shrink instead.
    b.Group({AxisY * Coat, Vec3(0), {1, 0.15f, 1}}, [&] {
        b.Group({Vec3(0), {90, 0, 0}}, [&] { AddEmblem(b, EmblemOf(look.theme), Vec3(0), 1.7f); });
    });
}

void Climber(MeshBuilder& b, Vec3 at, int variant) {
    Foliage(b, at, {0.6f, 0.36f, 0.55f}, Leaf.Shaded(variant % 2 ? 0.92f : 1.05f), 6);
    Blooms(b, at + Vec3(0, 0.32f, -0.1f), {0.6f, 0.6f}, 3, variant % 2 * 3);
}

/// Walked through along z.
void RoseArch(MeshBuilder& b, PropLook) {
    std::vector<Vec3> hoop;
    for (const Vec2& point : ArchOutline({3, 3.2f})) hoop.emplace_back(point, 0);
    // The outline begins with the left foot and then the right. Moving the left foot to the end
    // makes the tube run up one side and down the other, not along the ground between the feet.
    std::rotate(hoop.begin(), hoop.begin() + 1, hoop.end());
    for (const float side : Sides) b.Group({{0, 0, side * 0.25f}}, [&] { b.Tube(hoop, 0.06f, White, 4); });
    for (int i = 1; i + 1 < std::ssize(hoop); ++i) {
        b.Group({Pick(hoop, i), Vec3(0), Vec3(0.75f)}, [&] { Climber(b, Vec3(0), 0); });
    }
    for (const float side : Sides) Climber(b, {side * 1.5f, 0.3f, 0}, 0);
}

void Pergola(MeshBuilder& b, PropLook) {
    // Half the width and half the depth, but y is the full height of the posts.
    constexpr Vec3 Half{2.6f, 2.8f, 1.3f};
    for (const float z : {-Half.z, Half.z}) {
        b.Box({{0, Half.y, z}}, {2 * Half.x + 0.9f, 0.2f, 0.14f}, Chalk);
        for (const float x : {-Half.x, Half.x}) Slab(b, {x, 0, z}, {0.22f, Half.y, 0.22f}, Chalk);
    }
    Spread(7, -Half.x, Half.x, [&](int i, float x) {
        b.Box({{x, Half.y + 0.16f, 0}}, {0.12f, 0.14f, 2 * Half.z + 0.8f}, Chalk);
        Climber(b, {x, Half.y + 0.3f, (i % 3 == 1 ? -0.6f : 0.8f) * Half.z}, i);
        b.Cone({{x * 0.9f, Half.y - 0.4f, -Half.z}}, 0.02f, 0.17f, 0.65f, Petals[3], 5);
    });
}

void BirdBath(MeshBuilder& b, PropLook) {
    b.Cone({{0, 0.38f, 0}}, 0.28f, 0.1f, 0.76f, Stone, 6);
    Basin(b, 0.7f, 0.55f, 0.28f, 10);
    b.Sphere({{0.42f, 1.1f, 0}}, 0.14f, Azure, 5).Sphere({{0.33f, 1.25f, 0}}, 0.09f, Azure, 5);
}

void Bookcase(MeshBuilder& b, PropLook) {
    Slab(b, {0, 0, 0.15f}, {1.7f, 1.9f, 0.1f}, DarkTimber);
    for (const float side : Sides) Slab(b, {side * 0.85f, 0, 0}, {0.1f, 1.95f, 0.45f}, Timber);
    Spread(4, 0.1f, 1.9f, [&](int shelf, float y) {
        b.Box({{0, y, 0}}, {1.7f, 0.08f, 0.44f}, Timber);
        // The fourth board, at 1.9, is the top and carries no books.
        if (shelf == 3) return;
        Spread(6, -0.65f, 0.65f, [&](int i, float x) {
            Slab(b, {x, y, -0.05f}, {0.21f, i % 3 ? 0.46f : 0.36f, 0.3f},
                 Lerp(Pick(Brights, i + shelf * 2), Stone, 0.3f));
        });
    });
}

// Names must differ from those in the other tables too, since the lookup stops at the first match.
constexpr PropKind OrnamentTable[]{
    {"burgerSign", BurgerSign, 1, {2.2f, 1}},
    {"jukebox", Jukebox, 1, {1.25f, 0.8f}},
    {"gumballMachine", GumballMachine, 1, {0.6f, 0.6f}},
    {"fountain", Fountain, 1, {3.7f, 3.7f}, Shadow::Cast, TurnOnFountain},
    {"medallion", Medallion, 1, Vec2(0), Shadow::None},
    {"roseArch", RoseArch},
    {"pergola", Pergola},
    {"birdBath", BirdBath, 1, {0.8f, 0.8f}},
    {"bookcase", Bookcase, 1, {1.8f, 0.5f}},
};

}  // namespace

std::span<const PropKind> OrnamentKinds() { return OrnamentTable; }

}  // namespace content::scenery

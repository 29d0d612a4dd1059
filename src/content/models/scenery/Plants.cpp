/*
 * Sculpts plants, rocks and a pond out of primitives and lists them in a table for the prop
 * lookup. MakePropModel wraps the variant to the table's count before it calls a sculptor, so the
 * functions here choose colours, sizes and branches by it without checking. Scattered details draw
 * from generators seeded with the variant or a constant, which makes the same prop come out alike
 * each time.
 */
#include "content/models/scenery/Props.h"

namespace content::scenery {
namespace {

constexpr std::array Greens{Leaf, Rgb(0x7cc648), Rgb(0x3fa557)};
constexpr Color Soil = Rgb(0x7a5538);

void Crown(MeshBuilder& b, Color color, int variant) {
    b.Cone({{0, 0.9f, 0}}, 0.28f, 0.17f, 1.8f, DarkTimber, 5);
    Foliage(b, {0, 2.8f, 0}, {1.35f, 1.25f, 1.35f}, color, 8);
    // Odd variants mirror the two side crowns, so the larger one moves from -x to +x.
    const float side = variant % 2 ? 1 : -1;
    Foliage(b, {side * 0.95f, 2.15f, -0.35f}, Vec3(0.85f), color.Shaded(1.04f), 6);
    Foliage(b, {side * -0.9f, 2.3f, -0.2f}, Vec3(0.75f), color.Shaded(0.96f), 6);
}

void Tree(MeshBuilder& b, PropLook look) { Crown(b, Pick(Greens, look.variant), look.variant); }

void BlossomTree(MeshBuilder& b, PropLook look) {
    const Color blossom = Pick(std::array{Rgb(0xffb3cf), Rgb(0xffd2e0), Rgb(0xf79ac0)}, look.variant);
    Crown(b, blossom, look.variant);
    Generator chance(static_cast<uint64_t>(look.variant));
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = chance.InsideUnitCircle() * 1.9f;
        // Fallen petals, raised by 0.01 to keep them out of the ground's plane.
        b.Disc({{at.x, 0.01f, at.y}}, 0.12f, blossom, 4);
    }
}

/// Three crowns in few triangles, for the distance.
void Grove(MeshBuilder& b, PropLook look) {
    Around(b, Vec3(0), 3, [&](int i) {
        // Sizes are 1.5, 1.75 and 2, and the variant decides which tree gets which. The crown's
        // centre rises with its size, so its underside stays at 0.8, below the top of the trunk at
        // 1.4.
        const float size = 1.5f + 0.25f * static_cast<float>((i + look.variant) % 3);
        b.Cone({{0, 0.7f, 2}}, 0.35f, 0.2f, 1.4f, DarkTimber, 3);
        Foliage(b, {0, size + 0.8f, 2}, Vec3(size), Pick(Greens, i + look.variant), 7);
    });
}

void Pine(MeshBuilder& b, PropLook look) {
    Post(b, Vec3(0), 0.2f, 0.9f, DarkTimber, 4);
    Spread(3, 0, 1, [&](int, float t) {
        // The tiers are centred at 1.6, 2.55 and 3.5 with heights of 1.9, 1.7 and 1.5. Each
        // therefore starts below the tip of the one beneath, and the lowest hides the top of the
        // trunk.
        b.Cone({{0, 1.6f + 1.9f * t, 0}}, 1.35f - 0.65f * t, 0, 1.9f - 0.4f * t,
               Rgb(0x2f9460).Shaded(0.9f + 0.2f * t + 0.08f * static_cast<float>(look.variant)), 7);
    });
}

void Cypress(MeshBuilder& b, PropLook look) {
    Post(b, Vec3(0), 0.14f, 0.6f, DarkTimber, 4);
    // The taller variant scales the foot of the crown too, from 0.4 to 0.46, which is still below
    // the trunk's top at 0.6.
    b.Lathe({.scale = {1, look.variant ? 1.15f : 1, 1}},
            {{0.2f, 0.4f}, {0.62f, 1.1f}, {0.58f, 2.3f}, {0.3f, 3.6f}, {0, 4.4f}},
            look.variant ? Rgb(0x2f8a4c) : Rgb(0x3c9a50), 7);
}

void Palm(MeshBuilder& b, PropLook look) {
    const Vec3 top{look.variant % 2 ? -0.7f : 0.7f, 3.7f + 0.25f * static_cast<float>(look.variant), 0};
    Spread(5, 0.1f, 0.9f, [&](int i, float t) {
        // Since x grows with the square of t, the trunk bends, and the tilt follows the bend
        // roughly: about 18 degrees at t 0.9. Pieces are spaced a fifth of the height apart but
        // are slightly longer than that, so their ends overlap. Each one widens upwards, which
        // leaves a ring at every joint.
        b.Cone({{top.x * t * t, top.y * t, 0}, {0, 0, -top.x * t * 28}}, 0.24f - 0.08f * t, 0.29f - 0.08f * t,
               top.y / 4.7f, Timber.Shaded(i % 2 ? 0.9f : 1.05f), 5);
    });
    Around(b, top, 7, [&](int i) {
        const float lift = i % 2 ? 0.6f : 0.3f;
        // The ridge lies 0.25 above both sides, which folds the frond like a roof. The tip falls
        // below the crown's centre, to -0.5 or -0.2.
        const Vec3 ridge{0, lift + 0.1f, 1.05f}, tip{0, lift - 0.8f, 2.2f};
        const Vec3 left{-0.45f, lift - 0.15f, 1.1f}, right{0.45f, lift - 0.15f, 1.1f};
        const Color green = Pick(Greens, i);
        // The corners of all four triangles are ordered to face up. Exchanging two of them would
        // turn that face down.
        b.Triangle(Vec3(0), left, ridge, green).Triangle(Vec3(0), ridge, right, green);
        b.Triangle(left, tip, ridge, green).Triangle(ridge, tip, right, green);
    });
    for (const float side : Sides) b.Sphere({top + Vec3(side * 0.2f, -0.2f, -0.25f)}, 0.19f, DarkTimber, 5);
}

void Bush(MeshBuilder& b, PropLook look) {
    Foliage(b, {-0.2f, 0.4f, 0}, {0.7f, 0.6f, 0.65f}, Pick(Greens, look.variant));
    Foliage(b, {0.5f, 0.28f, -0.15f}, Vec3(0.45f), Pick(Greens, look.variant + 1), 6);
    // Variant 0 has no flowers, and 1 to 4 use bloom variants 0 to 3.
    if (look.variant > 0) Blooms(b, {-0.2f, 0.88f, -0.15f}, {0.7f, 0.6f}, 4, look.variant - 1);
}

void FlowerBed(MeshBuilder& b, PropLook look) {
    Slab(b, Vec3(0), {3, 0.2f, 1.3f}, Stone);
    // Lies 0.01 above the slab and leaves a stone edge of 0.12 all round.
    b.Plane({{0, 0.21f, 0}}, {2.76f, 1.06f}, Soil);
    Spread(3, -0.85f, 0.85f, [&](int i, float x) {
        Foliage(b, {x, 0.25f, 0}, {0.58f, 0.3f, 0.5f}, Pick(Greens, i), 6);
    });
    Blooms(b, {0, 0.56f, -0.05f}, {2.4f, 0.8f}, 13, look.variant);
}

/// Low enough to walk through.
void Wildflowers(MeshBuilder& b, PropLook look) {
    Around(b, Vec3(0), 3, [&](int i) { b.Dome({AxisZ * 0.28f, Vec3(0), {1, 0.45f, 1}}, 0.34f, Pick(Greens, i), 6); });
    Blooms(b, {0, 0.2f, 0}, {0.8f, 0.8f}, 6, look.variant);
}

void PottedPlant(MeshBuilder& b, PropLook look) {
    const Color pot =
        look.theme == Theme::Diner || look.theme == Theme::Seaside ? PaletteOf(look.theme).primary : Terracotta;
    b.Lathe({}, {{0.26f, 0}, {0.36f, 0.45f}, {0.42f, 0.45f}, {0.42f, 0.58f}, {0.33f, 0.58f}}, pot, 8);
    b.Disc({{0, 0.56f, 0}}, 0.35f, Soil, 8);
    if (look.variant == 0) {
        // Variant 0 is a tuft of leaves and ends here. The others go on to a small round tree with
        // fruit.
        return Around(b, {0, 0.55f, 0}, 6, [&](int i) {
            b.Group({Vec3(0), {i % 2 ? 18 : 38, 0, 0}}, [&] {
                Foliage(b, {0, 0.5f, 0}, {0.2f, 0.55f, 0.08f}, Pick(Greens, i), 4);
            });
        });
    }
    Post(b, {0, 0.5f, 0}, 0.05f, 0.5f, DarkTimber, 4);
    Foliage(b, {0, 1.3f, 0}, Vec3(0.52f), Leaf, 8);
    Around(b, {0, 1.3f, 0}, 5, [&](int i) {
        // The fruit are centred about 0.5 from the middle of a ball of radius 0.52, so roughly
        // half of each sticks out.
        b.Sphere({{0, i % 2 ? 0.33f : 0.12f, i % 2 ? 0.38f : 0.48f}}, 0.11f, look.variant == 1 ? Lemon : Rose, 4);
    });
}

void Rocks(MeshBuilder& b, PropLook look) {
    const Color grey = Rgb(0xa9adb8).Shaded(look.variant ? 1.1f : 1);
    b.Dome({Vec3(0), {0, 20, 0}, {1.2f, 0.9f, 1}}, 0.8f, grey, 5);
    b.Dome({{0.95f, 0, -0.4f}}, 0.45f, grey.Shaded(0.9f), 5);
}

void Pond(MeshBuilder& b, PropLook) {
    constexpr Vec2 Radii{2.7f, 3.6f};
    b.Polygon({{0, 0.01f, 0}}, Oval(Vec2(0), Radii, 16), Rgb(0x7fdbe6));
    // Outer water, inner water and leaves lie at 0.01, 0.02 and 0.03, so that none shares a plane
    // with another.
    b.Polygon({{0, 0.02f, 0}}, Oval(Vec2(0), Radii * 0.72f, 14), Rgb(0x58c3e2));
    Generator chance(5);
    // The stones stand about 0.9 apart on average and are 0.8 to 1.1 wide, enough to cover most of
    // the water's edge.
    for (const Vec2& at : Oval(Vec2(0), Radii, 22)) {
        b.Dome({{at.x, 0, at.y}, {0, chance.Range(0.0f, 90.0f), 0}, {1, 0.6f, 1}}, chance.Range(0.4f, 0.55f),
               Stone.Shaded(chance.Range(0.8f, 1.0f)), 5);
    }
    for (const Vec2& at : Oval({0.2f, 0.2f}, Radii * 0.52f, 5)) {
        b.Disc({{at.x, 0.03f, at.y}}, 0.38f, Leaf, 7).Cone({{at.x, 0.12f, at.y}}, 0.06f, 0.18f, 0.16f, Rose, 5);
    }
    b.Sphere({{0, 0.12f, 0}, Vec3(0), {1.3f, 0.8f, 1}}, 0.28f, White, 6).Sphere({{0.28f, 0.45f, 0}}, 0.17f, White, 6);
    b.Box({{0.48f, 0.43f, 0}}, {0.16f, 0.06f, 0.12f}, Rgb(0xff9440));
}

// Each count has to fit its sculptor. Cypress and Rocks tell only zero from the rest, so a higher
// count would repeat their second look.
constexpr PropKind PlantTable[]{
    {"tree", Tree, 3, {0.6f, 0.6f}},
    {"blossomTree", BlossomTree, 3, {0.6f, 0.6f}},
    {"grove", Grove, 3},
    {"pine", Pine, 2, {1, 1}},
    {"cypress", Cypress, 2, {0.9f, 0.9f}},
    {"palm", Palm, 3, {0.5f, 0.5f}},
    {"bush", Bush, 5, {1.4f, 1}},
    {"flowerBed", FlowerBed, 5, {3, 1.3f}},
    {"wildflowers", Wildflowers, 5, Vec2(0), Shadow::None},
    {"pottedPlant", PottedPlant, 3, {0.9f, 0.9f}},
    {"rocks", Rocks, 2, {1.8f, 1.4f}},
    {"pond", Pond, 1, {5, 6.8f}},
};

}  // namespace

std::span<const PropKind> PlantKinds() { return PlantTable; }

}  // namespace content::scenery

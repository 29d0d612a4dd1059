/*
 * Builds street furniture, from lamps and benches to a kiosk, in the colours of the current theme.
 * StreetKinds exposes the table through which each builder is reached by name, and the builders
 * share only small helpers such as Ironwork and Roundel. Fronts face -z, so details on them are
 * layered by small steps towards -z. Parts that should shine at night are added inside Glowing,
 * and the rest takes the light as usual.
 */
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Props.h"

namespace content::scenery {
namespace {

// The theme's number is the index, so these colours must stay in the order of the enum. A number
// past the end wraps round to the first colour.
Color Ironwork(Theme theme) {
    return Pick(std::array{Rgb(0x596379), White, Rgb(0x2f5344), Rgb(0x4f7d68)}, static_cast<int>(theme));
}

void Lamp(MeshBuilder& b, PropLook look) {
    constexpr float Height = 2.9f;
    const Color iron = Ironwork(look.theme);
    b.Cone({{0, 0.25f, 0}}, 0.22f, 0.1f, 0.5f, iron, 6);
    Post(b, Vec3(0), 0.07f, Height, iron, 5);
    b.Box({{0, Height - 0.25f, 0}}, {1.1f, 0.08f, 0.08f}, iron).Sphere({{0, Height, 0}}, 0.12f, iron, 5);
    for (const float side : Sides) {
        // The sockets sit at 0.52 to either side, just inside the ends of the 1.1 wide crossbar.
        const Vec3 socket{side * 0.52f, Height - 0.15f, 0};
        b.Cone({socket}, 0.06f, 0.2f, 0.2f, iron, 6);
        Glowing(b, [&](MeshBuilder& glow) { glow.Sphere({socket + AxisY * 0.28f}, 0.26f, Lamplight, 8); });
    }
}

void Bench(MeshBuilder& b, PropLook look) {
    const Color slats = look.theme == Theme::Seaside ? Azure : Timber;
    // One step serves both seat and back: it sets the seat slats at z -0.2 and 0.07, and the back
    // slats at heights 0.72 and 0.99.
    for (const float step : {0.0f, 0.27f}) {
        b.Box({{0, 0.48f, step - 0.2f}}, {1.9f, 0.08f, 0.23f}, slats);
        b.Box({{0, 0.72f + step, 0.26f}}, {1.9f, 0.2f, 0.07f}, slats);
    }
    for (const float side : Sides) {
        Slab(b, {side * 0.75f, 0, 0}, {0.1f, 0.45f, 0.55f}, Ironwork(look.theme));
        Slab(b, {side * 0.75f, 0, 0.32f}, {0.1f, 1.05f, 0.08f}, Ironwork(look.theme));
    }
}

void BusShelter(MeshBuilder& b, PropLook look) {
    const Palette& palette = PaletteOf(look.theme);
    // The bench stands at the shelter's own origin, so the pane and posts are set back to z 0.45
    // to clear its backrest.
    Bench(b, look);
    Slab(b, {0, 0.35f, 0.45f}, {3.2f, 1.9f, 0.06f}, Rgb(0xc4e8f5));
    for (const float side : Sides) Slab(b, {side * 1.6f, 0, 0.45f}, {0.14f, 2.6f, 0.14f}, Ironwork(look.theme));
    b.Box({{0, 2.6f, 0.45f}}, {3.5f, 0.14f, 0.2f}, palette.primary);
    Awning(b, {0, 2.6f, 0.4f}, {3.5f, 1.1f}, palette.primary);

    Post(b, {-2.1f, 0, 0}, 0.05f, 2.2f, Chrome, 4);
    b.Cylinder(Upright({-2.1f, 2.3f, -0.06f}), 0.42f, 0.06f, Azure, 10);
    // A small picture of a bus on the round stop sign: a white body, a blue window strip and two
    // dark wheels. Each layer must lie nearer to -z than the one it covers.
    Panel(b, {-2.1f, 2.32f, -0.1f}, {0.52f, 0.34f}, White);
    Panel(b, {-2.1f, 2.38f, -0.11f}, {0.42f, 0.12f}, Azure);
    for (const float side : Sides) b.Disc(Upright({-2.1f + side * 0.15f, 2.14f, -0.11f}), 0.07f, Iron, 5);
}

/// Tall and deep enough to hide the guests who come and go 1.3 behind it.
void Kiosk(MeshBuilder& b, PropLook look) {
    constexpr Vec3 Size{3.2f, 2.5f, 1.1f};
    constexpr float Front = -Size.z / 2;
    const Palette& palette = PaletteOf(look.theme);
    Slab(b, Vec3(0), Size, palette.surface);
    // The counter is 0.2 deeper than the walls but moved forward by 0.1, so its back stays flush
    // at z 0.55 and its front comes out to -0.75.
    Slab(b, {0, 0, -0.1f}, {Size.x + 0.1f, 0.7f, Size.z + 0.2f}, palette.primary);
    Glowing(b, [&](MeshBuilder& glow) { Panel(glow, {0, 1.4f, Front - 0.01f}, {2.8f, 1.2f}, Lamplight); });
    // Both rows of panels share these six columns. The upper ones hang in front of the lit
    // opening, and the lower ones need the larger offset of 0.22 to clear the counter, which
    // stands out by 0.2.
    Spread(6, -1.15f, 1.15f, [&](int i, float x) {
        Panel(b, {x, 1.15f, Front - 0.03f}, {0.36f, 0.5f}, Pick(Brights, i));
        Panel(b, {x, 1.28f, Front - 0.04f}, {0.26f, 0.1f}, White);
        Panel(b, {x, 0.38f, Front - 0.22f}, {0.34f, 0.42f}, i % 2 ? White : Pick(Brights, i + 1));
    });
    // The roof starts at the front wall and runs back to z 1.45, far past the back wall at 0.55,
    // so that it also covers the place where guests come and go.
    Slab(b, {0, Size.y, 0.45f}, {Size.x + 0.5f, 0.16f, 2}, palette.primary);
    Awning(b, {0, Size.y + 0.08f, Front}, {Size.x + 0.5f, 0.5f}, palette.secondary);
    // Divide counts from 0, so half the width is taken off to centre the stripes. 3.2 / 0.46
    // rounds to 7, which gives both edges the same colour.
    Divide(Size.x, 0.46f, [&](int i, float x, float width) {
        b.Plane({{x - Size.x / 2, Size.y + 0.17f, 0.45f}}, {width, 1.6f}, i % 2 ? Chalk : palette.secondary);
    });
}

/// A low trough of flowers, for a kerb or the foot of a wall.
void Planter(MeshBuilder& b, PropLook look) {
    const Palette& palette = PaletteOf(look.theme);
    Slab(b, Vec3(0), {2.1f, 0.36f, 0.6f}, palette.primary);
    Slab(b, {0, 0.36f, 0}, {2.2f, 0.08f, 0.7f}, Chalk);
    Spread(3, -0.65f, 0.65f, [&](int i, float x) {
        Foliage(b, {x, 0.5f, 0}, {0.45f, 0.3f, 0.32f}, Leaf.Shaded(i % 2 ? 1.1f : 0.95f), 6);
    });
    // The flowers are set just under the top of the leaves at 0.8, so they seem to grow out of
    // them.
    Blooms(b, {0, 0.76f, -0.08f}, {1.7f, 0.35f}, 7, look.variant);
}

void Hydrant(MeshBuilder& b, PropLook) {
    Post(b, Vec3(0), 0.18f, 0.6f, Cherry);
    // The quarter turn lays the cylinder across the post. Being wider than the post, it sticks out
    // on both sides as two outlets.
    b.Dome({{0, 0.6f, 0}}, 0.22f, Lemon, 6).Cylinder({{0, 0.42f, 0}, {0, 0, 90}}, 0.09f, 0.56f, Lemon, 5);
}

void MenuBoard(MeshBuilder& b, PropLook look) {
    b.Box({{0, 0.55f, 0.2f}, {-18, 0, 0}}, {0.9f, 1.15f, 0.06f}, Timber);
    // The two boards lean against each other. The front one is a group, so that everything drawn
    // on it shares its tilt and can be placed as if it stood upright.
    b.Group({{0, 0.55f, -0.2f}, {18, 0, 0}}, [&] {
        b.Box({}, {0.9f, 1.15f, 0.06f}, Timber);
        Panel(b, {0, 0.03f, -0.04f}, {0.74f, 0.92f}, look.theme == Theme::Garden ? Chalk : Rgb(0x35504a));
        AddEmblem(b, EmblemOf(look.theme), {0, 0.14f, -0.04f}, 0.58f);
        Panel(b, {0, -0.3f, -0.05f}, {0.5f, 0.06f}, Rose);
    });
}

/// A round board in a ring of bulbs, leaning back to face the camera.
void Roundel(MeshBuilder& b, Vec3 center, float radius, Theme theme) {
    b.Group({center, {20, 0, 0}}, [&] {
        b.Cylinder(Upright(Vec3(0)), radius, 0.24f, PaletteOf(theme).primary, 16);
        Glowing(b, [&](MeshBuilder& glow) {
            // The board is 0.24 thick, so -0.13 is just in front of its face. The light disc ends
            // at 0.76 of the radius and the bulbs reach from 0.82 to 0.94, which leaves them on
            // the coloured rim.
            glow.Disc(Upright({0, 0, -0.13f}), radius * 0.76f, Chalk, 16);
            AddEmblem(glow, EmblemOf(theme), {0, 0, -0.13f}, radius * 1.1f);
            for (const Vec2& at : Oval(Vec2(0), Vec2(radius * 0.88f), 14)) {
                glow.Disc(Upright({at, -0.13f}), radius * 0.06f, Lamplight, 5);
            }
        });
    });
}

void Sign(MeshBuilder& b, PropLook look) {
    Slab(b, Vec3(0), {0.6f, 0.25f, 0.6f}, Stone);
    // The post ends at 2.3, hidden behind the board, whose lower edge comes down to about 2.
    Post(b, {0, 0, 0.05f}, 0.1f, 2.3f, Ironwork(look.theme));
    Roundel(b, {0, 3, 0}, 1.05f, look.theme);
}

/// Two poles 8 apart, with bulbs between them or, in its second look, pennants.
void StringLights(MeshBuilder& b, PropLook look) {
    constexpr Vec3 Top{4, 3.3f, 0};
    for (const float side : Sides) Post(b, {side * Top.x, 0, 0}, 0.07f, Top.y + 0.1f, Ironwork(look.theme), 4);
    const Vec3 start = Top * Vec3(-1, 1, 1);
    b.Tube(Sagging(start, Top, 0.7f, 7), 0.025f, Iron, 3);
    // The same ends and sag as the cord, but with more points. The hooks follow its curve while
    // the cord itself stays coarse.
    const std::vector<Vec3> hooks = Sagging(start, Top, 0.7f, 13);
    // The first and last points are at the poles, so nothing hangs there.
    for (int i = 1; i + 1 < std::ssize(hooks); ++i) {
        const Color color = Pick(Brights, i);
        if (look.variant == 1) {
            b.Extrude(Upright(Pick(hooks, i)), {{-0.26f, 0}, {0.26f, 0}, {0, -0.6f}}, 0.02f, color);
            continue;
        }
        Glowing(b, [&](MeshBuilder& glow) {
            glow.Sphere({Pick(hooks, i) - AxisY * 0.13f}, 0.14f, i % 2 ? Lamplight : Lerp(color, White, 0.3f), 5);
        });
    }
}

void Barrels(MeshBuilder& b, PropLook) {
    for (const Vec3& at : {Vec3(-0.4f, 0, 0.1f), Vec3(0.45f, 0, -0.1f)}) {
        // The outline gives radius and height. Its last point goes in to radius 0 and so closes
        // the lid.
        b.Lathe({at}, {{0.32f, 0}, {0.42f, 0.45f}, {0.32f, 0.9f}, {0, 0.9f}}, Timber, 8);
        // At both heights the barrel's radius is about 0.364, so hoops of 0.39 stand out slightly.
        for (const float y : {0.2f, 0.7f}) b.Cylinder({at + AxisY * y}, 0.39f, 0.07f, Iron, 8);
    }
}

void Doormat(MeshBuilder& b, PropLook look) {
    const Palette& palette = PaletteOf(look.theme);
    // Each layer leaves the edge of the one below showing: a border 0.15 wide, then a thin line of
    // 0.08.
    b.Plane({{0, 0.002f, 0}}, {2.6f, 1.4f}, palette.primary).Plane({{0, 0.004f, 0}}, {2.3f, 1.1f}, palette.surface);
    b.Plane({{0, 0.006f, 0}}, {2.14f, 0.94f}, palette.primary);
}

void Manhole(MeshBuilder& b, PropLook) {
    b.Disc({}, 0.6f, Rgb(0x4e5565)).Disc({{0, 0.004f, 0}}, 0.48f, Rgb(0x858c9c));
    Spread(3, -0.24f, 0.24f, [&](int, float z) { b.Plane({{0, 0.008f, z}}, {0.6f, 0.08f}, Rgb(0x4e5565)); });
}

// The pair after the count follows the body on the ground, without overhangs: the kiosk has its
// walls' 3.2 by 1.1, not the size of its roof.
constexpr PropKind StreetTable[]{
    {"lamp", Lamp, 1, {0.35f, 0.35f}},
    {"bench", Bench, 1, {1.9f, 0.7f}},
    {"busShelter", BusShelter, 1, {3.4f, 0.9f}},
    {"kiosk", Kiosk, 1, {3.2f, 1.1f}},
    {"planter", Planter, 5, {2.1f, 0.6f}},
    {"hydrant", Hydrant, 1, {0.4f, 0.4f}},
    {"menuBoard", MenuBoard, 1, {0.9f, 0.7f}},
    {"sign", Sign, 1, {0.6f, 0.6f}},
    {"stringLights", StringLights, 2},
    {"barrels", Barrels, 1, {1.6f, 0.9f}},
    {"doormat", Doormat, 1, Vec2(0), Shadow::None},
    {"manhole", Manhole, 1, Vec2(0), Shadow::None},
};

}  // namespace

std::span<const PropKind> StreetKinds() { return StreetTable; }

}  // namespace content::scenery

/*
 * Sculpts furniture, door parts, bins and a taxi, and wraps them as objects. The public makers at
 * the end pass a name and a sculpting routine to MeshObject or ThemedObject, and pieces that move
 * on their own are added as child parts whose origin is their hinge. Lookup tables are indexed by
 * the value of Theme, so they must keep that enum's order, and at() throws for a theme beyond
 * them. Sizes shared by a body and its moving part are constants here, so that the two stay
 * aligned.
 */
#include "content/models/Furniture.h"

#include <array>
#include <cmath>

#include "content/models/Dishes.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

constexpr Color Driftwood = Rgb(0xc99a62);

void SculptSunbed(MeshBuilder& mesh) {
    Legs(mesh, {0.36f, 0.32f, 0.85f}, 0.04f, 0.06f, White);
    Slab(mesh, {{0, 0.28f, 0}}, {0.9f, 0.08f, 2.1f}, 0.08f, White);
    // The mattress ends at 0.36 + 0.45 - 0.366 = 0.444, which leaves 0.006 below the stripes at
    // SeatHeight.
    Crate(mesh, {0, 0.36f, 0}, {0.78f, SeatHeight - 0.366f, 1.98f}, Blue);
    // The quarter turn swaps the axes, so the length comes first in this size.
    Stripes(mesh, {{0, SeatHeight, 0}, {0, 90, 0}}, {1.98f, 0.78f}, 9, Blue, White);
    Cushion(mesh, {{0, SeatHeight, 0.78f}, {-12, 0, 0}}, {0.62f, 0.13f, 0.36f}, Yellow);
}

void SculptHammockStand(MeshBuilder& mesh) {
    mesh.Tube({{0, 1, -1.1f}, {0, 0.4f, -1.02f}, {0, 0.07f, -0.6f}, {0, 0.07f, 0.6f}, {0, 0.4f, 1.02f}, {0, 1, 1.1f}},
              0.07f, Driftwood, 5);
    for (const float end : BothSides) Crate(mesh, {0, 0, end * 0.6f}, {0.9f, 0.1f, 0.14f}, Driftwood);
}

// The height of the cloth's origin above the ground, and so of the axis it swings about. The
// cloth's own heights are measured from here and are zero or negative.
constexpr float HammockHookHeight = 0.9f;

void SculptHammockCloth(MeshBuilder& mesh) {
    constexpr int Strips = 5, Steps = 6;
    // Maps a grid corner to the cloth, with both coordinates running from -1 to 1. Slack is 1 in
    // the middle and 0 at the ends, and the fourth power keeps most of the length low: two thirds
    // of the way out it is still 0.8. Half the width thus goes from 0.45 to 0.04. At mid-length
    // the height is about -0.445 near the centre line, close to SeatHeight once the hook height is
    // added, and -0.33 at the raised edges.
    const auto point = [](int strip, int step) {
        const float across = 2.0f * strip / Strips - 1, along = 2.0f * step / Steps - 1;
        const float slack = 1 - std::pow(along, 4.0f);
        return Vec3(across * (0.04f + 0.41f * slack),
                    (SeatHeight - HammockHookHeight + 0.12f * across * across) * slack, along * 1.07f);
    };
    for (int strip = 0; strip < Strips; ++strip) {
        // Needs one colour per strip, since this index isn't checked.
        const Color color = std::array{Rgb(0xff6f4f), White, Yellow, White, Rgb(0xff6f4f)}[strip];
        for (int step = 0; step < Steps; ++step) {
            const Vec3 a = point(strip, step), b = point(strip, step + 1);
            const Vec3 c = point(strip + 1, step + 1), d = point(strip + 1, step);
            mesh.Triangle(a, b, c, color).Triangle(a, c, d, color);
            // The end pieces are repeated with reversed winding, because the cloth climbs steeply
            // there and its underside comes into view.
            if (step == 0 || step == Steps - 1) mesh.Triangle(a, c, b, color).Triangle(a, d, c, color);
        }
    }
}

void SculptParasol(MeshBuilder& mesh) {
    // Has to be even, or two gores of the same colour would meet where the ring closes.
    constexpr int Gores = 10;
    Band(mesh, {}, {0.24f, 0.06f}, 0.15f, White);
    Rod(mesh, {}, {0, 2.5f, 0}, 0.05f, White);
    Drum(mesh, {{0, SeatHeight - 0.07f, 0}}, Vec2(0.35f), 0.07f, White, Driftwood, 10);
    for (int i = 0; i < Gores; ++i) {
        const Color color = i % 2 ? White : Rgb(0xff6f4f);
        const float from = 360.0f * i / Gores, to = from + 360.0f / Gores;
        const Vec3 a = Around(from, 0.55f, 2.46f), b = Around(to, 0.55f, 2.46f);
        const Vec3 c = Around(from, 0.95f, 2.2f), d = Around(to, 0.95f, 2.2f);
        // From the pole outwards: one triangle up to the tip, then two that form the steeper outer
        // panel. The next call hangs a pointed flap from its edge.
        mesh.Triangle(a, {0, 2.6f, 0}, b, color).Triangle(c, a, b, color).Triangle(c, b, d, color);
        mesh.Triangle(c, d, Around((from + to) / 2, 0.92f, 2.04f), color);
    }
    mesh.Sphere({{0, 2.64f, 0}}, 0.08f, Yellow, 6);
}

void SculptToilet(MeshBuilder& mesh) {
    constexpr Color Partition = Rgb(0x58c4c9);
    for (int row = 0; row < 5; ++row) {
        // Five rows 0.44 apart cover the 2.2 depth, and swapping the two colours on odd rows turns
        // the stripes into a checkerboard.
        Stripes(mesh, {{0, 0.025f, Spread(row, 5, 0.44f)}}, {1.8f, 0.44f}, 4, row % 2 ? White : Ice,
                row % 2 ? Ice : White);
    }
    for (const float side : BothSides) {
        Crate(mesh, {side * 0.85f, 0, 0}, {0.1f, 1.15f, 2.2f}, Partition);
        Crate(mesh, {side * 0.85f, 1.15f, 0}, {0.14f, 0.06f, 2.22f}, White);
    }
    Crate(mesh, {0, 0, 1.05f}, {1.6f, 1.4f, 0.1f}, Partition);
    Crate(mesh, {0, 1.4f, 1.05f}, {1.8f, 0.06f, 0.14f}, White);
    // Stretches bowl, water and seat together along z, so that they keep fitting each other.
    mesh.Group({{0, 0, 0.36f}, {}, {1, 1, 1.2f}}, [&] {
        mesh.Lathe({}, {{0.24f, 0}, {0.18f, 0.14f}, {0.31f, 0.38f}}, White, 10);
        mesh.Disc({{0, 0.39f, 0}}, 0.26f, Blue, 10).Torus({{0, 0.4f, 0}}, 0.27f, 0.065f, White, 10, 4);
    });
    mesh.RoundedBox({{0, 0.68f, 0.86f}}, {0.68f, 0.6f, 0.28f}, 0.06f, White);
    Drum(mesh, {{0, 0.98f, 0.86f}}, Vec2(0.07f), 0.03f, DarkSteel, DarkSteel, 6);
}

constexpr float LeafHeight = 1.3f;

// Builds the leaf from the hinge at x = 0 towards +x, so it can be swung by turning the object.
// Fittings are made thicker than the 0.09 panel and centred on it, which makes them stand out on
// both faces.
void SculptDoorLeaf(MeshBuilder& mesh, Theme theme, float width) {
    const Palette& palette = PaletteOf(theme);
    const float middle = width / 2;
    if (theme == Theme::Diner) {
        Crate(mesh, {middle, 0.08f, 0}, {width, LeafHeight - 0.08f, 0.09f}, palette.primary);
        Crate(mesh, {middle, 0.1f, 0}, {width - 0.08f, 0.24f, 0.11f}, palette.trim);
        mesh.Cylinder({{middle, 0.85f, 0}, Upright}, 0.3f, 0.12f, palette.trim)
            .Cylinder({{middle, 0.85f, 0}, Upright}, 0.23f, 0.14f, Ice);
    } else if (theme == Theme::Garden) {
        Crate(mesh, {middle, 0.08f, 0}, {width, LeafHeight - 0.08f, 0.09f}, palette.primary);
        for (int pane = 0; pane < 4; ++pane) {
            // The remainder picks the column and the comparison the row: panes 0 and 1 are the
            // lower pair, 2 and 3 the upper.
            Crate(mesh, {middle + Spread(pane % 2, 2, width * 0.42f), pane < 2 ? 0.45f : 0.85f, 0},
                  {width * 0.35f, 0.33f, 0.11f}, Ice);
        }
    } else {
        const bool iron = theme == Theme::Piazza;
        // About one bar per 0.26 of width, rounded down but at least 2. A width of 1.2 gives 4
        // bars, 0.3 apart.
        const int bars = std::max(static_cast<int>(width / 0.26f), 2);
        for (int i = 0; i < bars; ++i) {
            const float x = middle + Spread(i, bars, width / static_cast<float>(bars)), half = iron ? 0.035f : 0.1f;
            // The tops climb from the hinge to the free edge: for a width of 1.2, the bar at x =
            // 0.15 ends at 1.08, and the last one, at 1.05, at about 1.27.
            const float top = LeafHeight - 0.25f * (1 - x / width);
            mesh.Extrude({{x, 0, 0.03f}, Upright},
                         {{-half, 0.08f}, {half, 0.08f}, {half, top - 0.1f}, {0, top}, {-half, top - 0.1f}}, 0.06f,
                         iron ? palette.trim : White);
        }
        for (const float y : {0.25f, 0.75f}) Crate(mesh, {middle, y, 0}, {width, 0.11f, 0.1f}, palette.primary);
    }
    Crate(mesh, {width - 0.09f, 0.55f, 0}, {0.07f, 0.24f, 0.2f}, VipGold);
}

/// The arch is thin and high, so that it hides little of those who pass.
void SculptDoorFrame(MeshBuilder& mesh, Theme theme, float width) {
    constexpr float PostHeight = 2.1f, Rise = 0.6f;
    constexpr int Segments = 9;
    const Palette& palette = PaletteOf(theme);
    const auto index = static_cast<size_t>(theme);
    const Color post = std::array{palette.primary, White, palette.wall, palette.wood}.at(index);
    const Color even = std::array{palette.secondary, palette.primary, palette.primary, Rgb(0x56ad4e)}.at(index);
    const Color odd = std::array{palette.primary, White, White, Rgb(0x74c65c)}.at(index);
    // Posts are 0.3 wide, so their inner faces stand 0.01 outside the opening: for a width of 1.6
    // the centre is at 0.96 and the face at 0.81.
    const float reach = width / 2 + 0.16f;
    for (const float side : BothSides) {
        Slab(mesh, {{side * reach, 0, 0}}, {0.3f, PostHeight, 0.36f}, 0.06f, post);
        for (const float y : {0.0f, PostHeight - 0.12f}) Crate(mesh, {side * reach, y, 0}, {0.38f, 0.2f, 0.46f}, even);
    }
    // Half an ellipse, from the post at +x over to the one at -x. Around works in the ground
    // plane, so its z is used here as the height.
    const auto arch = [&](int step) {
        const Vec3 point = Around(180.0f * step / Segments, 1);
        return Vec3(point.x * reach, PostHeight + point.z * Rise, 0);
    };
    // An odd number of segments puts one in the very middle of the arch and gives both ends the
    // same colour.
    for (int i = 0; i < Segments; ++i) {
        const Vec3 from = arch(i), to = arch(i + 1), middle = (from + to) / 2.0f;
        const Place place{middle, {0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))}};
        const Color color = i % 2 ? odd : even;
        if (theme == Theme::Garden) {
            mesh.Sphere({middle, place.euler, {glm::distance(from, to) * 0.5f + 0.14f, 0.22f, 0.24f}}, 1, color, 6);
            mesh.Sphere({middle + Vec3(0, 0.14f, -0.17f)}, 0.1f, i % 2 ? White : Pink, 5);
        } else {
            // The extra 0.05 makes neighbours overlap and closes the wedge at each bend.
            // Alternating thicknesses keep the overlapping faces from coinciding.
            mesh.Box(place, {glm::distance(from, to) + 0.05f, i % 2 ? 0.18f : 0.22f, i % 2 ? 0.26f : 0.3f}, color);
        }
    }
    Emblem(mesh, std::array<Dish, 4>{Burger, Fish, Pizza, CoffeeCup}.at(index), {0, PostHeight + Rise + 0.08f, -0.1f},
           0.85f);
}

// Bin and lid share these two: the hinge sits at rim height, one radius behind the middle.
constexpr float BinRim = 1.02f;
constexpr float BinRadius = 0.53f;

struct BinStyle {
    int sides;  ///< 4 is a box.
    Color body;
    Color hoop;
    Color lid;
    float belly;  ///< The radius at half its height.
};
// The table is static, so the returned reference stays valid after the call.
const BinStyle& BinStyleOf(Theme theme) {
    static constexpr std::array<BinStyle, 4> Styles{{{12, Red, Steel, Steel, 0.48f},
                                                     {10, Blue, White, White, 0.57f},
                                                     {4, Rgb(0x2f9e58), Rgb(0x23794a), Rgb(0x3fbb6c), 0.49f},
                                                     {8, Rgb(0xb5733f), Rgb(0x5f3b22), Rgb(0x6fae8f), 0.5f}}};
    return Styles.at(static_cast<size_t>(theme));
}

/// Turns a flat side to the camera, and keeps the width between flats.
Place Flatwise(Vec3 at, int sides) {
    const float grow = 1 / std::cos(Pi / static_cast<float>(sides));
    return {at, {0, 90 + 180.0f / sides, 0}, {grow, 1, grow}};
}

// Drawn lying flat; the place stands it up or lays it on a lid.
void TrashSymbol(MeshBuilder& mesh, const Place& place, Color color) {
    mesh.Group(place, [&] {
        mesh.Polygon({}, {{-0.1f, -0.16f}, {0.1f, -0.16f}, {0.13f, 0.07f}, {-0.13f, 0.07f}}, color);
        mesh.Plane({{0, 0, 0.12f}}, {0.32f, 0.05f}, color).Plane({{0, 0, 0.16f}}, {0.1f, 0.05f}, color);
    });
}

void SculptBin(MeshBuilder& mesh, Theme theme) {
    const BinStyle& style = BinStyleOf(theme);
    mesh.Group(Flatwise({}, style.sides), [&] {
        mesh.Lathe({}, {{0.43f, 0}, {style.belly, BinRim / 2}, {BinRadius - 0.03f, BinRim}}, style.body, style.sides);
        Band(mesh, {}, {0.46f, 0.49f}, 0.15f, style.hoop, style.sides);
        Drum(mesh, {{0, BinRim - 0.12f, 0}}, Vec2(BinRadius), 0.12f, style.hoop, style.hoop, style.sides);
        mesh.Disc({{0, BinRim + 0.006f, 0}}, BinRadius - 0.08f, Charcoal, style.sides);
    });
    // The symbol is centred near half height, where the body's flat is one belly from the axis, so
    // this leaves 0.02 in front of it.
    TrashSymbol(mesh, {{0, 0.5f, -style.belly - 0.02f}, Upright, Vec3(1.3f)}, White);
    Crate(mesh, {0, 0.03f, -0.52f}, {0.3f, 0.06f, 0.2f}, Charcoal);
}

/// Reaches along +z from its hinge.
void SculptLid(MeshBuilder& mesh, Theme theme) {
    const BinStyle& style = BinStyleOf(theme);
    mesh.Group(Flatwise({0, 0, BinRadius}, style.sides), [&] {
        // The profile starts and ends on the axis, which closes the lid above and below. Its
        // radius of 0.55 overhangs the rim by 0.02.
        mesh.Lathe({}, {{0, 0.01f}, {0.55f, 0.01f}, {0.55f, 0.07f}, {0.42f, 0.16f}, {0, 0.16f}}, style.lid,
                   style.sides);
    });
    // The half turn cancels the one MakeBinModel gives the lid, so the symbol reads upright. White
    // and steel lids take the body colour, because a white symbol would barely show.
    TrashSymbol(mesh, {{0, 0.168f, BinRadius}, {0, 180, 0}, Vec3(1.6f)},
                style.lid == White || style.lid == Steel ? style.body : White);
}

void SculptCleanerPost(MeshBuilder& mesh, Theme theme) {
    const Vec3 bucket{0.85f, 0, 0.3f};
    mesh.Polygon({{0, 0.002f, 0.25f}}, ChamferedOutline({2.6f, 1.6f}, 0.3f), Rgb(0x8fb4d6));
    mesh.Polygon({{0, 0.005f, 0.25f}}, ChamferedOutline({2.4f, 1.4f}, 0.24f), Rgb(0xc3dcef));
    Drum(mesh, {bucket}, {0.22f, 0.3f}, 0.42f, PaletteOf(theme).primary, White, 10);
    mesh.Disc({bucket + Vec3(0, 0.426f, 0)}, 0.25f, Rgb(0x6cc4f5), 10)
        .Dome({bucket + Vec3(-0.1f, 0.42f, -0.07f)}, 0.11f, White, 6);
    mesh.Lathe({{0.55f, 0, 0.75f}}, {{0.24f, 0}, {0.16f, 0.17f}, {0.04f, 0.27f}}, Blue, 7);
    Rod(mesh, {0.55f, 0.2f, 0.75f}, {0.85f, 1.4f, 0.7f}, 0.045f, Driftwood);
    // Two panels back to back make a standing sign. Each foot is 0.22 out from the middle, and 0.7
    // of panel leaning at 72 degrees comes back by 0.7 * cos 72 = 0.216, so the tops nearly touch.
    for (const float yaw : {-15.0f, 165.0f}) {
        mesh.Group({{-0.85f, 0, 0.3f}, {0, yaw, 0}}, [&] {
            mesh.Group({{0, 0, -0.22f}, {-72, 0, 0}}, [&] {
                mesh.Extrude({}, {{-0.25f, 0}, {0.25f, 0}, {0.18f, 0.7f}, {-0.18f, 0.7f}}, 0.04f, Yellow);
                mesh.Polygon({{0, 0.046f, 0}}, {{-0.17f, 0.2f}, {0.17f, 0.2f}, {0, 0.56f}}, Red);
                mesh.Plane({{0, 0.052f, 0.34f}}, {0.05f, 0.18f}, White);
            });
        });
    }
}

void SculptTaxi(MeshBuilder& mesh) {
    constexpr Color Glass = Rgb(0x4f8fc0);
    mesh.RoundedBox({{0, 0.65f, 0}}, {1.9f, 0.75f, 4.1f}, 0.2f, Yellow);
    // Turned on its side, so the first outline coordinate is the height above 1 and the second is
    // z, and the extrusion runs across the car. The roof posts below repeat these corners and must
    // change with them.
    mesh.Extrude({{0.8f, 1, 0}, {0, 0, 90}}, {{0, -1.4f}, {0.6f, -1.05f}, {0.6f, 0.45f}, {0, 1}}, 1.6f, Glass);
    mesh.RoundedBox({{0, 1.63f, -0.3f}}, {1.7f, 0.14f, 1.65f}, 0.06f, Yellow);
    mesh.RoundedBox({{0, 1.82f, -0.3f}}, {0.36f, 0.26f, 0.85f}, 0.06f, White);
    Stripes(mesh, {{0, 1.956f, -0.3f}, {0, 90, 0}}, {0.7f, 0.2f}, 5, Charcoal, Yellow);
    for (const float side : BothSides) {
        Rod(mesh, {side * 0.79f, 1, 1}, {side * 0.79f, 1.6f, 0.45f}, 0.07f, Yellow);
        Rod(mesh, {side * 0.79f, 1, -0.3f}, {side * 0.79f, 1.6f, -0.3f}, 0.07f, Yellow);
        Rod(mesh, {side * 0.79f, 1, -1.4f}, {side * 0.79f, 1.6f, -1.05f}, 0.07f, Yellow);
        // Two rows of opposite colours, 0.15 apart, form a chequered band. The checks are square,
        // as 1.65 / 11 is 0.15 as well.
        Stripes(mesh, {{side * 0.96f, 0.77f, 0}, {-90, side * -90, 0}}, {1.65f, 0.15f}, 11, Charcoal, White);
        Stripes(mesh, {{side * 0.96f, 0.62f, 0}, {-90, side * -90, 0}}, {1.65f, 0.15f}, 11, White, Charcoal);
        // Here `side` stands for front and rear instead of left and right, which saves a loop of
        // its own.
        Crate(mesh, {0, 0.3f, side * 2.02f}, {1.8f, 0.18f, 0.16f}, Steel);
        for (const float end : BothSides) {
            Wheel(mesh, {side * 0.86f, 0.38f, end * 1.3f}, 0.38f, 0.26f, Steel);
            // The front is at +z, so that end gets the white lamps and the other the red.
            Crate(mesh, {side * 0.58f, 0.65f, end * 2.02f}, {0.34f, 0.2f, 0.12f}, end > 0 ? White : Red);
        }
    }
}

void SculptTaxiSign(MeshBuilder& mesh) {
    Drum(mesh, {}, {0.3f, 0.22f}, 0.14f, Charcoal, DarkSteel);
    Rod(mesh, {}, {0, 1.7f, 0}, 0.06f, Steel);
    // Board and picture are laid out flat and tilted as one; the small steps in height become the
    // layers of the picture's face.
    mesh.Group({{0, 2, 0}, {-70, 0, 0}}, [&] {
        Slab(mesh, {{0, -0.05f, 0}}, {1.1f, 0.1f, 0.95f}, 0.14f, Blue);
        mesh.Polygon({{0, 0.06f, 0}},
                     {{-0.42f, -0.18f},
                      {0.42f, -0.18f},
                      {0.42f, 0.04f},
                      {0.25f, 0.06f},
                      {0.16f, 0.25f},
                      {-0.16f, 0.25f},
                      {-0.25f, 0.06f},
                      {-0.42f, 0.04f}},
                     Yellow);
        mesh.Plane({{0, 0.07f, 0.12f}}, {0.28f, 0.13f}, Ice).Plane({{0, 0.07f, 0.3f}}, {0.16f, 0.08f}, White);
        for (const float side : BothSides) mesh.Disc({{side * 0.24f, 0.07f, -0.19f}}, 0.11f, Charcoal, 8);
    });
}

}  // namespace

Ref<Object> MakeSunbedModel() { return MeshObject("Sunbed", SculptSunbed); }

Ref<Object> MakeHammockModel() {
    const Ref<Object> hammock = MeshObject("Hammock", SculptHammockStand);
    // Hung at hook height, so that turning the part swings the cloth about the line between its
    // ends.
    AddPart(hammock, "Cloth", {0, HammockHookHeight, 0}, "HammockCloth", SculptHammockCloth);
    return hammock;
}

Ref<Object> MakeParasolModel() { return MeshObject("Parasol", SculptParasol); }
Ref<Object> MakeToiletModel() { return MeshObject("Toilet", SculptToilet); }

Ref<Object> MakeDoorLeafModel(Theme theme, float width) {
    return MeshObject(
        Themed(fmt::format("DoorLeaf{}-", width), theme),
        [=](MeshBuilder& mesh) { SculptDoorLeaf(mesh, theme, width); }, Shadow::None);
}

Ref<Object> MakeDoorFrameModel(Theme theme, float width) {
    return MeshObject(Themed(fmt::format("DoorFrame{}-", width), theme),
                      [=](MeshBuilder& mesh) { SculptDoorFrame(mesh, theme, width); });
}

Ref<Object> MakeBinModel(Theme theme) {
    const Ref<Object> bin = ThemedObject("Bin", theme, SculptBin);
    const Ref<Object> lid = AddPart(bin, "Lid", {0, BinRim, BinRadius}, Themed("BinLid", theme),
                                    [=](MeshBuilder& mesh) { SculptLid(mesh, theme); });
    // The lid is modelled along +z but hinged at the back, so the half turn lays it forwards over
    // the bin.
    lid->SetLocalEuler({0, 180, 0});
    return bin;
}

Ref<Object> MakeCleanerPostModel(Theme theme) { return ThemedObject("CleanerPost", theme, SculptCleanerPost); }
Ref<Object> MakeTaxiModel() { return MeshObject("Taxi", SculptTaxi, Shadow::Blob); }
Ref<Object> MakeTaxiSignModel() { return MeshObject("TaxiSign", SculptTaxiSign); }

}  // namespace content

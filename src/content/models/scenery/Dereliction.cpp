/*
 * Builds the props of a run-down place: single wrecks, boards, barriers and whole closed zones
 * full of covered tables. Each Make function hands MeshObject a name and a callback, and the
 * callback adds shapes to the MeshBuilder it receives. Helpers such as OldChair and Carton draw
 * around their own origin, so larger pieces can move, turn and scale them through groups. Fronts
 * face -z, and details sit slightly in front of the surface they decorate. Random placement uses a
 * fixed seed, so equal arguments give equal shapes.
 */
#include "content/models/Scenery.h"
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Shapes.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Cardboard = Rgb(0xcfa068);
constexpr Color OldWood = Rgb(0xa87d52);
constexpr Color Rust = Rgb(0x9a5632);
constexpr Color Warning = Rgb(0xff8a2b);
constexpr Color DustSheet = Rgb(0xdfe6f2);

// Mixes 42% of a grey-brown into the colour, so a wreck still shows its theme's palette, only
// duller.
Color Faded(Color color) { return Lerp(color, Rgb(0x8f8070), 0.42f); }

void Board(MeshBuilder& b, const Place& place, float length) {
    b.Group(place, [&] {
        b.Box({}, {length, 0.35f, 0.08f}, OldWood);
        Around(b, Vec3(0), 2, [&](int) {
            Panel(b, {0.1f, 0.05f, -0.045f}, {length * 0.6f, 0.03f}, OldWood.Shaded(0.8f));
            for (const float side : Sides) b.Disc(Upright({side * (length / 2 - 0.18f), 0, -0.045f}), 0.05f, Iron, 5);
        });
    });
}

void OldChair(MeshBuilder& b, const Place& place, Color color) {
    b.Group(place, [&] {
        b.RoundedBox({{0, 0.5f, 0}}, {0.7f, 0.14f, 0.7f}, 0.05f, color);
        b.RoundedBox({{0, 0.95f, 0.32f}}, {0.7f, 0.5f, 0.12f}, 0.05f, color);
        // The rear legs are 0.8 high so that they run on into the backrest, which begins at 0.7.
        for (const float x : {-0.28f, 0.28f}) Slab(b, {x, 0, 0.3f}, {0.09f, 0.8f, 0.09f}, Iron);
        Slab(b, {-0.28f, 0, -0.28f}, {0.09f, 0.5f, 0.09f}, Iron);
        // The snapped leg: it hangs from the seat and stops 0.3 above the floor.
        Slab(b, {0.28f, 0.3f, -0.28f}, {0.09f, 0.2f, 0.09f}, Iron);
    });
}

// The size scales everything, tape included, so the top of a carton lies at 0.75 times its size.
// Stacking relies on that.
void Carton(MeshBuilder& b, Vec3 foot, float yaw, float size) {
    b.Group({foot, {0, yaw, 0}, Vec3(size)}, [&] {
        Slab(b, Vec3(0), {1, 0.75f, 0.85f}, Cardboard);
        b.Plane({{0, 0.76f, 0}}, {0.2f, 0.85f}, Rgb(0xecd5a6));
        Panel(b, {0, 0.6f, -0.435f}, {0.2f, 0.3f}, Rgb(0xecd5a6));
    });
}

void BrokenTable(MeshBuilder& b, const Palette& palette) {
    for (const float side : Sides) {
        // Scaling x by the side mirrors one half into the other. The jagged edge at negative x
        // then faces the middle on both, and the turns change sign too, so that the halves tilt
        // opposite ways.
        b.Group({{side * 0.42f, 0.4f, 0}, {0, side * 8, side * 36}, {side, 1, 1}}, [&] {
            b.Extrude({},
                      {{0.5f, -0.6f},
                       {0.5f, 0.6f},
                       {-0.5f, 0.6f},
                       {-0.3f, 0.25f},
                       {-0.55f, 0},
                       {-0.3f, -0.3f},
                       {-0.48f, -0.6f}},
                      0.1f, Faded(palette.surface));
            b.Box({{0.5f, 0.05f, 0}}, {0.14f, 0.14f, 1.24f}, Faded(palette.primary));
            for (const float z : {-0.48f, 0.48f}) b.Box({{0.3f, -0.3f, z}, {0, 0, -25}}, {0.11f, 0.66f, 0.11f}, Iron);
        });
    }
}

void ToppledChairs(MeshBuilder& b, const Palette& palette) {
    // Rolled onto its side, the chair reaches half its width of 0.7 below its origin, hence the
    // lift of 0.36.
    OldChair(b, {{0.1f, 0.36f, -0.25f}, {0, 20, 90}}, Faded(palette.primary));
    OldChair(b, {{0.5f, 0, 0.35f}, {-8, -30, -10}}, Faded(palette.secondary));
}

void OldBoxes(MeshBuilder& b, const Palette&) {
    Carton(b, {-0.35f, 0, 0.1f}, 12, 0.95f);
    Carton(b, {0.52f, 0, -0.2f}, -24, 0.7f);
    // Stands on the first carton, whose top is at 0.95 * 0.75 = 0.7125. The foot is a touch lower,
    // which leaves no gap.
    Carton(b, {-0.25f, 0.71f, 0.12f}, -20, 0.66f);
}

void RubbishBags(MeshBuilder& b, const Palette&) {
    Around(b, Vec3(0), 3, [&](int i) {
        const Color plastic = i == 1 ? Rgb(0x5c7f58) : Rgb(0x4d5464);
        const float size = 0.52f - 0.06f * static_cast<float>(i);
        // The centre is only 0.85 of the radius up, so the bag sinks a little into the floor and
        // seems to sag under its weight.
        b.Sphere({{0, size * 0.85f, 0.42f}}, size, plastic, 8);
        b.Cone({{0, size * 1.95f, 0.45f}, {15, 0, 0}}, 0.05f, 0.18f, 0.25f, plastic.Shaded(1.2f), 5);
    });
}

void RustyDrum(MeshBuilder& b, const Palette& palette) {
    b.Disc({{-0.35f, 0.03f, -0.4f}, Vec3(0), {1.3f, 1, 0.8f}}, 0.45f, Rgb(0x66702f), 9);
    b.Group({{0.15f, 0.44f, 0.15f}, {90, 40, 0}}, [&] {
        b.Cylinder({}, 0.42f, 1.1f, Faded(palette.primary));
        for (const float y : {-0.53f, 0.0f, 0.53f}) b.Cylinder({AxisY * y}, 0.45f, 0.09f, Rust);
        // Ends 0.585 from the middle, while the outer hoops end at 0.53 + 0.045 = 0.575, so a dark
        // disc shows inside each rim.
        b.Cylinder({}, 0.35f, 1.17f, Iron.Shaded(0.7f));
    });
}

void FallenSign(MeshBuilder& b, const Palette& palette) {
    Carton(b, {0, 0, 0.35f}, 0, 0.7f);
    b.Group({{0, 0.42f, -0.15f}, {52, 12, 0}}, [&] {
        b.Box({}, {1.4f, 1.1f, 0.1f}, Faded(palette.primary));
        b.Polygon(Upright({0, 0, -0.06f}), StarOutline(0.45f), Faded(palette.secondary));
        // Even the nails on the back of the board, at -0.12 + 0.045 = -0.075, stay in front of the
        // star at -0.06.
        Board(b, {{0, -0.2f, -0.12f}, {0, 0, 22}}, 1.6f);
    });
}

void TrafficCone(MeshBuilder& b, Vec3 foot) {
    Slab(b, foot, {0.55f, 0.07f, 0.55f}, Warning);
    b.Cone({foot + AxisY * 0.4f}, 0.22f, 0.04f, 0.72f, Warning, 7);
    // The white band spans heights 0.35 to 0.53, where the cone narrows from about 0.143 to 0.098.
    // Its own radii are some 0.012 larger, so it wraps the cone without being swallowed by it.
    b.Cone({foot + AxisY * 0.44f}, 0.155f, 0.11f, 0.18f, White, 7);
}

/// A table under a sheet, with a chair upside down on it.
void CoveredTable(MeshBuilder& b, Color chair) {
    constexpr int Folds = 8;
    constexpr float Height = 0.9f;
    // The profile goes from the hem on the floor up to the rim and then in to radius 0, which
    // closes the top.
    b.Lathe({}, {{1.1f, 0.05f}, {0.98f, Height - 0.08f}, {0.9f, Height}, {0, Height}}, DustSheet, 12);
    Around(b, Vec3(0), Folds, [&](int) { b.Cone({{0, 0.42f, 1}, {-5, 0, 0}}, 0.22f, 0.02f, 0.84f, DustSheet, 4); });
    // The origin is the table top. The seat lies on it, the legs point up from it, and the back
    // hangs down to 0.25 above the floor.
    b.Group({{0.35f, Height, 0}, {0, 70, 0}}, [&] {
        Slab(b, Vec3(0), {0.8f, 0.14f, 0.8f}, chair);
        Slab(b, {0, -0.65f, 0.82f}, {0.8f, 0.79f, 0.12f}, chair);
        // Bridges the gap between the edge of the seat at 0.4 and the back, which starts at 0.76.
        Slab(b, {0, 0, 0.6f}, {0.8f, 0.14f, 0.4f}, chair);
        Around(b, Vec3(0), 4, [&](int) { Slab(b, {0.3f, 0.1f, 0.3f}, {0.1f, 0.5f, 0.1f}, Timber); });
    });
}

/// Ready for the opening day.
void Balloons(MeshBuilder& b, Vec3 foot) {
    Around(b, foot, 3, [&](int i) {
        // The strings share one foot and end at heights 1.6, 1.82 and 2.04, so that the balloons
        // do not crowd at one level.
        const Vec3 top{0, 1.6f + 0.22f * static_cast<float>(i), 0.33f};
        b.Tube({Vec3(0), top}, 0.015f, White, 3).Sphere({top, Vec3(0), {1, 1.2f, 1}}, 0.3f, Pick(Brights, i), 7);
    });
}

void Supplies(MeshBuilder& b, const Palette& palette) {
    OldBoxes(b, palette);
    TrafficCone(b, {-1.4f, 0, -0.6f});
    // The first entry spells out std::pair because the element type is deduced from it; the second
    // is converted to match.
    for (const auto& [at, paint] :
         {std::pair{Vec3(1.4f, 0, 0.2f), palette.primary}, {{1.2f, 0, -0.8f}, palette.secondary}}) {
        Post(b, at, 0.27f, 0.48f, Chrome, 8);
        b.Disc({at + AxisY * 0.49f}, 0.22f, paint, 8);
    }
}

void LockSign(MeshBuilder& b, Vec3 center, float radius) {
    b.Group({center, {35, 0, 0}}, [&] {
        b.Cylinder(Upright(Vec3(0)), radius, 0.08f, White, 14);
        b.Disc(Upright({0, 0, -0.05f}), radius * 0.86f, Rgb(0x4a5a8c), 14);
        // The emblem may start in the plane of the blue disc, as AddEmblem steps forward before it
        // draws the first patch.
        AddEmblem(b, Emblem::Padlock, {0, 0, -0.05f}, radius * 1.2f);
    });
}

void SculptClosedZone(MeshBuilder& b, const Palette& palette, Vec2 size) {
    constexpr float Spacing = 5.4f;
    Generator chance(3);
    Divide(size.x, Spacing, [&](int column, float x, float) {
        Divide(size.y, Spacing, [&](int row, float z, float) {
            // Divide counts from 0, so half the size is taken off to centre the zone on its
            // origin. Both random draws come before the choice of contents, so changing what a
            // cell holds does not shift the cells after it.
            const Vec2 at = Vec2(x, z) - size / 2.0f + chance.InsideUnitCircle() * 0.4f;
            b.Group({{at.x, 0, at.y}, {0, chance.Range(-18.0f, 18.0f), 0}}, [&] {
                // The remainder picks the contents: 0 a table, 1 supplies, 2 a table with
                // balloons. Row 0 reads 0, 1, 2 and row 1 reads 2, 0, 1, so direct neighbours
                // differ along both axes.
                if ((column + 2 * row) % 3 == 1) return Supplies(b, palette);
                CoveredTable(b, (column + row) % 2 ? palette.primary : palette.secondary);
                if ((column + 2 * row) % 3 == 2) Balloons(b, {-1.4f, 0, 0.2f});
            });
        });
    });
}

// Starts at x = 0 and runs to the length, not centred. Divide stretches or shrinks the bays and
// stripes to fit whole numbers of them.
void SculptBarrier(MeshBuilder& b, float length) {
    Divide(length, 2.9f, [&](int bay, float x, float width) {
        // Leaves 0.3 between the planks of neighbouring bays.
        const float span = width - 0.3f;
        Divide(span, 0.45f, [&](int i, float along, float stripe) {
            b.Box({{x - span / 2 + along, 0.72f, 0}}, {stripe, 0.3f, 0.2f}, i % 2 ? White : Warning);
        });
        for (const float side : Sides) {
            const Vec3 foot{x + side * (span / 2 - 0.2f), 0, 0};
            Slab(b, foot, {0.14f, 0.95f, 0.14f}, Chrome);
            Slab(b, foot, {0.24f, 0.1f, 0.6f}, Iron);
        }
        // The second bay of every three carries a sign, so a barrier of a single bay has none.
        if (bay % 3 == 1) LockSign(b, {x, 1.1f, -0.15f}, 0.5f);
    });
}

}  // namespace

Ref<Object> MakeBarrierModel(float length) {
    return MeshObject(fmt::format("Barrier{}", length), [&](MeshBuilder& b) { SculptBarrier(b, length); });
}

Ref<Object> MakeClosedZoneModel(Theme theme, Vec2 size) {
    const Ref<Object> zone = MeshObject(fmt::format("{}-{}x{}", Themed("ClosedZone", theme), size.x, size.y),
                                        [&](MeshBuilder& b) { SculptClosedZone(b, PaletteOf(theme), size); });
    // The tint is a child of its own because it needs a transparent material, while the furniture
    // stays opaque. It lies 0.03 up to clear the floor.
    const MeshPtr shade = MeshBuilder().Plane({{0, 0.03f, 0}}, size, Rgb(0x4450a8, 0.34f)).Build();
    zone->AddChild("Shade")->Add<MeshRenderer>(shade, Shadow::None)->material.transparent = true;
    return zone;
}

Ref<Object> MakeWreckModel(Theme theme, int look) {
    // The sculptors share one signature so that they fit in this table, which is why OldBoxes and
    // RubbishBags take a palette they leave unnamed. The position is the look's number, so
    // reordering changes existing looks.
    constexpr std::array Wrecks{BrokenTable, ToppledChairs, OldBoxes, RubbishBags, RustyDrum, FallenSign};
    static_assert(Wrecks.size() == WreckLookCount);
    // The remainder keeps names in step with the shapes, since Pick wraps as well: with six
    // wrecks, looks 1 and 7 give the same name and the same mesh.
    return MeshObject(fmt::format("{}-{}", Themed("Wreck", theme), look % WreckLookCount),
                      [&](MeshBuilder& b) { Pick(Wrecks, look)(b, PaletteOf(theme)); });
}

Ref<Object> MakeBoardModel() {
    return MeshObject("Board", [](MeshBuilder& b) { Board(b, {}, 2.6f); });
}

}  // namespace content

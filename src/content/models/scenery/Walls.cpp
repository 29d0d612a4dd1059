/*
 * Builds walls, fences and other barriers of a requested length, running along x from 0 and
 * centred on z 0. MakeWallModel finds the kind in WallKinds, picks the builder for the theme and
 * runs it on a mesh. Most builders stack full-length layers with Course, then decorate evenly
 * divided bays. Since Divide rounds the number of bays, their width varies with the length, and
 * posts meet the bays only when both are given the same bay width.
 */
#include <map>

#include "content/models/Scenery.h"
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Shapes.h"

namespace content::scenery {
namespace {

// The builders measure caps and trims from these heights, so some parts rise slightly above them.
constexpr float LowHeight = 0.85f;
constexpr float HighHeight = 3.1f;
// Course measures its overhang from this, and DressBays uses it to find the faces of the wall.
constexpr float CoreThickness = 0.3f;
constexpr Color Brick = Rgb(0xc8674a);
constexpr Color Rope = Rgb(0xe9d3a0);
constexpr Color Sage = Rgb(0x7fb596);

/// One layer of a wall, along its whole length.
void Course(MeshBuilder& b, float length, float bottom, float top, Color color, float thickness = CoreThickness) {
    // A layer thicker than the core also grows longer by the same amount, so it sticks out as far
    // at the ends as at the faces. A thickness of 0.5 would add 0.1 on each side.
    Slab(b, {length / 2, bottom, 0}, {length + thickness - CoreThickness, top - bottom, thickness}, color);
}

/// Calls `dress(i, width)` for each bay of both faces, with the origin at the bay's foot and the face turned to -z.
void DressBays(MeshBuilder& b, float length, float bayWidth, const std::function<void(int, float)>& dress) {
    Divide(length, bayWidth, [&](int i, float x, float width) {
        for (const float side : Sides) {
            // For side -1 the turn is 0 and for side 1 it is 180, so -z leads out of the wall on
            // both faces. The gap of 0.01 keeps flat decoration clear of the core. Both faces of a
            // bay get the same index and so the same kind of decoration.
            b.Group({{x, 0, side * (CoreThickness / 2 + 0.01f)}, {0, 90 + 90 * side, 0}}, [&] { dress(i, width); });
        }
    });
}

/// Calls `build(x)` at both ends and between the bays.
void AtPosts(float length, float bayWidth, const std::function<void(float)>& build) {
    // Each bay adds only the post at its far end, so the first needs its own call. A length of 6
    // with bays of 3 gives posts at 0, 3 and 6.
    build(0);
    Divide(length, bayWidth, [&](int, float x, float width) { build(x + width / 2); });
}

void Poster(MeshBuilder& b, Vec3 center, Color frame, Color paper, Emblem emblem) {
    b.Box({center}, {1.35f, 1.35f, 0.08f}, frame);
    // The paper lies just in front of the frame, whose face is at 0.04, and leaves 0.1 of it
    // showing all round.
    Panel(b, center - AxisZ * 0.05f, Vec2(1.15f), paper);
    AddEmblem(b, emblem, center - AxisZ * 0.05f, 0.95f);
}

void CheckerBand(MeshBuilder& b, float length, float bottom) {
    constexpr float Square = 0.22f;
    Course(b, length, bottom, bottom + 2 * Square, White);
    DressBays(b, length, 0.3f, [&](int i, float width) {
        // Only the dark squares are drawn, in the upper half of even bays and the lower half of
        // odd ones. The white layer behind supplies the others.
        Panel(b, {0, bottom + Square * (i % 2 ? 0.5f : 1.5f), 0}, {width, Square}, Iron);
    });
}

void DinerLow(MeshBuilder& b, float length) {
    Course(b, length, 0, 0.3f, Cherry);
    CheckerBand(b, length, 0.3f);
    // The band is two squares of 0.22 high, so from 0.3 it ends at 0.74, where this layer takes
    // over. A change to the square must be carried over here and in DinerHigh.
    Course(b, length, 0.74f, LowHeight + 0.05f, Cherry, WallThickness);
    b.Plane({{length / 2, LowHeight + 0.06f, 0}}, {length, 0.12f}, Lemon);
}

void Neon(MeshBuilder& b, Vec3 center, Color color, Emblem emblem) {
    // The dark backing is left out of the glow, so the tube stands out against it at night.
    b.Disc(Upright(center), 0.74f, Rgb(0x2f2a4d), 14);
    Glowing(b, [&](MeshBuilder& glow) {
        glow.Torus(Upright(center), 0.72f, 0.06f, color, 14, 3);
        AddEmblem(glow, emblem, center, 0.95f);
    });
}

void DinerHigh(MeshBuilder& b, float length) {
    Course(b, length, 0, 0.7f, Cherry);
    CheckerBand(b, length, 0.7f);
    Course(b, length, 1.14f, HighHeight - 0.2f, PaletteOf(Theme::Diner).wall);
    Course(b, length, HighHeight - 0.2f, HighHeight, Cherry, WallThickness);
    Glowing(b, [&](MeshBuilder& glow) { glow.Plane({{length / 2, HighHeight + 0.01f, 0}}, {length, 0.12f}, Lemon); });
    DressBays(b, length, 2.85f, [&](int i, float) {
        const Vec3 middle{0, 2, 0};
        // Only odd bays use this, and halving the index gives them successive emblems: bays 1, 3
        // and 5 get the burger, soda and fries, and bay 7 starts again.
        const Emblem emblem = Pick(std::array{Emblem::Burger, Emblem::Soda, Emblem::Fries}, i / 2);
        // The pattern runs window, poster, window, neon. The neon's colour alternates too, pink in
        // bay 3 and blue in bay 7.
        if (i % 2 == 0) return Window(b, middle, {2, 1.15f}, Chrome);
        if (i % 4 == 1) return Poster(b, middle, Cherry, Rgb(0xbdeee3), emblem);
        Neon(b, middle, i % 8 == 3 ? Rgb(0xff6fb5) : Rgb(0x5ff2ff), emblem);
    });
}

void Clapboards(MeshBuilder& b, float length, float height, Color even, Color odd) {
    // Here it is the height that is divided, so the boards fill it exactly: 2.8 gives 8 boards of
    // 0.35.
    Divide(height, 0.36f,
           [&](int i, float y, float width) { Course(b, length, y - width / 2, y + width / 2, i % 2 ? odd : even); });
    Course(b, length, height, height + 0.12f, Azure, WallThickness);
}

void SeasideLow(MeshBuilder& b, float length) {
    Clapboards(b, length, LowHeight - 0.1f, Rgb(0xbfe0f7), White);
    AtPosts(length, 3, [&](float x) { Slab(b, {x, 0, 0}, {0.36f, LowHeight + 0.2f, 0.44f}, White); });
    DressBays(b, length, 3, [&](int i, float width) {
        // A wall shorter than 4.5 rounds to a single bay with index 0, and so gets no lifebuoy.
        if (i % 2 == 1 && width > 2) Lifebuoy(b, {0, 0.45f, -0.08f}, 0.3f);
    });
}

void SeasideHigh(MeshBuilder& b, float length) {
    Clapboards(b, length, HighHeight - 0.3f, Rgb(0xd6ecfb), White);
    DressBays(b, length, 2.5f, [&](int i, float) {
        const Vec3 middle{0, 1.85f, 0};
        // Odd bays take turns between a lifebuoy and an emblem, with the anchor in bay 3 and the
        // fish in bay 7. Even bays fall through to the porthole below.
        if (i % 4 == 1) return Lifebuoy(b, middle, 0.45f);
        if (i % 4 == 3) return AddEmblem(b, i % 8 == 3 ? Emblem::Anchor : Emblem::Fish, middle, 1.4f);
        b.Torus(Upright(middle), 0.48f, 0.09f, Rgb(0xe8b64c), 10, 3);
        Glowing(b, [&](MeshBuilder& glow) { glow.Disc(Upright(middle), 0.46f, Glass, 10); });
    });
}

void Brickwork(MeshBuilder& b, float length, float height) {
    Course(b, length, 0, height, Brick);
    Course(b, length, height, height + 0.14f, Stone, WallThickness);
    Generator chance;
    DressBays(b, length, 0.7f, [&](int i, float width) {
        Divide(height, 0.25f, [&](int row, float y, float) {
            // Only every other place can get a brick, as on a chessboard, so two never sit side by
            // side. The limit falls with the height to keep tall walls from filling up: 0.7 for a
            // height up to 1, but 0.28 for 2.5. Both faces draw from the same generator, so their
            // patterns are not copies.
            if ((i + row) % 2 == 0 && chance.Value() < 0.7f / std::max(height, 1.0f)) {
                Panel(b, {0, y, 0}, {width * 0.85f, 0.19f}, Brick.Shaded(chance.Value() < 0.5f ? 0.86f : 1.16f));
            }
        });
    });
}

void PiazzaLow(MeshBuilder& b, float length) {
    Brickwork(b, length, LowHeight - 0.15f);
    AtPosts(length, 4.4f, [&](float x) {
        Slab(b, {x, 0, 0}, {0.5f, LowHeight + 0.15f, 0.5f}, Stone);
        b.Sphere({{x, LowHeight + 0.3f, 0}}, 0.2f, Stone, 6);
    });
    // Divide is used directly because the boxes stand on top of the wall. DressBays would add one
    // for each face.
    Divide(length, 4.4f, [&](int i, float x, float) {
        FlowerBox(b, {x, LowHeight + 0.1f, 0}, 1.8f, PaletteOf(Theme::Piazza).primary, i % 2 * 4);
    });
}

void PiazzaHigh(MeshBuilder& b, float length) {
    constexpr float Height = 2.5f;
    Brickwork(b, length, Height);
    DressBays(b, length, 3, [&](int i, float) {
        // The smaller arch lies 0.01 in front of the stone one and leaves 0.2 of it as a frame at
        // each side.
        b.Polygon(Upright({0, 0, -0.01f}), ArchOutline({1.8f, 2.2f}), Stone);
        b.Polygon(Upright({0, 0, -0.02f}), ArchOutline({1.4f, 2}), i % 2 ? Rgb(0x2f8553) : Rgb(0xf3d9a4));
        if (i % 2 == 0) AddEmblem(b, Emblem::Pizza, {0, 1.2f, -0.02f}, 0.9f);
    });
    Divide(length, 3, [&](int i, float x, float width) {
        // The plants hang over the top near one end of each bay, away from the middle of the arch.
        Foliage(b, {x + width * 0.35f, Height, 0}, {0.9f, 0.45f, 0.42f}, Leaf, 6);
        Blooms(b, {x + width * 0.35f, Height + 0.42f, 0}, {1, 0.4f}, 4, i % 2 * 3);
    });
}

void Panelling(MeshBuilder& b, float length) {
    Course(b, length, 0, LowHeight - 0.1f, Sage);
    Course(b, length, LowHeight - 0.1f, LowHeight + 0.02f, Timber, WallThickness);
    DressBays(b, length, 1, [&](int, float width) {
        Panel(b, {0, 0.38f, 0}, {width - 0.25f, 0.45f}, Sage.Shaded(1.16f));
    });
}

void GardenLow(MeshBuilder& b, float length) {
    Panelling(b, length);
    Divide(length, 3.2f, [&](int i, float x, float width) {
        FlowerBox(b, {x, LowHeight + 0.14f, 0}, width / 2, Chalk, i);
    });
}

void CupShelves(MeshBuilder& b) {
    for (const float y : {1.45f, 2.15f}) {
        b.Box({{0, y, -0.1f}}, {1.7f, 0.08f, 0.25f}, Timber);
        Spread(4, -0.6f, 0.6f, [&](int i, float x) {
            // The shelf's height, cut to 1 or 2, shifts the colours by one, so cups above each
            // other differ: the first is White below and Sage above. Each cup starts inside its
            // shelf, which leaves no gap.
            Post(b, {x, y, -0.12f}, 0.12f, 0.32f, Pick(std::array{Rose, White, Sage}, i + static_cast<int>(y)), 5);
        });
    }
}

void GardenHigh(MeshBuilder& b, float length) {
    Panelling(b, length);
    // The wall starts at 0.85, inside the timber rail that ends at 0.87, so no seam shows between
    // them.
    Course(b, length, LowHeight, HighHeight - 0.2f, PaletteOf(Theme::Garden).wall);
    Course(b, length, HighHeight - 0.2f, HighHeight, Timber, WallThickness);
    // The posts use the same bay width as the decoration below, which keeps them between the
    // windows.
    AtPosts(length, 2.75f, [&](float x) { Slab(b, {x, 0, 0}, {0.24f, HighHeight + 0.1f, 0.44f}, DarkTimber); });
    DressBays(b, length, 2.75f, [&](int i, float) {
        if (i % 4 == 1) return CupShelves(b);
        if (i % 4 == 3) return Poster(b, {0, 1.9f, 0}, Timber, Chalk, i % 8 == 3 ? Emblem::Cup : Emblem::Donut);
        Window(b, {0, 2, 0}, {1.4f, 1.2f}, White);
        FlowerBox(b, {0, 1.15f, -0.12f}, 1.6f, Timber, i);
    });
}

void Hedge(MeshBuilder& b, float length) {
    Divide(length, 1.5f, [&](int i, float x, float width) {
        const float height = i % 2 ? 1.0f : 1.08f;
        // Each block is 0.3 longer than its bay, so neighbours run into each other. It also
        // reaches 0.2 into the ground, which hides its rounded lower edges. The alternating
        // height, depth and shade keep the blocks distinct.
        b.RoundedBox({{x, height / 2 - 0.1f, 0}}, {width + 0.3f, height + 0.2f, i % 2 ? 0.72f : 0.8f}, 0.22f,
                     Rgb(0x45a447).Shaded(i % 2 ? 0.93f : 1.03f));
        if (i % 3 == 1) Blooms(b, {x, height + 0.04f, 0}, {0.9f, 0.4f}, 3, i % 2 * 2);
    });
}

void PicketFence(MeshBuilder& b, float length) {
    for (const float y : {0.25f, 0.6f}) b.Box({{length / 2, y, 0}}, {length, 0.1f, 0.08f}, Chalk.Shaded(0.9f));
    // The pickets are deeper than the rails, so they stand out on both sides of the fence.
    Divide(length, 0.55f, [&](int, float x, float) { Slab(b, {x, 0, 0}, {0.24f, 0.92f, 0.13f}, Chalk); });
}

void RopeRail(MeshBuilder& b, float length) {
    AtPosts(length, 2.3f, [&](float x) {
        Post(b, {x, 0, 0}, 0.17f, 1.0f, White);
        Post(b, {x, 1, 0}, 0.2f, 0.14f, Azure);
    });
    // The ropes run between the same points at which AtPosts set the posts, so both calls need the
    // same bay width.
    Divide(length, 2.3f, [&](int, float x, float width) {
        b.Tube(Sagging({x - width / 2, 0.88f, 0}, {x + width / 2, 0.88f, 0}, 0.28f), 0.065f, Rope.Shaded(0.85f), 4);
    });
}

void BuoyLine(MeshBuilder& b, float length) {
    b.Plane({{length / 2, 0.02f, 0}}, {length, 0.07f}, White);
    Divide(length, 0.9f, [&](int i, float x, float) {
        b.Dome({{x, 0, 0}, Vec3(0), {1.3f, 1.2f, 1}}, 0.2f, i % 2 ? White : Rgb(0xff5a3c), 6);
    });
}

void Step(MeshBuilder& b, float length) { Course(b, length, 0, 0.25f, Stone, WallThickness); }

using Raise = void (*)(MeshBuilder&, float length);
/// Each kind in the order of the themes, or one for all of them.
const std::map<std::string_view, std::vector<Raise>> WallKinds{
    {"low", {DinerLow, SeasideLow, PiazzaLow, GardenLow}},
    {"high", {DinerHigh, SeasideHigh, PiazzaHigh, GardenHigh}},
    {"hedge", {Hedge}},
    {"fence", {PicketFence}},
    {"rope", {RopeRail}},
    {"buoys", {BuoyLine}},
    {"step", {Step}},
};

}  // namespace
}  // namespace content::scenery

namespace content {

bool IsWallKind(std::string_view kind) { return scenery::WallKinds.contains(kind); }

// The kind must be one that IsWallKind accepts, since at() throws for an unknown name.
Ref<Object> MakeWallModel(std::string_view kind, Theme theme, float length) {
    // Pick wraps, so a kind with a single builder uses it for every theme: theme 2 gives index 0
    // for a hedge, but the third builder for a low wall.
    const scenery::Raise raise = scenery::Pick(scenery::WallKinds.at(kind), static_cast<int>(theme));
    // The name holds everything the mesh depends on: theme, kind and length. The builder captures
    // locals by reference, so it must run before this function returns.
    return MeshObject(fmt::format("{}-{}-{}", Themed("Wall", theme), kind, length),
                      [&](MeshBuilder& b) { raise(b, length); });
}

}  // namespace content

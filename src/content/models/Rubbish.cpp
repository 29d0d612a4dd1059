/*
 * Builds the leftovers of guests and the litter of derelict rooms, each as a single shared mesh
 * without a shadow. Leftovers are looked up by food and look in a table that pairs a sculptor with
 * a colour, which gold replaces for a VIP; litter comes from a plain list of sculptors. Both entry
 * points wrap the look number before using it, so the tables are not overrun and repeated looks
 * share a mesh. The sculptors work around the origin instead of standing on y = 0.
 */
#include <array>

#include "content/models/Items.h"
#include "content/models/PropShapes.h"

// Hundreds of these are in view at once, so none has more than 45 triangles. They land any way up, so all are
// closed on every side.
namespace content {
namespace {
using namespace props;

// A ball of paper in 10 triangles: an uneven ring of five points, joined to one peak above and one
// below.
void Crumple(MeshBuilder& mesh, Vec3 at, float radius, Color color) {
    constexpr int Folds = 5;
    const auto fold = [&](int i) {
        constexpr std::array<float, Folds> Reach{1.1f, 0.8f, 1.05f, 0.9f, 1};
        // One table serves for both distance and height, read two places apart. Point 0 is 1.1 out
        // and 1.05 * 2 - 2 = 0.1 up, point 1 is 0.8 out and 0.2 down, all times `radius`. The
        // remainder lets point 5 close the ring on point 0.
        return at + Around(72.0f * i, Reach[i % Folds], Reach[(i + 2) % Folds] * 2 - 2) * radius;
    };
    for (int i = 0; i < Folds; ++i) {
        mesh.Triangle(fold(i + 1), fold(i), at + Vec3(0.2f, 0.85f, 0) * radius, color.Shaded(i % 2 ? 0.78f : 1));
        // The two ring points come in the opposite order from the line above, so that the lower
        // facets face down and the upper ones up.
        mesh.Triangle(fold(i), fold(i + 1), at - Vec3(0, 0.8f, 0.2f) * radius, color.Shaded(0.85f));
    }
}

// Each scrap has one part in `color`, which is gold at a VIP table.
using Scrap = void (*)(MeshBuilder& mesh, Color color);

void Wrapper(MeshBuilder& mesh, Color color) {
    Crumple(mesh, {-0.04f, 0, 0.02f}, 0.18f, color);
    Crumple(mesh, {0.1f, 0.04f, -0.06f}, 0.13f, White);
    Crumple(mesh, {0.02f, -0.04f, 0.11f}, 0.12f, DirtBrown);
}

void BittenBun(MeshBuilder& mesh, Color color) {
    // The last point, set in from the edge, is the bite; both halves of the bun share the outline.
    const std::vector<Vec2> bun{{-0.19f, -0.1f}, {-0.11f, 0.16f}, {0.11f, 0.16f}, {0.19f, -0.1f}, {0, -0.02f}};
    mesh.Extrude({{0, -0.11f, 0}}, bun, 0.07f, Crust).Extrude({{0, 0.03f, 0}}, bun, 0.09f, Crust);
    // Fills the gap between the halves exactly, from y = -0.04 to 0.03.
    mesh.Box({{0, -0.005f, 0.05f}}, {0.36f, 0.07f, 0.24f}, color);
}

void UsedCup(MeshBuilder& mesh, Color color) {
    mesh.Group({{}, {0, 0, 90}}, [&] {
        mesh.Cone({}, 0.09f, 0.14f, 0.34f, White, 6).Disc({{0, 0.175f, 0}}, 0.115f, Roast, 6);
        // The sleeve widens with the cup and keeps about 0.007 outside its wall; a straight one
        // would cut into it.
        Band(mesh, {{0, -0.11f, 0}}, {0.106f, 0.138f}, 0.22f, color, 6);
    });
}

void Mug(MeshBuilder& mesh, Color color) {
    mesh.Cone({}, 0.11f, 0.16f, 0.22f, color, 7).Disc({{0, 0.115f, 0}}, 0.125f, Roast, 7);
    // The handle starts at x = 0.115, inside the mug's wall, so no gap shows.
    mesh.Box({{0.18f, 0.01f, 0}}, {0.13f, 0.12f, 0.05f}, White);
}

void DirtyPlate(MeshBuilder& mesh, Color color) {
    mesh.Cone({}, 0.15f, 0.22f, 0.08f, color, 7).Disc({{0, 0.046f, 0}}, 0.15f, DirtBrown, 6);
    Crumple(mesh, {0.02f, 0.07f, 0}, 0.09f, Crust);
}

void Bones(MeshBuilder& mesh, Color color) {
    mesh.Cone({{-0.16f, 0, 0}, {0, 0, 90}}, 0.13f, 0, 0.17f, color, 4);
    mesh.Cone({{0.18f, 0, 0}, {0, 0, 90}}, 0.11f, 0, 0.13f, color, 4);
    Rod(mesh, {-0.1f, 0, 0}, {0.16f, 0, 0}, 0.03f, Cardboard);
    // The ribs get shorter towards the tail: 0.26 long at x = -0.01 and 0.17 at x = 0.08.
    for (const float x : {-0.01f, 0.08f}) mesh.Box({{x, 0, 0}}, {0.04f, 0.07f, 0.25f - x}, Cardboard);
}

void ShrimpTail(MeshBuilder& mesh, Color color) {
    mesh.Tube({{-0.17f, 0, -0.07f}, {-0.06f, 0, 0.08f}, {0.1f, 0, 0.04f}}, 0.09f, Rgb(0xff9468), 5);
    mesh.Extrude({{0, -0.04f, 0}}, {{0.06f, 0.08f}, {0.26f, -0.02f}, {0.1f, -0.17f}}, 0.08f, color);
}

void Slice(MeshBuilder& mesh, Color color) {
    mesh.Extrude({{0, -0.03f, 0}}, {{-0.17f, 0.12f}, {0.17f, 0.12f}, {0, -0.22f}}, 0.06f, Yellow);
    // The topping is 0.08 thick against the slice's 0.06, so it shows on both faces whichever way
    // up the slice lands.
    mesh.Box({{0, 0, 0.14f}}, {0.38f, 0.12f, 0.1f}, Crust).Cylinder({{0, 0, -0.01f}}, 0.065f, 0.08f, color, 6);
}

using Leftovers = std::array<std::pair<Scrap, Color>, LeftoverLookCount>;
/// Coloured to stand out from the tables that each food is served at.
constexpr std::array<Leftovers, 6> LeftoversOfFood{{
    {{{BittenBun, Roast}, {Wrapper, Green}, {UsedCup, Blue}}},
    {{{UsedCup, Orange}, {Mug, Teal}, {DirtyPlate, Pink}}},
    {{{Bones, DarkSteel}, {DirtyPlate, Orange}, {UsedCup, Red}}},
    {{{ShrimpTail, Red}, {DirtyPlate, Teal}, {Wrapper, Green}}},
    {{{Slice, Red}, {DirtyPlate, Green}, {UsedCup, Blue}}},
    {{{Mug, Teal}, {BittenBun, Pink}, {DirtyPlate, Blue}}},
}};

void SculptLeftover(MeshBuilder& mesh, FoodType food, bool vip, size_t look) {
    // Rows follow the numeric order of `FoodType` and columns are looks; `at` throws for a food
    // without a row.
    const auto& [scrap, color] = LeftoversOfFood.at(static_cast<size_t>(food)).at(look);
    scrap(mesh, vip ? VipGold : color);
}

void Can(MeshBuilder& mesh) {
    mesh.Cylinder({{}, {0, 0, 90}}, 0.13f, 0.4f, Steel, 6);
    // Turned by 90 degrees, a band grows towards -x, so this one starts at 0.16 and ends at -0.16.
    // The white ring lies 0.006 further out than the red label.
    Band(mesh, {{0.16f, 0, 0}, {0, 0, 90}}, Vec2(0.138f), 0.32f, Red, 6);
    Band(mesh, {{0.04f, 0, 0}, {0, 0, 90}}, Vec2(0.144f), 0.08f, White, 6);
}

void Bottle(MeshBuilder& mesh) {
    // The bottle is built upwards from its base and 0.54 long; starting at x = 0.26 it ends at
    // -0.28, which keeps it about centred.
    mesh.Group({{0.26f, 0, 0}, {0, 0, 90}}, [&] {
        mesh.Lathe({}, {{0, 0}, {0.11f, 0}, {0.11f, 0.28f}, {0.045f, 0.38f}, {0.04f, 0.54f}}, Rgb(0x2fa85a), 5);
        Band(mesh, {{0, 0.08f, 0}}, Vec2(0.117f), 0.14f, Cream, 5);
    });
}

void AppleCore(MeshBuilder& mesh) {
    for (const float end : BothSides) {
        // A scale of -1 along the axis mirrors the half, so one profile makes both ends, meeting
        // at the narrow waist.
        const Place half{{}, {0, 0, 90}, {1, end, 1}};
        Band(mesh, half, {0.06f, 0.15f}, 0.13f, Rgb(0xf2d58a), 5);
        mesh.Lathe(half, {{0.16f, 0.12f}, {0, 0.23f}}, Red, 5);
    }
    Rod(mesh, {0.2f, 0, 0}, {0.31f, 0.03f, 0}, 0.022f, Roast);
    mesh.Polygon({{0.26f, 0.04f, 0}}, {{0, 0}, {0.07f, 0.07f}, {0.03f, 0.17f}, {-0.03f, 0.08f}}, Green);
}

void BananaPeel(MeshBuilder& mesh) {
    for (int i = 0; i < 3; ++i) {
        // Three strips 120 degrees apart, tilted so that their tips droop about 0.1 below the
        // middle.
        mesh.Extrude({{0, 0.03f, 0}, {20, 120.0f * i, 0}}, {{0, -0.04f}, {0.085f, 0.1f}, {0, 0.3f}, {-0.085f, 0.1f}},
                     0.04f, Yellow);
    }
    Band(mesh, {{0, 0.05f, 0}}, {0.06f, 0}, 0.17f, DirtBrown, 4);
}

void TornBox(MeshBuilder& mesh) {
    // The dark sheet just above the closed top makes the box look open and saves modelling an
    // inside.
    mesh.Box({}, {0.34f, 0.22f, 0.3f}, Cardboard).Plane({{0, 0.115f, 0}}, {0.29f, 0.25f}, Roast);
    for (const float side : BothSides) {
        // The opposite turns raise the outer ends of both flaps, while their inner ends stay near
        // the box's top edge.
        mesh.Box({{side * 0.22f, 0.14f, 0}, {0, 0, side * 30}}, {0.14f, 0.015f, 0.3f}, Rgb(0xe3b478));
    }
}

void BinBag(MeshBuilder& mesh) {
    constexpr Color Plastic = Rgb(0x4a5568);
    mesh.Lathe({}, {{0, -0.16f}, {0.24f, -0.08f}, {0.19f, 0.1f}, {0.03f, 0.2f}}, Plastic, 6);
    // The tied mouth starts 0.02 below the bag's neck and flares from 0.03 to 0.1.
    Drum(mesh, {{0, 0.18f, 0}}, {0.03f, 0.1f}, 0.11f, Yellow, Plastic, 4);
}

void Newspaper(MeshBuilder& mesh) {
    // The two folds overlap by 0.005 in height, and the lower one is turned by 18 degrees so that
    // its corners stick out.
    mesh.Box({}, {0.46f, 0.07f, 0.34f}, Rgb(0xd3d8e0))
        .Box({{0, -0.05f, 0}, {0, 18, 0}}, {0.44f, 0.04f, 0.34f}, DarkSteel);
    mesh.Plane({{0, 0.04f, 0.11f}}, {0.38f, 0.06f}, Charcoal).Plane({{-0.11f, 0.04f, -0.04f}}, {0.16f, 0.17f}, Blue);
    for (int line = 0; line < 3; ++line) mesh.Plane({{0.1f, 0.04f, 0.03f - 0.07f * line}}, {0.18f, 0.03f}, DarkSteel);
}

void DrinkCup(MeshBuilder& mesh) {
    mesh.Cone({{}, {0, 0, 90}}, 0.09f, 0.14f, 0.32f, Blue, 6);
    // The lid's radius of 0.155 clears the cup's rim of 0.14, and it starts 0.01 before the rim to
    // leave no gap.
    Drum(mesh, {{-0.15f, 0, 0}, {0, 0, 90}}, Vec2(0.155f), 0.04f, White, White, 6);
    Rod(mesh, {-0.18f, 0, 0}, {-0.33f, 0.05f, 0}, 0.025f, Red);
}

// A look is an index into this list. It needs `LitterLookCount` entries: with fewer, the rest
// would be null pointers.
constexpr std::array<void (*)(MeshBuilder&), LitterLookCount> LitterLooks{Can,     Bottle, AppleCore, BananaPeel,
                                                                          TornBox, BinBag, Newspaper, DrinkCup};

}  // namespace

Ref<Object> MakeLeftoverModel(FoodType food, bool vip, int look) {
    // The cast to an unsigned type comes before the remainder, so a negative look also lands in
    // range; -1 gives 0.
    const size_t index = static_cast<size_t>(look) % LeftoverLookCount;
    // The key holds the wrapped index, so looks 0 and 3 share a mesh, and the "Vip" prefix keeps
    // the gold version apart from the plain one.
    return MeshObject(
        fmt::format("{}Leftover{}{}", vip ? "Vip" : "", ToString(food), index),
        [=](MeshBuilder& mesh) { SculptLeftover(mesh, food, vip, index); }, Shadow::None);
}

Ref<Object> MakeLitterModel(int look) {
    const size_t index = static_cast<size_t>(look) % LitterLookCount;
    return MeshObject(fmt::format("Litter{}", index), LitterLooks[index], Shadow::None);
}

}  // namespace content

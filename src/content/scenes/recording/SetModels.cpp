/*
 * Sculpts the models that only the recordings use, out of primitive shapes. Each Make function
 * wraps a sculpting function and hands it to MeshObject with a name and a kind of shadow. Chassis
 * and plough share one table of level colours, so their levels are bounded by its length. The
 * canister and the chassis are separate models whose measurements have to agree, because one sits
 * on the other.
 */
#include "content/scenes/recording/SetModels.h"

#include <array>

#include "content/models/Parts.h"
#include "engine/render/MeshBuilder.h"

namespace content::recording {
namespace {

constexpr Color Rubber = Rgb(0x39414d);
constexpr Color Steel = Rgb(0xc9d3dd);
constexpr Color Wool = Rgb(0xfff3d6);
// Indexed by level - 1 for a chassis and by level + 1 for a plough. The lookups use `at`, which
// throws for a level outside the table.
constexpr std::array LevelColors{Rgb(0x8793a3), Rgb(0x38a5f5), Rgb(0xa46bea), Rgb(0xf0503f), VipGold};
// Turns a cylinder or a capsule from upright to lying along x, as an axle or a grip does.
const Vec3 OnItsSide{0, 0, 90};

// Grows with the level: half the width goes from 0.5 at level 1 to 1.1 at level 5, and the wheel
// radius from 0.22 to 0.38.
void SculptChassis(MeshBuilder& mesh, int level) {
    const Color color = LevelColors.at(level - 1);
    const float growth = static_cast<float>(level - 1);
    const float half = 0.5f + 0.15f * growth;
    const float wheel = 0.22f + 0.04f * growth;
    mesh.RoundedBox({{0, 0.25f, 0}}, {2 * half, 0.24f, 2 * half}, 0.08f, color);
    // Fitted to MakeCanisterModel: the ring of 0.45 goes round its radius of 0.44 where drum meets
    // dome, and the cap sits at the dome's top, near 1.29.
    mesh.Torus({{0, 0.85f, 0}}, 0.45f, 0.06f, color).Cylinder({{0, 1.28f, 0}}, 0.14f, 0.14f, Rubber);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-0.6f, 0.6f}) {
            // The hub is as high as the wheel's radius, so the wheel touches the ground at every
            // level.
            const Place hub{{side * (half + 0.08f), wheel, end * half}, OnItsSide};
            mesh.Cylinder(hub, wheel, 0.18f, Rubber).Cylinder(hub, wheel / 2, 0.22f, Steel, 8);
        }
        // One tank a side for each level gained, so none at level 1. Each has the colour of the
        // level that brought it, and the newest matches the chassis.
        for (int tank = 1; tank < level; ++tank) {
            // Centres the row: at level 3 the two tanks stand at z -0.21 and 0.21.
            const float z = 0.42f * (static_cast<float>(tank) - static_cast<float>(level) / 2);
            mesh.Capsule({{side * (half - 0.12f), 0.75f, z}}, 0.19f, 0.9f + 0.08f * growth, LevelColors.at(tank));
        }
    }
}

void SculptCarpet(MeshBuilder& mesh, const Palette& palette, Vec2 size) {
    float height = 0;
    // Every call lifts the next plane by 0.0004, so that no two overlapping planes share a height
    // and flicker. Calls must therefore run from the bottom layer to the top.
    const auto layer = [&](float x, float z, float yaw) { return Place{{x, height += 0.0004f, z}, {0, yaw, 0}}; };
    mesh.Plane(layer(0, 0, 0), size, palette.primary.Shaded(0.75f));
    // Chained calls evaluate from left to right, so the wool gets the lower height. Each
    // subtraction is split between two sides: 0.5 leaves a border 0.25 wide.
    mesh.Plane(layer(0, 0, 0), size - 0.5f, Wool).Plane(layer(0, 0, 0), size - 1.0f, palette.secondary);
    mesh.Plane(layer(0, 0, 0), size - 1.6f, palette.primary);

    const auto medallion = [&](float x, float z, float width) {
        // Four squares turned by 45 degrees, each 0.7 times the one below: 1.1, 0.77, 0.54, 0.38.
        for (const Color color : {Wool, palette.secondary, palette.primary.Shaded(0.75f), Wool}) {
            mesh.Plane(layer(x, z, 45), Vec2(width), color);
            width *= 0.7f;
        }
    };
    medallion(0, 0, size.x * 0.45f);
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f}) medallion(side * (size.x / 2 - 1.9f), end * (size.y / 2 - 1.9f), 1.1f);
        // The fringe starts at the edge and sticks out by 0.3, so the model is 0.6 longer than
        // `size`. Threads do not overlap, so they can share a height.
        for (float x = 0.2f - size.x / 2; x < size.x / 2; x += 0.3f) {
            mesh.Plane({{x, height, end * (size.y / 2 + 0.15f)}}, {0.12f, 0.3f}, Wool);
        }
    }
}

}  // namespace

Ref<Object> MakeCanisterModel() {
    const auto sculpt = [](MeshBuilder& mesh) {
        mesh.Cylinder({{0, 0.6f, 0}}, 0.44f, 0.5f, White, 12).Dome({{0, 0.85f, 0}}, 0.44f, White, 12);
    };
    return MeshObject("Canister", sculpt, Shadow::None);
}

Ref<Object> MakeChassisModel(int level) {
    const auto sculpt = [level](MeshBuilder& mesh) { SculptChassis(mesh, level); };
    return MeshObject(fmt::format("Chassis{}", level), sculpt, Shadow::Blob);
}

Ref<Object> MakeTrashBagModel() {
    const auto sculpt = [](MeshBuilder& mesh) {
        constexpr Color Plastic = Rgb(0x3f8f5b);
        // Flattened to 0.9, the sphere reaches from just under the ground to 0.85, where the
        // golden ring closes it.
        mesh.Sphere({.at = {0, 0.42f, 0}, .scale = {1, 0.9f, 1}}, 0.48f, Plastic);
        mesh.Cone({{0, 0.98f, 0}}, 0.07f, 0.24f, 0.3f, Plastic.Shaded(1.2f), 6);
        mesh.Torus({{0, 0.86f, 0}}, 0.11f, 0.05f, VipGold, 8, 4);
    };
    return MeshObject("TrashBag", sculpt, Shadow::Blob);
}

Ref<Object> MakePloughModel(int level, float width) {
    const auto sculpt = [=](MeshBuilder& mesh) {
        // Level 1 takes the third colour, so the table serves levels 1 to 3.
        const Color color = LevelColors.at(level + 1);
        const auto blade = [&](const Place& place, float length) {
            mesh.Group(place, [&] {
                mesh.RoundedBox({{0, 0.35f, 0}}, {length, 0.6f, 0.16f}, 0.06f, color);
                mesh.Box({{0, 0.68f, 0}}, {length, 0.08f, 0.22f}, Wool)
                    .Box({{0, 0.05f, 0}}, {length, 0.1f, 0.26f}, Rubber);
            });
        };
        // The width must exceed 1. At width 3 the middle blade ends at x 1, and the slanted one
        // begins near 0.93, so the two leave no gap.
        blade({}, width - 1);
        for (const float side : {-1.0f, 1.0f}) blade({{side * (width / 2 - 0.25f), 0, 0.3f}, {0, side * -45, 0}}, 0.9f);
    };
    return MeshObject(fmt::format("Plough{}", level), sculpt, Shadow::None);
}

Ref<Object> MakeCarpetModel(Theme theme, Vec2 size) {
    const auto sculpt = [=](MeshBuilder& mesh) { SculptCarpet(mesh, PaletteOf(theme), size); };
    return MeshObject(Themed(fmt::format("Carpet{}x{}", size.x, size.y), theme), sculpt, Shadow::None);
}

Ref<Object> MakeCarpetMachineModel(const std::string& name, Color color) {
    const auto sculpt = [color](MeshBuilder& mesh) {
        // The head lies 1 ahead of the origin and the grip right above the origin, where whoever
        // pushes it stands.
        mesh.Cylinder({{0, 0.08f, 1}}, 0.85f, 0.14f, Wool, 14).Torus({{0, 0.2f, 1}}, 0.72f, 0.1f, Rubber, 14);
        mesh.Dome({.at = {0, 0.2f, 1}, .scale = {1, 0.6f, 1}}, 0.7f, color, 14);
        mesh.Capsule({{0, 0.75f, 1}}, 0.24f, 0.6f, Wool);
        mesh.Tube({{0, 0.45f, 0.7f}, {0, 0.9f, 0}}, 0.06f, Steel)
            .Capsule({{0, 0.9f, 0}, OnItsSide}, 0.07f, 0.8f, Rubber);
    };
    return MeshObject(name, sculpt, Shadow::Blob);
}

}  // namespace content::recording

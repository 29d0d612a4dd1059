/*
 * Builds the models of a vacuum cleaner, a cleaning robot with its dock, and a sponge. The
 * sculpting functions add coloured shapes to a mesh builder, and the `Make` functions wrap them
 * into named objects with a choice of shadow. The robot alone is put together from several parts.
 * Flat details float a few thousandths in front of the surface behind them, since coinciding faces
 * would flicker.
 */
#include "content/models/Machines.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

void SculptVacuumHandle(MeshBuilder& mesh) {
    // The origin lies in the grip, and the rest hangs below it, unlike the body, which stands on y
    // = 0.
    mesh.Tube({{0, 0, -0.06f}, {0, 0, 0.14f}, {0, -0.12f, 0.3f}}, 0.075f, Orange);
    // Starts inside the bent end of the grip, so the joint shows no gap.
    mesh.Tube({{0, -0.1f, 0.28f}, {0, -0.7f, 0.92f}}, 0.05f, Steel);
    mesh.Extrude({{0, -0.8f, 1}},
                 {{-0.12f, -0.22f}, {0.12f, -0.22f}, {0.48f, 0}, {0.48f, 0.14f}, {-0.48f, 0.14f}, {-0.48f, 0}}, 0.14f,
                 Orange);
    Crate(mesh, {0, -0.84f, 1.14f}, {1, 0.13f, 0.1f}, Charcoal);
    // The head's top is at -0.8 + 0.14 = -0.66, and the stripe lies 0.006 above it.
    mesh.Plane({{0, -0.654f, 1.06f}}, {0.7f, 0.06f}, White);
}

void SculptVacuumBody(MeshBuilder& mesh) {
    mesh.Lathe({}, {{0.28f, 0.08f}, {0.35f, 0.16f}, {0.35f, 0.52f}}, Orange, 12);
    Drum(mesh, {{0, 0.5f, 0}}, Vec2(0.38f), 0.07f, White, White, 12);
    mesh.Dome({{0, 0.57f, 0}, {}, {1, 0.6f, 1}}, 0.32f, Teal, 12);
    mesh.Tube({{-0.15f, 0.7f, 0}, {-0.11f, 0.86f, 0}, {0.11f, 0.86f, 0}, {0.15f, 0.7f, 0}}, 0.035f, Charcoal, 4);
    mesh.Cylinder({{0, 0.36f, 0.37f}, Upright}, 0.11f, 0.14f, Charcoal, 8);
    // The centres are as high as the radius, 0.18, so the wheels touch the floor.
    for (const float side : BothSides) Wheel(mesh, {side * 0.36f, 0.18f, -0.08f}, 0.18f, 0.1f, White);
}

void SculptCleanBot(MeshBuilder& mesh) {
    mesh.Lathe({}, {{0.58f, 0.06f}, {0.65f, 0.12f}, {0.65f, 0.22f}, {0.58f, 0.26f}}, Charcoal, 14);
    // Starts at the height where the dark ring is still 0.65 wide, 0.04 more than this shell, so
    // the ring stands out as a bumper.
    mesh.Lathe({}, {{0.61f, 0.22f}, {0.6f, 0.42f}, {0.5f, 0.54f}, {0, 0.56f}}, Teal, 14);
    mesh.Dome({{0, 0.54f, 0}, {}, {1, 0.85f, 1}}, 0.43f, White, 12);
    // Face and eyes share one tilt. Inside the group the face ends at -0.08 + 0.14 = 0.06, and the
    // eyes sit at 0.066.
    mesh.Group({{0, 0.7f, 0.33f}, {58, 0, 0}}, [&] {
        Slab(mesh, {{0, -0.08f, 0}}, {0.52f, 0.14f, 0.26f}, 0.07f, Charcoal);
        for (const float side : BothSides) mesh.Disc({{side * 0.12f, 0.066f, 0}}, 0.07f, Rgb(0x7ff0ff), 8);
    });
    mesh.Tube({{-0.3f, 0.45f, -0.42f}, {-0.3f, 0.88f, -0.65f}, {0.3f, 0.88f, -0.65f}, {0.3f, 0.45f, -0.42f}}, 0.05f,
              Orange, 5);
}

void SculptBrush(MeshBuilder& mesh) {
    mesh.Extrude({}, StarOutline(6, 0.3f, 0.14f), 0.05f, Yellow);
    Drum(mesh, {}, Vec2(0.1f), 0.09f, Orange, Orange, 6);
}

void SculptDock(MeshBuilder& mesh) {
    Slab(mesh, {}, {2, 0.04f, 2}, 0.22f, Teal);
    // The dock's layers rise in steps of 0.006: slab at 0.04, this at 0.046, bolt at 0.052.
    mesh.Polygon({{0, 0.046f, 0}}, ChamferedOutline({1.76f, 1.76f}, 0.16f), Rgb(0x4a5568));
    const std::vector<Vec2> bolt{{0.15f, 0.5f},   {-0.3f, -0.08f}, {-0.03f, -0.08f},
                                 {-0.15f, -0.5f}, {0.3f, 0.1f},    {0.03f, 0.1f}};
    mesh.Polygon({{0, 0.052f, -0.1f}, {}, Vec3(1.2f)}, bolt, Yellow);
    mesh.RoundedBox({{0, 0.5f, 0.86f}}, {0.95f, 1, 0.28f}, 0.08f, White);
    // The post's front is at 0.86 - 0.14 = 0.72; the panel and then the stripes step towards -z
    // from there.
    Panel(mesh, {0, 0.68f, 0.714f}, {0.7f, 0.36f}, Charcoal);
    Stripes(mesh, {{0, 0.68f, 0.708f}, Upright}, {0.58f, 0.24f}, 5, MoneyGreen, Charcoal);
    Crate(mesh, {0, 1, 0.86f}, {0.7f, 0.04f, 0.16f}, Teal);
}

void SculptSponge(MeshBuilder& mesh) {
    mesh.RoundedBox({{0, 0.08f, 0}}, {0.5f, 0.16f, 0.32f}, 0.05f, Yellow);
    // Sinks 0.02 into the sponge, whose top is at 0.16.
    Cushion(mesh, {{0, 0.14f, 0}}, {0.5f, 0.08f, 0.32f}, Green);
    mesh.Dome({{0.14f, 0.21f, 0.04f}}, 0.08f, White, 6).Dome({{0.03f, 0.21f, 0.08f}}, 0.05f, White, 6);
}

}  // namespace

Ref<Object> MakeVacuumHandleModel() { return MeshObject("VacuumHandle", SculptVacuumHandle, Shadow::None); }
Ref<Object> MakeVacuumBodyModel() { return MeshObject("VacuumBody", SculptVacuumBody, Shadow::Blob); }

Ref<Object> MakeCleanBotModel() {
    const Ref<Object> bot = MeshObject("CleanBot", SculptCleanBot, Shadow::Blob);
    AddPart(bot, "Brush0", {-0.45f, 0.05f, 0.48f}, "CleanBotBrush", SculptBrush);
    AddPart(bot, "Brush1", {0.45f, 0.05f, 0.48f}, "CleanBotBrush", SculptBrush);
    // The robot's dome ends near 0.54 + 0.43 * 0.85 = 0.91, so the lower part of the lamp is sunk
    // into it.
    AddPart(bot, "Light", {0, 0.95f, 0}, "CleanBotLight", [](MeshBuilder& mesh) { mesh.Sphere({}, 0.14f, Orange, 8); });
    return bot;
}

Ref<Object> MakeCleanBotDockModel() { return MeshObject("CleanBotDock", SculptDock); }
Ref<Object> MakeSpongeModel() { return MeshObject("Sponge", SculptSponge, Shadow::None); }

}  // namespace content

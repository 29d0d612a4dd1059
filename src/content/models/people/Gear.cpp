/*
 * Makes the skateboard, the foam and the guide arrow as mesh objects that cast no shadow, each
 * shaped by a function that fills a MeshBuilder.
 */
#include "content/models/People.h"
#include "content/models/people/Shapes.h"

// What lies around the player's feet.
namespace content {

using namespace people;

Ref<Object> MakeSkateboardModel() {
    return MeshObject(
        "SkateboardModel",
        [](MeshBuilder& mesh) {
            constexpr float Thickness = 0.06f, WheelRadius = 0.09f;
            constexpr Color Deck = Rgb(0x9a4df0), Trim = Rgb(0xffd02e);
            const Vec3 underside = AxisY * (SkateboardHeight - Thickness);
            // The box is placed by its centre, so half the thickness is added to bring its top to
            // SkateboardHeight. The trim lies 0.005 higher to stay clear of that surface.
            mesh.Box({underside + AxisY * Thickness / 2.0f}, {0.62f, Thickness, 1.1f}, Deck);
            mesh.Plane({AxisY * (SkateboardHeight + 0.005f)}, {0.16f, 1.1f}, Trim);
            // Each pass draws one end, turned by 0 or 180 degrees, and BothSides mirrors the
            // wheel, so one wheel becomes four. Its centre is one radius up, which rests it on y =
            // 0.
            for (const float end : {0.0f, 180.0f}) {
                mesh.Group({.euler = {0, end, 0}}, [&] {
                    mesh.Extrude(
                        {underside + AxisZ * 0.55f, {-18, 0, 0}},
                        {{-0.31f, 0}, {-0.26f, 0.18f}, {-0.11f, 0.3f}, {0.11f, 0.3f}, {0.26f, 0.18f}, {0.31f, 0}},
                        Thickness, Rgb(0xff5fa8));
                    BothSides(mesh, [&] {
                        mesh.Cylinder({{0.3f, WheelRadius, 0.42f}, {0, 0, 90}}, WheelRadius, 0.13f, Trim, 7);
                    });
                });
            }
        },
        Shadow::None);
}

Ref<Object> MakeFoamModel() {
    return MeshObject(
        "FoamModel",
        [](MeshBuilder& mesh) {
            mesh.Torus({{0, 0.04f, 0}, {}, {1, 0.5f, 1}}, 0.62f, 0.09f, White, 14, 4);
            mesh.Lathe({{0, 0.05f, 0}}, {{0.94f, 0}, {0.88f, 0}}, Rgb(0xe2f7ff), 16);
            for (float yaw = 0; yaw < 360; yaw += 72)
                mesh.Dome({OnBall(yaw, 0, 0.68f) + AxisY * 0.04f}, 0.13f, White, 5);
        },
        Shadow::None);
}

Ref<Object> MakeGuideArrowModel() {
    const Ref<Object> arrow = MeshObject(
        "GuideArrowModel",
        [](MeshBuilder& mesh) {
            const auto outline = [](float rim) -> std::vector<Vec2> {
                // Tip and barbs move further than the rim so that the border stays even along the
                // slanted edges. A rim of 0.07 takes the barb from 0.46 to 0.614 and the tip from
                // 2.15 to 2.262, about 0.07 measured across the edge.
                const float shaft = 0.17f + rim, barb = 0.46f + rim * 2.2f, tail = 1.1f - rim, neck = 1.6f - rim;
                return {{-shaft, tail}, {-shaft, neck}, {-barb, neck}, {0, 2.15f + rim * 1.6f},
                        {barb, neck},   {shaft, neck},  {shaft, tail}};
            };
            mesh.Polygon({AxisY * 0.12f}, outline(0.07f), White);
            mesh.Polygon({AxisY * 0.14f}, outline(0), Rgb(0xff9a1f));
        },
        Shadow::None);
    arrow->Get<MeshRenderer>()->material.lit = false;
    return arrow;
}

}  // namespace content

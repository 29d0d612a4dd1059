/*
 * Makes the clothes and gear that go on a person's trunk. Each function packs its colours into a
 * `Sculpt`, and the shape is drawn only when that is run on a `MeshBuilder`. Cloth goes through
 * `Wrap` as a band between two heights and two yaws in degrees, with 0 in front and 180 behind; a
 * higher layer lies further out. Small flat pieces are placed by `OnTrunk`, and bulky ones at
 * fixed spots around the body.
 */
#include "content/models/people/Rig.h"
#include "content/models/people/Shapes.h"
#include "content/models/people/Wardrobe.h"

namespace content::people {
namespace {

const Vec2 AllRound{-180, 180};

Sculpt Cloth(Vec2 heights, Vec2 yaws, Color color, int layer = 1) {
    return [=](MeshBuilder& mesh) { Wrap(mesh, heights, yaws, color, layer); };
}

void RibbonBow(MeshBuilder& mesh, const Place& place, float size, Color color) {
    mesh.Group(place, [&] {
        // Each half starts 0.03 past the middle, so that the two overlap and leave no gap at the
        // knot.
        BothSides(mesh, [&] { mesh.Polygon({}, {{-0.03f, 0}, {size, -size * 0.6f}, {size, size * 0.6f}}, color); });
    });
}

}  // namespace

Sculpt Apron(Color cloth, Color pocket) {
    return [=](MeshBuilder& mesh) {
        Wrap(mesh, {-0.14f, 0.2f}, {-70, 70}, cloth);
        Wrap(mesh, {0.2f, 0.46f}, {-35, 35}, cloth);
        // Closes the apron behind: from 70 by way of 180 to 290, which is -70, the skirt's other
        // edge.
        Wrap(mesh, {0.13f, 0.2f}, {70, 290}, cloth);
        Wrap(mesh, {0.1f, 0.24f}, {-22, 22}, pocket, 2);
        RibbonBow(mesh, OnTrunk(180, 0.17f), 0.15f, cloth);
    };
}

Sculpt Bib(Color color) { return Cloth({0.1f, 0.55f}, {-24, 24}, color); }

Sculpt Dungarees(Color color) {
    return [=](MeshBuilder& mesh) {
        // The front, then the same at the back. Straps span -42 to -22 and 22 to 42, flush with
        // the panel's edges.
        for (const float side : {0.0f, 180.0f}) {
            Wrap(mesh, {0.1f, 0.33f}, Vec2(-42, 42) + side, color);
            for (const float strap : {-42.0f, 22.0f}) Wrap(mesh, {0.33f, 0.56f}, Vec2(0, 20) + strap + side, color);
        }
    };
}

Sculpt Stripes(Color color) {
    return [=](MeshBuilder& mesh) {
        for (const float height : {0.16f, 0.32f}) Wrap(mesh, {height, height + 0.08f}, AllRound, color);
    };
}

Sculpt Belt(Color color) {
    return [=](MeshBuilder& mesh) {
        // Layer 2, to lie over cloth on layer 1, such as a bib.
        Wrap(mesh, {0.1f, 0.19f}, AllRound, color, 2);
        mesh.Plane(OnTrunk(0, 0.145f), {0.13f, 0.11f}, VipGold);
    };
}

Sculpt Tie(Color color) {
    return [=](MeshBuilder& mesh) {
        mesh.Polygon(OnTrunk(0, 0.32f),
                     {{-0.03f, -0.17f}, {0.03f, -0.17f}, {0.065f, 0.1f}, {0, 0.18f}, {-0.065f, 0.1f}}, color);
    };
}

Sculpt BowTie(Color color) {
    return [=](MeshBuilder& mesh) { RibbonBow(mesh, OnTrunk(0, 0.41f), 0.13f, color); };
}

Sculpt Scarf(Color color) {
    return [=](MeshBuilder& mesh) {
        // Above bibs and belts, but below a cape on layer 5.
        Wrap(mesh, {0.42f, 0.56f}, AllRound, color, 3);
        mesh.Polygon(OnTrunk(0, 0.4f), {{-0.17f, -0.04f}, {0.17f, -0.04f}, {0, 0.18f}}, color);
    };
}

Sculpt Buttons(Color color) {
    return [=](MeshBuilder& mesh) {
        for (const float height : {0.2f, 0.33f})
            BothSides(mesh, [&] { mesh.Disc(OnTrunk(20, height), 0.04f, color, 5); });
    };
}

Sculpt Badge(Color color) {
    return [=](MeshBuilder& mesh) { mesh.Disc(OnTrunk(0, 0.28f), 0.11f, color, 6); };
}

Sculpt Belly(Color color) { return Cloth({0, 0.42f}, {-45, 45}, color); }

Sculpt Cape(Color color) { return Cloth({-0.2f, 0.55f}, {95, 265}, color, 5); }

Sculpt Backpack(Color color, Color flap) {
    return [=](MeshBuilder& mesh) {
        mesh.RoundedBox({{0, 0.24f, -0.36f}}, {0.46f, 0.46f, 0.3f}, 0.07f, color);
        // The pack ends at -0.36 - 0.15 = -0.51, so the flap lies 0.005 outside it.
        mesh.Plane({{0, 0.22f, -0.515f}, {-90, 0, 0}}, {0.28f, 0.16f}, flap);
    };
}

Sculpt DeliveryBox(Color color) {
    return [=](MeshBuilder& mesh) {
        mesh.Group({{0, 0.27f, -0.58f}}, [&] {
            mesh.RoundedBox({}, {0.74f, 0.62f, 0.62f}, 0.05f, color);
            // Larger than the box by 0.02 in x and z, so it stands out by 0.01 on each side.
            mesh.Box({{0, 0.14f, 0}}, {0.76f, 0.09f, 0.64f}, Snow);
            mesh.Disc({{0, 0.315f, -0.08f}}, 0.16f, Snow, 8);
        });
    };
}

Sculpt Briefcase(Color leather) {
    return [=](MeshBuilder& mesh) {
        mesh.Group({{0.42f, -0.12f, 0}}, [&] {
            mesh.RoundedBox({}, {0.14f, 0.36f, 0.52f}, 0.03f, leather);
            for (const float z : {-0.15f, 0.15f}) mesh.Box({{0, 0.14f, z}}, {0.15f, 0.1f, 0.07f}, VipGold);
        });
    };
}

Sculpt Sword() {
    return [](MeshBuilder& mesh) {
        mesh.Group({{0, 0.28f, -0.32f}, {0, 0, 52}}, [&] {
            mesh.Box({}, {0.09f, 0.9f, 0.06f}, Rgb(0xdde4ee));
            // The blade is centred on the group and 0.9 long, so it ends here, at 0.45.
            mesh.Box({{0, 0.45f, 0}}, {0.22f, 0.05f, 0.14f}, VipGold);
            mesh.Box({{0, 0.58f, 0}}, {0.08f, 0.24f, 0.08f}, Rgb(0xd8343a));
        });
    };
}

Sculpt DinoTail(Color hide, Color spines) {
    return [=](MeshBuilder& mesh) {
        // Eight degrees past level, so that the tail droops towards its tip.
        Spike(mesh, {{0, 0.06f, -0.15f}, {-98, 0, 0}}, 0.23f, 0.75f, hide, 6);
        Spike(mesh, {{0, 0.16f, -0.38f}}, 0.1f, 0.2f, spines);
        Spike(mesh, {{0, 0.07f, -0.6f}}, 0.08f, 0.16f, spines);
    };
}

}  // namespace content::people

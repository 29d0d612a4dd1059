/*
 * Sculpts hair, hats, face wear and whole heads around a head centred on the origin with a radius
 * of about 1. Each public function only captures its colours and settings by value and returns a
 * Sculpt, and the geometry is made when that is called with a MeshBuilder. Hair, the hood and the
 * helmet go through Cover, which stretches a sheet from the crown down to a given edge. Most hats
 * are written upright around their own origin and pass through Hat, which sets them on the head.
 * Paired parts are written for one side and mirrored by BothSides.
 */
#include <array>
#include <cstdlib>

#include "content/models/people/Shapes.h"
#include "content/models/people/Wardrobe.h"

namespace content::people {
namespace {

/// A covering for the head. Its edge is given as latitudes, at every 30° from the brow round to the nape.
struct Shell {
    // Index 0 is the brow and index 6 the nape. One value serves both sides of the head, so only
    // `sweep` can make the edge uneven.
    std::array<float, 7> edge;
    float radius = 1.13f;
    /// Lowers the edge over one eye and raises it over the other.
    float sweep = 0;
    /// How far the lower edge hangs straight down instead of following the head, from 0 to 1.
    float hang = 0;
};

// The table is indexed by the enumerator's value, so its rows must keep the order of Hairline. A
// value past the last row makes at() throw.
const Shell& ShellOf(Hairline line) {
    static const std::array<Shell, 5> Shells{{
        {{30, 40, 28, -8, -28, -42, -46}},
        {{34, 33, 20, -14, -32, -44, -48}, 1.15f, 11},
        {{27, 26, -2, -42, -46, -46, -46}, 1.17f, 0, 0.7f},
        {{46, 27, -6, -50, -66, -72, -72}, 1.17f, 0, 1},
        {{36, 34, 16, -18, -30, -36, -38}, 1.32f},
    }};
    return Shells.at(static_cast<size_t>(line));
}

/// `rings` are shares of the way from the crown to the edge.
void Cover(MeshBuilder& mesh, const Shell& shell, Color color,
           std::initializer_list<float> rings = {0, 0.3f, 0.62f, 0.92f}) {
    // Thirteen columns run from -180 to 180 degrees in steps of 30. The first and last meet at the
    // nape, which closes the sheet at the back.
    constexpr int Half = 6;
    std::vector<std::vector<Vec3>> rows;
    const auto addRow = [&](float share, float radius) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (int column = -Half; column <= Half; ++column) {
            const float yaw = 30.0f * static_cast<float>(column);
            // The sweep touches only the columns at 30 degrees to either side of the brow. An edge
            // of 33 with a sweep of 11 becomes 22 at yaw -30 and 44 at yaw 30.
            const float edge =
                shell.edge[std::abs(column)] + (std::abs(column) == 1 ? shell.sweep * static_cast<float>(column) : 0);
            // A share of 0 is the crown at 90 degrees and 1 is the edge. For an edge of 30, a
            // share of 0.62 gives 90 - 0.62 * 60 = 52.8.
            const float latitude = Lerp(90.0f, edge, share);
            Vec3 point = OnBall(yaw, latitude, radius);
            // Below the equator the ball curves back in towards the neck. The blend keeps the
            // point's height but pulls it towards an upright wall at 0.95 of the radius, which it
            // reaches when `hang` is 1.
            if (latitude < 0) point = Lerp(point, OnBall(yaw, 0, radius * 0.95f) + AxisY * point.y, shell.hang);
            row.push_back(point);
        }
    };
    for (const float share : rings) addRow(share, shell.radius);
    // The last row tucks the edge in.
    addRow(1, 0.93f);
    Sheet(mesh, rows, Vec3(0), color);
}

/// Hats sit on the back of the head, which keeps their brims off the face.
Sculpt Hat(Sculpt sculpt, float tilt = 16) {
    // The hat's origin goes 0.46 from the head's centre, towards the back, and the hat leans by
    // the same tilt. With the default of 16 that direction is latitude 74, and a skullcap of
    // height 0.78 ends 1.24 from the centre.
    return [=](MeshBuilder& mesh) {
        mesh.Group({OnBall(180, 90 - tilt, 0.46f), {-tilt, 0, 0}}, [&] { sculpt(mesh); });
    };
}

// This is an open tube without caps, so the parts next to it have to begin at its radius and
// height or a gap shows.
void Band(MeshBuilder& mesh, float radius, float from, float to, Color color, int sides = 10) {
    mesh.Lathe({}, {{radius, from}, {radius, to}}, color, sides);
}

void Skullcap(MeshBuilder& mesh, float height, Color color) {
    // The middle points scale with the height while the widths stay fixed, so a taller cap still
    // fits the same head.
    mesh.Lathe({}, {{1.08f, -0.05f}, {0.97f, height * 0.5f}, {0.6f, height * 0.88f}, {0, height}}, color, 10);
}

void Brim(MeshBuilder& mesh, float radius, float rise, Color color) {
    // The profile runs out along the underside to the rim and back along the top to radius 0.8. A
    // positive `rise` curls the rim up, and a negative one lets it droop.
    mesh.Lathe({}, {{0, -0.05f}, {radius, rise}, {0.8f, 0.12f}}, color, 10);
}

void Knot(MeshBuilder& mesh, const Place& place, Color color) {
    mesh.Group(place, [&] {
        // One four-sided spindle, laid almost flat, is mirrored into the two loops of a bow.
        BothSides(mesh, [&] {
            mesh.Lathe({.euler = {0, 0, -80}}, {{0, -0.08f}, {0.27f, 0.42f}, {0, 0.52f}}, color, 4);
        });
    });
}

}  // namespace

Sculpt Hair(Hairline line, Color color) {
    return [=](MeshBuilder& mesh) { Cover(mesh, ShellOf(line), color); };
}

Sculpt HairUnderHat(Hairline line, Color color) {
    return [=](MeshBuilder& mesh) {
        // This is a copy, so changing the radius leaves the shared table alone. At 1.09 the hair
        // lies closer than any hairline in that table, which keeps it from bulging out of the hat.
        Shell shell = ShellOf(line);
        shell.radius = 1.09f;
        // The rings start at 0.55, so no hair is built over the crown, where the hat sits.
        Cover(mesh, shell, color, {0.55f, 0.88f});
    };
}

Sculpt Tufts(Color color) {
    return [=](MeshBuilder& mesh) {
        // The path leads from one temple round the nape to the other. Its two ends lie at 0.9,
        // inside the head, which hides where the tube is cut off.
        mesh.Tube({OnBall(-68, 16, 0.9f), OnBall(-95, 10), OnBall(-150, 0), OnBall(150, 0), OnBall(95, 10),
                   OnBall(68, 16, 0.9f)},
                  0.3f, color, 5);
        BothSides(mesh, [&] { Spot(mesh, 24, 23, {0.2f, 0.07f}, color, 2); });
    };
}

Sculpt Quiff(Color color) {
    return [=](MeshBuilder& mesh) {
        // Each pair is a yaw and a latitude. The spikes start at 0.98, just under the surface, so
        // that their bases don't float.
        for (const Vec2& at : {Vec2(0, 52), Vec2(-50, 62), Vec2(50, 62), Vec2(0, 88), Vec2(180, 58)}) {
            Spike(mesh, Upon(at.x, at.y, 0.98f), 0.36f, 0.55f, color);
        }
    };
}

Sculpt Bun(Color color) {
    // The centre is 1.3 out and the radius 0.47, so the bun reaches in to 0.83 and is firmly sunk
    // into the hair.
    return [=](MeshBuilder& mesh) { Egg(mesh, OnBall(180, 72, 1.3f), Vec3(0.47f), color, 8); };
}

Sculpt Pigtails(Color color, Color ribbon) {
    return [=](MeshBuilder& mesh) {
        BothSides(mesh, [&] {
            Egg(mesh, {1.38f, 0.02f, -0.25f}, {0.36f, 0.58f, 0.36f}, color, 6, {0, 0, 22});
            Egg(mesh, {1.1f, 0.48f, -0.2f}, Vec3(0.26f), ribbon, 4);
        });
    };
}

Sculpt Ponytail(Color color) {
    return [=](MeshBuilder& mesh) { Egg(mesh, {0, 0.05f, -1.35f}, {0.4f, 0.72f, 0.4f}, color, 6, {18, 0, 0}); };
}

Sculpt Moustache(Color color) {
    return [=](MeshBuilder& mesh) {
        // The half sits about 0.2 from the middle but is 0.3 wide to each side, so it overlaps its
        // mirror image and leaves no gap under the nose.
        BothSides(mesh, [&] { Egg(mesh, OnBall(12, -13), {0.3f, 0.14f, 0.16f}, color, 4, {0, 12, -10}); });
    };
}

Sculpt Beard(Color color) {
    return [=](MeshBuilder& mesh) { Egg(mesh, {0, -0.72f, 0.3f}, {0.9f, 0.5f, 0.68f}, color, 8); };
}

Sculpt Cap(Color crown, Color peak, float yaw) {
    return Hat([=](MeshBuilder& mesh) {
        Skullcap(mesh, 0.78f, crown);
        Egg(mesh, {0, 0.79f, 0}, {0.17f, 0.1f, 0.17f}, peak, 4);
        // Only the peak turns with `yaw`: 0 points it forward and 180 backward. It starts at 0.72,
        // inside the crown's radius of 1.08, so the joint stays hidden at any angle.
        mesh.Group({.euler = {0, yaw, 0}}, [&] {
            mesh.Extrude({{0, 0.06f, 0.72f}, {12, 0, 0}},
                         {{-0.76f, 0}, {-0.68f, 0.55f}, {-0.3f, 0.8f}, {0.3f, 0.8f}, {0.68f, 0.55f}, {0.76f, 0}}, 0.08f,
                         peak);
        });
    });
}

Sculpt Beanie(Color wool, Color trim) {
    return Hat([=](MeshBuilder& mesh) {
        Skullcap(mesh, 0.95f, wool);
        mesh.Lathe({}, {{1.14f, -0.08f}, {1.14f, 0.2f}, {1, 0.26f}}, trim, 10);
        Egg(mesh, {0, 1.1f, 0}, Vec3(0.3f), trim);
    });
}

Sculpt SunHat(Color straw, Color band) {
    return Hat(
        [=](MeshBuilder& mesh) {
            Brim(mesh, 1.55f, -0.06f, straw);
            mesh.Lathe({}, {{0.98f, 0.05f}, {0.92f, 0.32f}}, band, 10);
            mesh.Lathe({}, {{0.92f, 0.32f}, {0.65f, 0.68f}, {0, 0.78f}}, straw, 10);
        },
        24);
}

Sculpt TopHat(Color felt, Color band) {
    return Hat([=](MeshBuilder& mesh) {
        Brim(mesh, 1.3f, 0.12f, felt);
        Band(mesh, 0.82f, 0.1f, 0.42f, band);
        // The felt starts at radius 0.82 and height 0.42, exactly where the band ends. Changing
        // one of them means changing the other.
        mesh.Lathe({}, {{0.82f, 0.42f}, {0.92f, 1.35f}, {0, 1.35f}}, felt, 10);
    });
}

Sculpt CowboyHat(Color felt, Color band) {
    return Hat(
        [=](MeshBuilder& mesh) {
            mesh.Group({.scale = {1.15f, 1, 0.95f}}, [&] { Brim(mesh, 1.5f, 0.28f, felt); });
            Band(mesh, 0.87f, 0.1f, 0.34f, band);
            // The profile climbs to 0.98 and then drops to 0.8 on the axis, which dents the top of
            // the crown.
            mesh.Lathe({}, {{0.86f, 0.34f}, {0.62f, 0.98f}, {0, 0.8f}}, felt, 10);
        },
        20);
}

Sculpt PirateHat() {
    return Hat(
        [](MeshBuilder& mesh) {
            const std::vector<Vec2> outline{{-1.6f, 0},     {-1.45f, 0.45f}, {-0.8f, 0.65f}, {-0.45f, 1.15f},
                                            {0.45f, 1.15f}, {0.8f, 0.65f},   {1.45f, 0.45f}, {1.6f, 0}};
            Skullcap(mesh, 0.7f, Rgb(0x3a3345));
            mesh.Group({{0, 0, 1.02f}, {-108, 0, 0}}, [&] {
                mesh.Extrude({}, outline, 0.5f, Rgb(0x3a3345));
                // Standing the plate up by -108 degrees turns its own y axis to the back, so the
                // emblem is flipped by 180 to face forward. Inside it, bones, skull and eyes lie
                // at 0, 0.01 and 0.02 so that each covers the one before.
                mesh.Group({{0, -0.02f, 0.6f}, {0, 0, 180}}, [&] {
                    mesh.Disc({{0, 0.01f, 0.08f}}, 0.25f, Snow, 7);
                    BothSides(mesh, [&] {
                        mesh.Plane({{0, 0, -0.1f}, {0, 30, 0}}, {0.95f, 0.12f}, Snow);
                        mesh.Disc({{0.1f, 0.02f, 0.08f}}, 0.07f, Charcoal, 4);
                    });
                });
            });
        },
        6);
}

Sculpt SailorHat(Color band) {
    return Hat([=](MeshBuilder& mesh) {
        Band(mesh, 1.03f, -0.02f, 0.28f, band);
        mesh.Lathe({}, {{1.03f, 0.28f}, {1.24f, 0.5f}, {0.9f, 0.68f}, {0, 0.72f}}, Snow, 10);
        Egg(mesh, {0, 0.82f, 0}, Vec3(0.22f), Rgb(0xe8413a));
    });
}

Sculpt PaperHat(Color paper, Color stripe) {
    return Hat(
        [=](MeshBuilder& mesh) {
            mesh.Group({{0, 0.3f, 0}, {}, {0.72f, 1, 1.08f}}, [&] {
                Band(mesh, 1, 0, 0.3f, stripe, 8);
                mesh.Lathe({}, {{1, 0.3f}, {0.85f, 0.7f}, {0, 0.62f}}, paper, 8);
            });
        },
        4);
}

Sculpt Toque() {
    return Hat(
        [](MeshBuilder& mesh) {
            mesh.Lathe({}, {{1.06f, 0}, {0.9f, 0.75f}}, Snow, 10);
            for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
                Egg(mesh, OnBall(yaw + 45, 0, 0.55f) + AxisY * 1.05f, {0.75f, 0.58f, 0.75f}, Snow);
        },
        10);
}

Sculpt Crown() {
    return [](MeshBuilder& mesh) {
        // The crown doesn't use Hat and sits straight on top. Steps of 72 degrees give five
        // spikes, each turned to its own yaw so that they all lean outward.
        mesh.Group({{0, 0.92f, 0}}, [&] {
            mesh.Lathe({}, {{0.55f, 0}, {0.64f, 0.36f}, {0, 0.3f}}, VipGold, 10);
            for (float yaw = 0; yaw < 360; yaw += 72)
                Spike(mesh, {OnBall(yaw, 0, 0.48f) + AxisY * 0.33f, {14, yaw, 0}}, 0.21f, 0.42f, VipGold);
            Egg(mesh, {0, 0.24f, 0.62f}, Vec3(0.15f), Rgb(0xe83a6a), 4);
        });
    };
}

Sculpt Kerchief(Color color) {
    return Hat([=](MeshBuilder& mesh) {
        Skullcap(mesh, 0.72f, color);
        Knot(mesh, {{0, 0.62f, 0.5f}, {}, Vec3(1.3f)}, Snow);
    });
}

Sculpt Headband(Color color) {
    return [=](MeshBuilder& mesh) {
        mesh.Lathe({}, {{1.17f, 0.36f}, {1.02f, 0.66f}}, color, 12);
        Knot(mesh, {{0, 0.45f, -1.15f}, {180, 0, 0}, Vec3(1.3f)}, color);
    };
}

Sculpt Headphones(Color color) {
    return [=](MeshBuilder& mesh) {
        mesh.Tube({{-1.2f, 0.1f, 0}, {-0.95f, 0.85f, 0}, {0, 1.25f, 0}, {0.95f, 0.85f, 0}, {1.2f, 0.1f, 0}}, 0.13f,
                  color, 4);
        BothSides(mesh, [&] { Egg(mesh, {1.12f, 0, 0}, {0.28f, 0.42f, 0.42f}, color); });
    };
}

Sculpt Hood(Color color) {
    // Leaves `sweep` and `hang` at 0, so this edge is symmetrical and follows the head all the way
    // down.
    return [=](MeshBuilder& mesh) { Cover(mesh, {{31, 28, -10, -62, -66, -66, -66}, 1.2f}, color); };
}

Sculpt Helmet(Color shell, Color visor) {
    return [=](MeshBuilder& mesh) {
        Cover(mesh, {{32, 30, 0, -42, -46, -46, -46}, 1.26f}, shell);
        std::vector<std::vector<Vec3>> rows(2);
        for (float yaw = -60; yaw <= 60; yaw += 30) {
            // The visor falls away to the sides: its lower edge runs from latitude 34 in the
            // middle to 16 at 60 degrees, and its upper edge from 58 to 35.5. Both rows need the
            // same number of points, and at 1.38 and 1.35 they clear the shell's 1.26.
            rows[0].push_back(OnBall(yaw, 34 - yaw * yaw / 200, 1.38f));
            rows[1].push_back(OnBall(yaw, 58 - yaw * yaw / 160, 1.35f));
        }
        Sheet(mesh, rows, Vec3(0), visor);
        BothSides(mesh, [&] { Spike(mesh, Upon(85, 5, 1.22f), 0.34f, 0.16f, visor, 6); });
    };
}

Sculpt Glasses(Color frame) {
    return [=](MeshBuilder& mesh) {
        BothSides(mesh, [&] { mesh.Lathe(Upon(22, 3, 1.04f), {{0.35f, 0}, {0.27f, 0.02f}}, frame, 8); });
    };
}

Sculpt Sunglasses(Color lens) {
    return [=](MeshBuilder& mesh) {
        BothSides(mesh, [&] {
            Spot(mesh, 21, 3, {0.39f, 0.3f}, lens, 8, 8);
            Spot(mesh, 26, 8, {0.11f, 0.05f}, White, 9, 4);
        });
    };
}

Sculpt Flower(Color petals) {
    return [=](MeshBuilder& mesh) {
        mesh.Group(Upon(58, 30, 1.3f), [&] {
            for (float yaw = 0; yaw < 360; yaw += 72) mesh.Disc({OnBall(yaw, 0, 0.22f)}, 0.17f, petals, 6);
            Spike(mesh, {}, 0.14f, 0.1f, VipGold, 5);
        });
    };
}

Sculpt Ribbon(Color color) {
    return [=](MeshBuilder& mesh) { Knot(mesh, Upon(-55, 42, 1.26f), color); };
}

Sculpt EyePatch() {
    return [](MeshBuilder& mesh) {
        Spot(mesh, 23, 3, {0.27f, 0.27f}, Charcoal, 5, 8);
        mesh.Tube({OnBall(-10, 34), OnBall(23, 8), OnBall(55, -4), OnBall(85, -6)}, 0.05f, Charcoal, 3);
    };
}

Sculpt Mask(Color color) {
    return [=](MeshBuilder& mesh) {
        // The profile begins on the axis below the chin, widens to 1.1 and then turns in to 0.9,
        // so the upper edge ends inside the head.
        mesh.Lathe({}, {{0, -1.08f}, {0.78f, -0.86f}, {1.1f, -0.17f}, {0.9f, -0.15f}}, color, 12);
    };
}

Sculpt Aerial(Color tip) {
    return [=](MeshBuilder& mesh) {
        Spike(mesh, {{0, 0.8f, 0}}, 0.12f, 0.9f, Rgb(0x6f7b8f));
        // The spike ends at 0.8 + 0.9 = 1.7, within the ball, which spans 1.4 to 1.8 and so hides
        // the point.
        Egg(mesh, {0, 1.6f, 0}, Vec3(0.2f), tip);
    };
}

Sculpt DinoCrest(Color hide, Color spines) {
    // Latitudes above 90 carry on over the crown and down the back, so 118 at yaw 0 is latitude 62
    // at the nape side.
    return [=](MeshBuilder& mesh) {
        for (const float latitude : {84.0f, 118.0f, 152.0f, 186.0f})
            Spike(mesh, Upon(0, latitude, 1.1f, {0.6f, 1, 1}), 0.36f, 0.6f, spines);
        for (const float yaw : {-36.0f, -12.0f, 12.0f, 36.0f})
            Spike(mesh, {OnBall(yaw, 34, 1.12f), {150, yaw, 0}}, 0.13f, 0.26f, Snow, 3);
        BothSides(mesh, [&] {
            // The eye is built as a ball of radius 1 and then shrunk to 0.3, so Spot can place
            // white and pupil on it just as it does on a head.
            mesh.Group({OnBall(36, 56, 1.2f), {-20, 10, 0}, Vec3(0.3f)}, [&] {
                mesh.Sphere({}, 1, hide, 6);
                Spot(mesh, 0, 10, Vec2(0.72f), Snow);
                Spot(mesh, 0, 10, Vec2(0.4f), Charcoal, 4);
            });
        });
    };
}

Sculpt PandaHead() {
    return [](MeshBuilder& mesh) {
        mesh.Sphere({}, 1.02f, Snow, 12);
        BothSides(mesh, [&] {
            Egg(mesh, OnBall(88, 48, 1.1f), {0.38f, 0.38f, 0.24f}, Charcoal, 8);
            Spot(mesh, 26, 2, {0.27f, 0.33f}, Rgb(0x555062), 2, 8);
        });
        Eyes(mesh);
        Spot(mesh, 0, -9, {0.12f, 0.08f}, Charcoal, 3);
        Smile(mesh, -22);
        BothSides(mesh, [&] { Spot(mesh, 48, -18, {0.17f, 0.11f}, Blush, 3); });
    };
}

Sculpt RobotHead(Color metal, Color glow) {
    return [=](MeshBuilder& mesh) {
        mesh.RoundedBox({}, {2, 1.7f, 1.8f}, 0.28f, metal);
        // The group lies just in front of the box, whose front is at 0.9, and is turned so that y
        // points out of the face and z points down. That puts the eyes, at -0.12, above the mouth
        // at 0.28.
        mesh.Group({{0, 0, 0.91f}, {90, 0, 0}}, [&] {
            mesh.Plane({}, {1.48f, 1.16f}, Rgb(0x232c47));
            BothSides(mesh, [&] { mesh.Disc({{0.36f, 0.02f, -0.12f}, {}, {1, 1, 1.3f}}, 0.19f, glow, 8); });
            mesh.Polygon({{0, 0.02f, 0.28f}}, {{-0.26f, 0}, {0.26f, 0}, {0.14f, 0.15f}, {-0.14f, 0.15f}}, glow);
        });
        // The bar is 2.4 long in a head 2 wide, so 0.2 sticks out on each side.
        mesh.Cylinder({.euler = {0, 0, 90}}, 0.34f, 2.4f, Rgb(0xff8a3c), 8);
    };
}

}  // namespace content::people

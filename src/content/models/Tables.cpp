/*
 * Builds dining tables and chairs, in one style per theme and a golden one for VIP levels. The two
 * public makers cap the level, name the model and pass on a lambda that sculpts it: through
 * `VipTable` or `VipChair` from level 1 up, otherwise through the functions that `SuiteOf` finds
 * for the theme. Tables run along z with their ornaments at the +z end, and the patterns on top
 * are stacked in layers one `Skin` apart. The theme's number indexes both `Velvets` and `Suites`,
 * so their rows have to stay in the order of `Theme`.
 */
#include <algorithm>
#include <array>

#include "content/models/Furniture.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

constexpr float TopThickness = 0.1f;
constexpr float Underside = TableHeight - TopThickness;
/// Between flat layers of colour, so that they do not flicker; four of them still lie below a stain.
constexpr float Skin = 0.0025f;
// Higher levels look like this one. Raising it takes another column in `Velvets` and another inlay
// colour in `VipTable`, where `at` throws past the third.
constexpr int RichestLevel = 3;
/// By theme, then by VIP level.
constexpr std::array<std::array<Color, RichestLevel>, 4> Velvets{{
    {Rgb(0xc72c48), Rgb(0x8438c9), Rgb(0x2b3fb5)},
    {Rgb(0x1fb5b0), Rgb(0xf2654a), Rgb(0x1668c4)},
    {Rgb(0x1f8f55), Rgb(0xc9472c), Rgb(0x9c1f45)},
    {Rgb(0xec6f9f), Rgb(0x9a6fe0), Rgb(0x16876f)},
}};

/// Ornaments stand at the far end, out of the way of trays and trash.
Vec3 FarEnd(float length, float x = 0) { return {x, TableHeight, length / 2 - 0.17f}; }

// `margin` comes off every side, so the size shrinks by twice that. Where inlays overlap, the
// higher `layer` shows.
void Inlay(MeshBuilder& mesh, float length, float margin, int layer, Color color) {
    mesh.Polygon({{0, TableHeight + Skin * layer, 0}}, ChamferedOutline(Vec2(TableWidth, length) - 2 * margin, 0.1f),
                 color);
}

void Candle(MeshBuilder& mesh, Vec3 foot) {
    Drum(mesh, {foot}, Vec2(0.05f), 0.16f, White, Cream, 4);
    mesh.Sphere({foot + Vec3(0, 0.23f, 0), {}, {1, 1.7f, 1}}, 0.048f, Orange, 4);
}

void DinerTable(MeshBuilder& mesh, const Palette& palette, float length) {
    Legs(mesh, {0.5f, Underside, length / 2 - 0.2f}, 0.08f, 0.07f, palette.trim);
    Slab(mesh, {{0, Underside - 0.04f, 0}}, {TableWidth, TopThickness + 0.04f, length}, 0.15f, palette.primary);
    Inlay(mesh, length, 0.1f, 1, palette.secondary);
    Inlay(mesh, length, 0.15f, 2, White);
    // Whole checks only, stretched to fill the row: a table 2 long has room for 1.7 / 0.16 = 10.6,
    // so it gets 10 checks of 0.17. Below a length of 0.46 there would be none.
    const int checks = static_cast<int>((length - 0.3f) / 0.16f);
    for (const float side : BothSides) {
        Stripes(mesh, {{side * 0.08f, TableHeight + 3 * Skin, 0}, {0, 90, 0}}, {length - 0.3f, 0.16f}, checks,
                side < 0 ? White : palette.primary, side < 0 ? palette.primary : White);
    }
    for (const float side : BothSides) {
        mesh.Lathe({FarEnd(length, side * 0.17f)}, {{0.07f, 0}, {0.07f, 0.19f}, {0.025f, 0.23f}, {0, 0.34f}},
                   side < 0 ? Red : Yellow, 5);
    }
    Crate(mesh, FarEnd(length), {0.15f, 0.13f, 0.12f}, DarkSteel);
    // Shares its foot with the dark holder but is thinner and 0.06 taller, so that its top sticks
    // out.
    Crate(mesh, FarEnd(length), {0.12f, 0.19f, 0.05f}, White);
}

void DeckTable(MeshBuilder& mesh, const Palette& palette, float length) {
    constexpr int Slats = 5;
    for (const float end : BothSides) {
        const float z = end * (length / 2 - 0.14f);
        // Each leg starts on one side and ends on the other, so that the pair crosses in an X.
        for (const float side : BothSides) Rod(mesh, {side * 0.58f, 0, z}, {side * -0.45f, Underside, z}, 0.07f, White);
    }
    Crate(mesh, {0, Underside - 0.08f, 0}, {TableWidth - 0.08f, 0.12f, length - 0.1f}, palette.primary.Shaded(0.8f));
    // Slats 0.248 wide and 0.288 apart leave gaps of 0.04. They start 0.01 inside the beam below
    // and end at `TableHeight`. The remainder is 0 for the first and the last, so the outer two
    // take the main colour.
    for (int i = 0; i < Slats; ++i) {
        Crate(mesh, {Spread(i, Slats, 0.288f), Underside + 0.03f, 0}, {0.248f, TopThickness - 0.03f, length},
              i % (Slats - 1) ? palette.surface : palette.primary);
    }
    const Vec3 boat = FarEnd(length);
    Drum(mesh, {boat, {}, {1, 1, 0.45f}}, {0.13f, 0.22f}, 0.09f, palette.secondary, palette.wood, 6);
    mesh.Extrude({boat + Vec3(0, 0.11f, 0), Upright}, {{0, 0}, {0.19f, 0}, {0, 0.33f}}, 0.02f, Yellow);
    mesh.Extrude({boat + Vec3(0, 0.11f, 0), Upright}, {{-0.03f, 0}, {-0.17f, 0}, {-0.03f, 0.25f}}, 0.02f, Red);
}

/// Two sets of stripes, whose crossings are darker.
void Gingham(MeshBuilder& mesh, float length, Color color) {
    constexpr int Columns = 3;
    // Three stripes with four gaps between and beside them make seven equal checks across.
    constexpr float Check = TableWidth / (2 * Columns + 1);
    // Dividing by the sum of the weights, 1 + 1.3, keeps the mix between `color` and white.
    const Color pale = (color + White * 1.3f) * (1 / 2.3f);
    // Lengthwise the count is odd as well, gaps included, with checks as near to square as fits. A
    // length of 10 checks gives 5 rows and so 11 parts, each 10/11 of a check deep.
    const int rows = static_cast<int>(length / Check / 2);
    const float depth = length / static_cast<float>(2 * rows + 1);
    for (int column = 0; column < Columns; ++column) {
        const float x = Spread(column, Columns, 2 * Check);
        // The pale stripes of both directions share a layer, which does not show as they have one
        // colour. The darker check covers each crossing one layer up.
        mesh.Plane({{x, TableHeight + Skin, 0}}, {Check, length}, pale);
        // Continues the stripe down the near end, over the 0.22 that the cloth hangs.
        Panel(mesh, {x, TableHeight - 0.11f, -length / 2 - Skin}, {Check, 0.22f}, color);
        for (int row = 0; row < rows; ++row) {
            mesh.Plane({{x, TableHeight + 2 * Skin, Spread(row, rows, 2 * depth)}}, {Check, depth}, color);
        }
    }
    for (int row = 0; row < rows; ++row) {
        mesh.Plane({{0, TableHeight + Skin, Spread(row, rows, 2 * depth)}}, {TableWidth, depth}, pale);
    }
}

void TrattoriaTable(MeshBuilder& mesh, const Palette& palette, float length) {
    Legs(mesh, {0.48f, Underside, length / 2 - 0.2f}, 0.1f, 0.05f, palette.trim);
    // The cloth is a box that reaches 0.12 below `Underside`, and so hides the tops of the legs.
    Crate(mesh, {0, TableHeight - 0.22f, 0}, {TableWidth, 0.22f, length}, palette.surface);
    Gingham(mesh, length, palette.secondary);
    mesh.Lathe({FarEnd(length)}, {{0.08f, 0}, {0.115f, 0.09f}, {0.045f, 0.22f}}, palette.primary, 6);
    // Starts 0.02 below the rim of its holder, so that no gap shows.
    Candle(mesh, FarEnd(length) + Vec3(0, 0.2f, 0));
}

void CafeTable(MeshBuilder& mesh, const Palette& palette, float length) {
    for (const float end : BothSides) {
        // A table shorter than 2 stands on one foot in the middle: the first pass places it and
        // the second is skipped. Longer ones have two, each 0.5 from its end.
        if (length < 2 && end > 0) continue;
        mesh.Lathe({{0, 0, length < 2 ? 0 : end * (length / 2 - 0.5f)}},
                   {{0.42f, 0}, {0.09f, 0.16f}, {0.13f, Underside}}, palette.wood, 7);
    }
    Slab(mesh, {{0, Underside - 0.02f, 0}}, {TableWidth, TopThickness + 0.02f, length}, 0.3f, palette.primary);
    // Lies 0.08 in from each side. The corner goes from 0.3 to 0.255 with it, so that the rim
    // stays about equally wide all round.
    mesh.Polygon({{0, TableHeight + Skin, 0}}, ChamferedOutline(Vec2(TableWidth, length) - 0.16f, 0.255f),
                 Rgb(0xdda265));
    mesh.Plane({{0, TableHeight + 2 * Skin, 0}}, {0.56f, length}, palette.trim);
    mesh.Plane({{0, TableHeight + 3 * Skin, 0}}, {0.44f, length}, palette.surface);
    Panel(mesh, {0, TableHeight - 0.1f, -length / 2 - Skin}, {0.56f, 0.22f}, palette.trim);
    const Vec3 vase = FarEnd(length);
    mesh.Lathe({vase}, {{0.06f, 0}, {0.1f, 0.09f}, {0.045f, 0.24f}}, Blue, 6);
    mesh.Polygon({vase + Vec3(0, 0.25f, 0)}, StarOutline(3, 0.22f, 0.07f), Green);
    constexpr std::array Petals{Pink, White, Red};
    for (int i = 0; i < 3; ++i) {
        mesh.Group({vase + Around(90 + 120.0f * i, 0.1f, i ? 0.32f : 0.4f), {-25, 0, 0}}, [&] {
            mesh.Disc({}, 0.095f, Petals[i], 6).Disc({{0, 0.01f, 0}}, 0.04f, Yellow, 5);
        });
    }
}

// `level` has to be 1 to 3, or `at` throws. Each level makes the legs 0.02 thicker and the rim
// around the inlay 0.04 wider: 0.09, 0.13, then 0.17.
void VipTable(MeshBuilder& mesh, float length, int level, Color velvet) {
    Legs(mesh, {0.5f, Underside, length / 2 - 0.2f}, 0.08f, 0.05f + 0.02f * level, DeepGold);
    if (level > 1) Slab(mesh, {{0, 0.45f, 0}}, {TableWidth - 0.06f, 0.3f, length - 0.06f}, 0.15f, velvet);
    Slab(mesh, {{0, Underside, 0}}, {TableWidth, TopThickness, length}, 0.15f, VipGold);
    Inlay(mesh, length, 0.05f + 0.04f * level, 1, std::array{White, velvet, DeepGold}.at(level - 1));
    // Leaves 0.06 of the gold inlay beneath in view, as its margin is 0.23 against 0.17.
    if (level == 3) Inlay(mesh, length, 0.23f, 2, Rgb(0xffe27a));
    // White at level 2, where the inlay is velvet already. It lies on layer 3 at each level, to
    // clear the second inlay of level 3.
    mesh.Plane({{0, TableHeight + 3 * Skin, 0}}, {0.42f, length - 0.3f}, level == 2 ? White : velvet);
    // One star per level, 0.75 apart and moved 0.1 away from the ornament.
    for (int star = 0; star < level; ++star) {
        mesh.Polygon({{0, TableHeight + 4 * Skin, Spread(star, level, 0.75f) - 0.1f}}, StarOutline(5, 0.18f, 0.085f),
                     VipGold);
    }
    const Vec3 ornament = FarEnd(length);
    if (level == 3) {
        Drum(mesh, {ornament}, {0.2f, 0.24f}, 0.18f, DeepGold, Red, 5);
        for (int i = 0; i < 5; ++i)
            Band(mesh, {ornament + Around(72.0f * i, 0.2f, 0.16f)}, {0.1f, 0}, 0.26f, VipGold, 4);
        return;
    }
    for (int i = 0; i < level; ++i) {
        const Vec3 foot = FarEnd(length, Spread(i, level, 0.3f));
        Band(mesh, {foot}, {0.12f, 0.03f}, 0.18f, DeepGold, 5);
        Candle(mesh, foot + Vec3(0, 0.16f, 0));
    }
}

/// A chair's back: an outline of (x, height) points that leans away from the sitter.
void Backrest(MeshBuilder& mesh, const std::vector<Vec2>& outline, float thickness, Color color) {
    // A pitch of -90 would stand the outline upright, and the further 8 degrees make it lean.
    // Heights count from the seat's top, so a negative bottom reaches below it and closes the gap.
    mesh.Extrude({{0, SeatHeight, -0.24f}, {-98, 0, 0}}, outline, thickness, color);
}

std::vector<Vec2> Shouldered(float width, float bottom, float top, float corner) {
    const float x = width / 2;
    return {{-x, bottom}, {x, bottom}, {x, top - corner}, {x - corner, top}, {corner - x, top}, {-x, top - corner}};
}

/// Paints both faces of a backrest.
void Upholster(MeshBuilder& mesh, const std::vector<Vec2>& outline, float thickness, Color color) {
    // The same place as in `Backrest`. `thickness` has to match too, so that the paint lies one
    // `Skin` off each face. The half turn makes the second polygon face the other way but also
    // mirrors it, so outlines should be symmetrical in x.
    mesh.Group({{0, SeatHeight, -0.24f}, {-98, 0, 0}}, [&] {
        mesh.Polygon({{0, thickness + Skin, 0}}, outline, color).Polygon({{0, -Skin, 0}, {0, 0, 180}}, outline, color);
    });
}

void DinerChair(MeshBuilder& mesh, const Palette& palette) {
    Legs(mesh, {0.21f, 0.34f, 0.21f}, 0.06f, 0.04f, palette.trim);
    Cushion(mesh, {{0, 0.31f, 0}}, {0.62f, SeatHeight - 0.31f, 0.6f}, palette.secondary);
    Backrest(mesh, Shouldered(0.62f, -0.08f, 0.55f, 0.13f), 0.14f, palette.primary);
    Upholster(mesh, {{-0.09f, 0.55f}, {-0.09f, 0}, {0.09f, 0}, {0.09f, 0.55f}}, 0.14f, palette.surface);
    // Carries the stripe from one face to the other over the top edge, which is 0.14 deep like the
    // back.
    mesh.Group({{0, SeatHeight, -0.24f}, {-8, 0, 0}}, [&] {
        mesh.Plane({{0, 0.55f + Skin, -0.07f}}, {0.18f, 0.14f}, palette.surface);
    });
}

void DeckChair(MeshBuilder& mesh, const Palette& palette) {
    for (const float side : BothSides) {
        const float x = side * 0.3f;
        Rod(mesh, {x, 0, 0.28f}, {x, SeatHeight, -0.24f}, 0.045f, palette.wood);
        Rod(mesh, {x, 0, -0.3f}, {x, SeatHeight, 0.28f}, 0.045f, palette.wood);
        Rod(mesh, {x, SeatHeight - 0.03f, -0.24f}, {x, 1.02f, -0.46f}, 0.045f, palette.wood);
    }
    Rod(mesh, {-0.34f, 1, -0.45f}, {0.34f, 1, -0.45f}, 0.05f, palette.primary);
    Stripes(mesh, {{0, SeatHeight, 0.03f}}, {0.58f, 0.56f}, 5, palette.primary, White);
    // Half a turn apart, so that the canvas shows from in front and from behind.
    for (const float pitch : {69.0f, 249.0f}) {
        Stripes(mesh, {{0, 0.725f, -0.348f}, {pitch, 0, 0}}, {0.58f, 0.59f}, 5, palette.primary, White);
    }
}

void BistroChair(MeshBuilder& mesh, const Palette& palette) {
    Legs(mesh, {0.17f, 0.38f, 0.17f}, 0.09f, 0.035f, palette.trim);
    Drum(mesh, {{0, 0.36f, 0}}, {0.33f, 0.31f}, SeatHeight - 0.36f, palette.trim, palette.primary, 8);
    for (const float side : BothSides) {
        Rod(mesh, {side * 0.2f, 0.42f, -0.22f}, {side * 0.25f, 0.9f, -0.33f}, 0.035f, palette.trim);
    }
    // Starts 0.3 above the seat, with only the two rods below it, and sits further back than
    // `Backrest` would put it.
    mesh.Extrude({{0, SeatHeight, -0.28f}, {-98, 0, 0}}, Shouldered(0.6f, 0.3f, 0.57f, 0.14f), 0.07f, palette.primary);
}

void CafeChair(MeshBuilder& mesh, const Palette& palette) {
    Legs(mesh, {0.23f, 0.32f, 0.23f}, 0.03f, 0.05f, palette.wood);
    Crate(mesh, {0, 0.3f, 0}, {0.62f, 0.06f, 0.6f}, palette.primary);
    // Moved forward by 0.02, so that its rear edge meets the backrest at z = -0.24.
    Cushion(mesh, {{0, 0.36f, 0.02f}}, {0.54f, SeatHeight - 0.36f, 0.52f}, palette.secondary);
    Backrest(mesh, Shouldered(0.6f, -0.1f, 0.58f, 0.17f), 0.09f, palette.primary);
    Upholster(mesh, {{-0.2f, 0.14f}, {0.2f, 0.14f}, {0.2f, 0.4f}, {0, 0.5f}, {-0.2f, 0.4f}}, 0.09f, palette.surface);
}

void VipChair(MeshBuilder& mesh, int level, Color velvet) {
    const float top = 0.45f + 0.16f * level;
    if (level == 1) {
        Legs(mesh, {0.23f, 0.32f, 0.23f}, 0.05f, 0.055f, VipGold);
    } else {
        Crate(mesh, {}, {0.6f, 0.31f, 0.56f}, DeepGold);
        for (const float side : BothSides) Crate(mesh, {side * 0.35f, 0.2f, -0.02f}, {0.11f, 0.44f, 0.54f}, VipGold);
    }
    Cushion(mesh, {{0, 0.31f, 0}}, {0.62f, SeatHeight - 0.31f, 0.6f}, velvet);
    const std::vector<Vec2> crown{{-0.33f, -0.1f}, {0.33f, -0.1f},        {0.42f, top + 0.1f}, {0.17f, top - 0.08f},
                                  {0, top + 0.2f}, {-0.17f, top - 0.08f}, {-0.42f, top + 0.1f}};
    Backrest(mesh, level == 3 ? crown : Shouldered(0.68f, -0.1f, top, 0.17f), 0.12f, VipGold);
    // The crown dips to 0.08 below `top`, so at level 3 the velvet ends lower, at 0.93 - 0.16 =
    // 0.77, to stay within the gold.
    Upholster(mesh, Shouldered(0.48f, 0.02f, top - (level == 3 ? 0.16f : 0.1f), 0.11f), 0.12f, velvet);
}

struct Suite {
    void (*table)(MeshBuilder&, const Palette&, float length);
    void (*chair)(MeshBuilder&, const Palette&);
};
const Suite& SuiteOf(Theme theme) {
    static constexpr std::array<Suite, 4> Suites{
        {{DinerTable, DinerChair}, {DeckTable, DeckChair}, {TrattoriaTable, BistroChair}, {CafeTable, CafeChair}}};
    return Suites.at(static_cast<size_t>(theme));
}

// Zero passes through, and stands for the ordinary furniture of the theme.
int RichnessOf(int vipLevel) { return std::min(vipLevel, RichestLevel); }

}  // namespace

Color VelvetOf(Theme theme, int vipLevel) {
    // `vipLevel` has to be at least 1: a 0 would ask for index -1, and `at` throws.
    return Velvets.at(static_cast<size_t>(theme)).at(RichnessOf(vipLevel) - 1);
}

Ref<Object> MakeTableModel(Theme theme, int places, int vipLevel) {
    const float length = TableLength(places);
    // The name carries the capped level, so levels 3 and 5 share one name and one look.
    if (const int level = RichnessOf(vipLevel); level > 0) {
        return MeshObject(Themed(fmt::format("VipTable{}-{}-", places, level), theme),
                          [=](MeshBuilder& mesh) { VipTable(mesh, length, level, VelvetOf(theme, level)); });
    }
    return MeshObject(Themed(fmt::format("Table{}-", places), theme),
                      [=](MeshBuilder& mesh) { SuiteOf(theme).table(mesh, PaletteOf(theme), length); });
}

Ref<Object> MakeChairModel(Theme theme, int vipLevel) {
    if (const int level = RichnessOf(vipLevel); level > 0) {
        return MeshObject(Themed(fmt::format("VipChair{}-", level), theme),
                          [=](MeshBuilder& mesh) { VipChair(mesh, level, VelvetOf(theme, level)); });
    }
    return MeshObject(Themed("Chair", theme), [=](MeshBuilder& mesh) { SuiteOf(theme).chair(mesh, PaletteOf(theme)); });
}

}  // namespace content

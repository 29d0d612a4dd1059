/*
 * Builds serving counters, cash desks and upgrade desks in the look of a theme. All three start
 * from `Cabinet`, which lays a box, a themed front and a worktop, and then set their equipment on
 * it at `CounterHeight`. Fronts face -z, and their layers step a little further that way so that
 * they do not flicker. The fronts fit their pattern to the width they are given, which lets desks
 * of different sizes share them.
 */
#include <array>

#include "content/models/Dishes.h"
#include "content/models/Furniture.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

constexpr float WorktopThickness = 0.1f;
// Leaves room for the worktop, so that its upper side ends exactly at `CounterHeight`.
constexpr float CabinetHeight = CounterHeight - WorktopThickness;

// The fronts of counters: `width` wide, in the plane z = 0.
void DinerFront(MeshBuilder& mesh, const Palette& palette, float width) {
    // Rounds down, and the checks then share the full width: 2.88 / 0.17 gives 16.
    const int checks = static_cast<int>(width / 0.17f);
    Stripes(mesh, {{0, 0.4f, -0.01f}, Upright}, {width, 0.16f}, checks, White, Charcoal);
    // The row above, with the colours swapped, makes a chequerboard. Its centre is one row height,
    // 0.16, higher, so the rows meet.
    Stripes(mesh, {{0, 0.56f, -0.01f}, Upright}, {width, 0.16f}, checks, Charcoal, White);
    Crate(mesh, {}, {width, 0.14f, 0.06f}, palette.trim);
}

void SeasideFront(MeshBuilder& mesh, const Palette& palette, float width) {
    // The `| 1` makes the number of stripes odd, so both ends get the same colour: 1.08 / 0.25
    // gives 4, which becomes 5.
    Stripes(mesh, {{0, CabinetHeight / 2, -0.01f}, Upright}, {width, CabinetHeight},
            static_cast<int>(width / 0.25f) | 1, palette.primary, White);
    mesh.Group({{0, 0.42f, -0.06f}, Upright}, [&] {
        mesh.Torus({}, 0.23f, 0.08f, Red, 8, 4);
        // Four white bands, a quarter turn apart, each turned along with its place on the ring.
        for (int i = 0; i < 4; ++i)
            mesh.Box({Around(90.0f * i, 0.225f), {0, 90.0f * i, 0}}, {0.18f, 0.17f, 0.11f}, White);
    });
}

void PiazzaFront(MeshBuilder& mesh, const Palette& palette, float width) {
    const int perRow = static_cast<int>(width / 0.36f);
    // Stretches the tiles to fill the width: 2.28 / 0.36 gives 6 tiles, 0.38 apart.
    const float pitch = width / static_cast<float>(perRow);
    Panel(mesh, {0, CabinetHeight / 2, -0.005f}, {width, CabinetHeight}, Rgb(0xe8cfae));
    for (int row = 0; row < 4; ++row) {
        // Odd rows have one tile fewer and stay centred, which shifts them by half a tile as in
        // brickwork.
        const int count = perRow - row % 2;
        for (int i = 0; i < count; ++i) {
            // The tiles where `i + row` is a multiple of 3 are darker, so the dark ones run
            // diagonally.
            Panel(mesh, {Spread(i, count, pitch), 0.11f + 0.22f * row, -0.015f}, {pitch - 0.04f, 0.18f},
                  palette.wall.Shaded((i + row) % 3 ? 1 : 0.85f));
        }
    }
}

void GardenFront(MeshBuilder& mesh, const Palette& palette, float width) {
    // At least 0.55 for each panel: a width of 2.88 gives 5 panels, 0.576 apart. A front narrower
    // than 0.55 gets none.
    const int count = static_cast<int>(width / 0.55f);
    for (int i = 0; i < count; ++i) {
        const float x = Spread(i, count, width / static_cast<float>(count));
        Panel(mesh, {x, 0.46f, -0.01f}, {0.46f, 0.56f}, palette.surface);
        Panel(mesh, {x, 0.46f, -0.02f}, {0.34f, 0.44f}, palette.trim);
        mesh.Polygon({{x, 0.44f, -0.03f}, Upright}, StarOutline(5, 0.13f, 0.085f), palette.secondary);
    }
    Crate(mesh, {}, {width, 0.12f, 0.06f}, palette.wood);
}

void Cabinet(MeshBuilder& mesh, Theme theme, Vec2 size) {
    const Palette& palette = PaletteOf(theme);
    const auto index = static_cast<size_t>(theme);
    // The worktop keeps the full size and so overhangs the body by 0.06 on each side.
    const Vec2 body = size - 0.12f;
    Crate(mesh, {}, {body.x, CabinetHeight, body.y}, theme == Theme::Piazza ? palette.wall : palette.primary);
    // Moves z = 0 to the face of the body, so the fronts need not know the depth. A counter 1 deep
    // has its face at -0.44.
    mesh.Group({{0, 0, -body.y / 2}}, [&] {
        // Picked by the theme's number, like the worktop colours below, so both arrays must follow
        // the order of `Theme`. A theme beyond them makes `at` throw.
        std::array{DinerFront, SeasideFront, PiazzaFront, GardenFront}.at(index)(mesh, palette, body.x);
    });
    Slab(mesh, {{0, CabinetHeight, 0}}, {size.x, WorktopThickness, size.y}, 0.08f,
         std::array{palette.secondary, palette.wood, palette.primary, palette.wood}.at(index));
    // Leaves a border 0.1 wide of the worktop's own colour.
    mesh.Plane({{0, CounterHeight + 0.006f, 0}}, size - 0.2f, palette.surface);
}

void Till(MeshBuilder& mesh, float x) {
    // Heights inside the group count from the worktop.
    mesh.Group({{x, CounterHeight, 0.05f}}, [&] {
        Crate(mesh, {}, {0.58f, 0.13f, 0.5f}, Charcoal);
        mesh.Group({{0, 0.17f, -0.02f}, {-18, 0, 0}}, [&] {
            mesh.Box({}, {0.52f, 0.13f, 0.4f}, DarkSteel);
            // Three columns and two rows: key 4 lands in column 1 of row 1, both counted from 0.
            for (int key = 0; key < 6; ++key) {
                mesh.Plane({{Spread(key % 3, 3, 0.15f), 0.07f, Spread(key / 3, 2, 0.14f) - 0.03f}}, {0.11f, 0.1f},
                           key == 2 ? Orange : White);
            }
        });
        Crate(mesh, {0, 0.2f, 0.2f}, {0.44f, 0.28f, 0.08f}, Charcoal);
        // The display's housing has its front at 0.2 - 0.04 = 0.16, just behind this panel.
        Panel(mesh, {0, 0.38f, 0.15f}, {0.36f, 0.14f}, MoneyGreen);
    });
}

void SculptCounter(MeshBuilder& mesh, Theme theme, FoodType food) {
    const Palette& palette = PaletteOf(theme);
    Cabinet(mesh, theme, {3, 1});
    Till(mesh, 1);
    Drum(mesh, {{-1, CounterHeight, 0}}, {0.45f, 0.42f}, 0.12f, palette.primary, White, 10);
    // Stands on the plinth, which is 0.12 high.
    Emblem(mesh, DishOf(food), {-1, CounterHeight + 0.12f, 0}, 1);
}

void SculptCashDesk(MeshBuilder& mesh, Theme theme) {
    Cabinet(mesh, theme, {1.2f, 1});
    // Moved off centre to make room for the coins: the till's base ends at x = 0.14, and the
    // stacks begin at about 0.23.
    Till(mesh, -0.15f);
    Drum(mesh, {{0.34f, CounterHeight, -0.22f}}, Vec2(0.11f), 0.1f, DeepGold, VipGold);
    Drum(mesh, {{0.35f, CounterHeight, 0.06f}}, Vec2(0.11f), 0.22f, DeepGold, VipGold);
}

void SculptUpgradeDesk(MeshBuilder& mesh, Theme theme) {
    Cabinet(mesh, theme, {2.4f, 1.2f});
    Crate(mesh, {-0.45f, CounterHeight, 0.3f}, {0.3f, 0.2f, 0.16f}, DarkSteel);
    mesh.Group({{-0.45f, CounterHeight + 0.52f, 0.25f}, {20, 0, 0}}, [&] {
        mesh.RoundedBox({}, {1.15f, 0.8f, 0.1f}, 0.04f, Charcoal);
        Panel(mesh, {0, 0, -0.056f}, {1.01f, 0.66f}, Ice);
        constexpr std::array Bars{Red, Orange, Yellow, MoneyGreen};
        // The bars grow from 0.14 to 0.56. Half the height minus 0.29 as the centre keeps all
        // their feet on one line at -0.29.
        for (int i = 0; i < 4; ++i) {
            const float height = 0.14f * (i + 1);
            Panel(mesh, {Spread(i, 4, 0.23f), height / 2 - 0.29f, -0.064f}, {0.17f, height}, Bars[i]);
        }
    });
    Crate(mesh, {-0.45f, CounterHeight, -0.25f}, {0.8f, 0.05f, 0.28f}, DarkSteel);
    // The keyboard's top is at 0.05, so the keys lie 0.006 above it.
    Stripes(mesh, {{-0.45f, CounterHeight + 0.056f, -0.25f}}, {0.7f, 0.18f}, 9, White, DarkSteel);
    Drum(mesh, {{0.68f, CounterHeight, 0}}, {0.36f, 0.3f}, 0.1f, DeepGold, VipGold);
    // Tips the arrow up from lying flat; inside the group it is still built flat, with the lighter
    // face 0.01 above the top of the darker body.
    mesh.Group({{0.68f, CounterHeight + 0.1f, 0}, {-70, 0, 0}}, [&] {
        mesh.Extrude({{0, -0.08f, 0}}, ArrowOutline(1.2f, 0.95f), 0.16f, MoneyGreen.Shaded(0.85f));
        mesh.Polygon({{0, 0.09f, 0.08f}}, ArrowOutline(1, 0.7f), Rgb(0x8bf06e));
    });
}

}  // namespace

Ref<Object> MakeCounterModel(Theme theme, FoodType food) {
    // The food goes into the name as well as the theme, since it changes the mesh. `ThemedObject`,
    // used below, is given a theme alone. The lambda keeps copies of both values, not references
    // to the parameters.
    return MeshObject(Themed(fmt::format("Counter{}", ToString(food)), theme),
                      [=](MeshBuilder& mesh) { SculptCounter(mesh, theme, food); });
}

Ref<Object> MakeCashDeskModel(Theme theme) { return ThemedObject("CashDesk", theme, SculptCashDesk); }
Ref<Object> MakeUpgradeDeskModel(Theme theme) { return ThemedObject("UpgradeDesk", theme, SculptUpgradeDesk); }

}  // namespace content

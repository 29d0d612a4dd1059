/*
 * Builds a flat rug, sized for a table with its chairs and coloured by theme or VIP level.
 * `MakeRugModel` picks the size and a `Weave`, and `SculptRug` draws from them an edge, a thin
 * line and a field, at one height. The theme's number picks the row in `Weaves`, so the rows have
 * to stay in the order of `Theme`.
 */
#include <algorithm>
#include <array>

#include "content/models/Furniture.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

/// Above the floor, and with its pattern still below the dust.
constexpr float Pile = 0.003f;

struct Weave {
    Color edge;
    Color line;
    Color field;
    float corner;
};

/// By theme. Each sets off its own furniture.
constexpr std::array<Weave, 4> Weaves{{
    {Rgb(0x3fb8b0), White, Rgb(0x8fdcd2), 0.55f},
    {Rgb(0xff8a65), White, Rgb(0xffc2a8), 0.08f},
    {Rgb(0x7fb489), Cream, Rgb(0xf3d27f), 0.2f},
    {Rgb(0x6fae8f), Cream, Rgb(0xbfe2c8), 0.95f},
}};
static_assert(std::ranges::all_of(Weaves, [](const Weave& weave) { return weave.corner <= WidestRugCorner; }));

/// Rings that lie side by side, so that no pixel is drawn twice.
void SculptRug(MeshBuilder& mesh, Vec2 size, const Weave& weave) {
    // Moving all sides in by the same amount shortens a corner cut by 2 - √2 of it. A cut of 0.55
    // is about 0.40 at inset 0.25; one of 0.08 would turn negative, and stops at 0.01.
    const auto outline = [&](float inset) {
        constexpr float CornerPerInset = 0.586f;
        return ChamferedOutline(size - 2 * inset, std::max(weave.corner - CornerPerInset * inset, 0.01f));
    };
    // Pairs points by index, so both outlines need equally many, in the same order.
    const auto ring = [&](float from, float to, Color color) {
        const std::vector<Vec2> outer = outline(from), inner = outline(to);
        for (size_t i = 0; i < outer.size(); ++i) {
            const size_t next = (i + 1) % outer.size();
            mesh.Polygon({AxisY * Pile}, {outer[i], outer[next], inner[next], inner[i]}, color);
        }
    };
    ring(0, 0.16f, weave.edge);
    ring(0.16f, 0.25f, weave.line);
    mesh.Polygon({AxisY * Pile}, outline(0.25f), weave.field);
}

}  // namespace

Ref<Object> MakeRugModel(Theme theme, int places, int vipLevel) {
    const Vec2 size{2 * ChairOffset + 1.5f, TableLength(places) + 1.3f};
    Weave weave = Weaves.at(static_cast<size_t>(theme));
    // Only above level 0, for which `VelvetOf` has no colour. The corner stays the theme's.
    if (vipLevel > 0) weave = {DeepGold, VipGold, VelvetOf(theme, vipLevel).Shaded(0.8f), weave.corner};
    const Ref<Object> rug = MeshObject(
        Themed(fmt::format("Rug{}-{}-", places, vipLevel), theme),
        [=](MeshBuilder& mesh) { SculptRug(mesh, size, weave); }, Shadow::None);
    rug->tag = RugTag;
    return rug;
}

}  // namespace content

/*
 * Builds one flat mesh from coloured convex shapes. Everything that is laid passes through Blend,
 * which cuts it to the area and to any kept windows, and then through Lay, which splits it around
 * hidden parts and appends triangles. Patterns come from a grid fixed to the world's origin and
 * from random numbers tied to its cells, so floors side by side continue each other. Calls only
 * ever add to the mesh, and Build copies what has been laid so far.
 */
#include "content/models/scenery/Paving.h"

#include <algorithm>
#include <cmath>

#include "content/models/scenery/Noise.h"
#include "content/models/scenery/Shapes.h"

namespace content::scenery {
namespace {

// Coats lie at 0, 0.0013 and 0.0026. A further coat would also need a higher bound in Build.
constexpr float CoatHeight = 0.0013f;
constexpr float JointWidth = 0.05f;

using Corners = std::vector<Paving::Corner>;

/// Keeps what lies on one `side` (1 or -1) of `limit`.
void Cut(Corners& corners, int axis, float limit, float side) {
    const auto depth = [&](const Paving::Corner& corner) { return (corner.at[axis] - limit) * side; };
    if (std::ranges::all_of(corners, [&](const Paving::Corner& corner) { return depth(corner) >= 0; })) return;
    Corners kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Paving::Corner& a = corners[i];
        const Paving::Corner& b = corners[(i + 1) % corners.size()];
        if (depth(a) >= 0) kept.push_back(a);
        // Only an edge with its ends strictly on opposite sides gets a new corner. A corner
        // exactly on the limit is therefore kept once, and the division below cannot be by zero.
        if (depth(a) * depth(b) >= 0) continue;
        // Depths of 1 and -3 give 0.25, a quarter of the way from a to b. Colours are blended
        // alike, so a cut does not alter a gradient.
        const float t = depth(a) / (depth(a) - depth(b));
        kept.push_back({Lerp(a.at, b.at, t), Lerp(a.color, b.color, t)});
    }
    corners = std::move(kept);
}

Corners Cutting(Corners corners, int axis, float limit, float side) {
    Cut(corners, axis, limit, side);
    return corners;
}

/// Whether the shape reaches inside the area, not only up to its edge.
bool Enters(const Corners& corners, const Area& area) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Paving::Corner& corner : corners) {
        min = glm::min(min, corner.at);
        max = glm::max(max, corner.at);
    }
    return glm::all(glm::lessThan(min, area.max)) && glm::all(glm::lessThan(area.min, max));
}

float AreaOf(const Corners& corners) {
    float twice = 0;
    for (size_t i = 2; i < corners.size(); ++i) {
        const Vec2 a = corners[i - 1].at - corners[0].at, b = corners[i].at - corners[0].at;
        // Adding up absolute values gives the area only because the shape is convex.
        twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
}

}  // namespace

void Paving::Blend(Corners corners, Coat coat) {
    for (const int axis : {0, 1}) {
        Cut(corners, axis, area.min[axis], 1);
        Cut(corners, axis, area.max[axis], -1);
    }
    const float height = CoatHeight * static_cast<float>(coat);
    // Without windows the whole area counts as kept.
    if (kept.empty()) return Lay(std::move(corners), height, 0);
    for (const Area& window : kept) {
        Corners inside = corners;
        for (const int axis : {0, 1}) {
            Cut(inside, axis, window.min[axis], 1);
            Cut(inside, axis, window.max[axis], -1);
        }
        Lay(std::move(inside), height, 0);
    }
}

void Paving::Lay(Corners corners, float height, size_t firstHidden) {
    // What is cut away exactly along an edge leaves slivers without area.
    constexpr float LeastArea = 1e-6f;
    if (corners.size() < 3 || AreaOf(corners) < LeastArea) return;
    // Pieces are tested only against later holes, as they already lie clear of the earlier ones.
    for (size_t i = firstHidden; i < hidden.size(); ++i) {
        const Area& hole = hidden[i];
        if (!Enters(corners, hole)) continue;
        // Around a hole lie four convex pieces: one on either side of it, and one before and one behind it between
        // them.
        Lay(Cutting(corners, 0, hole.min.x, -1), height, i + 1);
        Lay(Cutting(corners, 0, hole.max.x, 1), height, i + 1);
        // A 10 by 10 square with a hole from 4 to 6 both ways becomes two pieces of 4 by 10 and
        // two of 2 by 4, which is 96 of 100.
        const Corners between = Cutting(Cutting(corners, 0, hole.min.x, 1), 0, hole.max.x, -1);
        Lay(Cutting(between, 1, hole.min.y, -1), height, i + 1);
        Lay(Cutting(between, 1, hole.max.y, 1), height, i + 1);
        // The pieces have replaced the shape. Going on would lay it whole and cover the hole.
        return;
    }
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Corner& corner : corners) {
        mesh.vertices.push_back({{corner.at.x, height, corner.at.y}, AxisY, Vec2(0), Pack(corner.color)});
    }
    for (uint32_t i = 2; i < corners.size(); ++i) {
        const Vec2 a = corners[i - 1].at - corners[0].at, b = corners[i].at - corners[0].at;
        // Swaps the last two corners where needed, so that triangles face up whichever way the
        // outline runs. Corners (0, 0), (0, 1), (1, 1) count as clockwise and keep their order.
        const bool clockwise = a.y * b.x > a.x * b.y;
        mesh.indices.insert(mesh.indices.end(), {first, first + i - clockwise, first + i - !clockwise});
    }
}

void Paving::Shape(const std::vector<Vec2>& outline, Color color, Coat coat) {
    Corners corners;
    corners.reserve(outline.size());
    for (const Vec2& point : outline) corners.push_back({point, color});
    Blend(std::move(corners), coat);
}

void Paving::Rect(Vec2 min, Vec2 max, Color color, Coat coat) {
    Blend({{min, color}, {{min.x, max.y}, color}, {max, color}, {{max.x, min.y}, color}}, coat);
}

void Paving::Spot(Vec2 center, Vec2 radii, Color color, int sides, Coat coat) {
    Shape(Oval(center, radii, sides), color, coat);
}

void Paving::Border(float width, Color color) {
    // The bands overlap at the corners, which does not show because they share one colour and
    // height.
    Rect(area.min, {area.max.x, area.min.y + width}, color, Coat::Detail);
    Rect(area.min, {area.min.x + width, area.max.y}, color, Coat::Detail);
    Rect({area.min.x, area.max.y - width}, area.max, color, Coat::Detail);
    Rect({area.max.x - width, area.min.y}, area.max, color, Coat::Detail);
}

void Paving::Wash(float step, const std::function<Color(Vec2)>& colorAt) {
    ForEachCell(Vec2(step), [&](IVec2, Vec2 min) {
        // Neighbouring cells ask for the same corners again, so `colorAt` must answer equally each
        // time or seams appear. It is also asked about points up to a step outside the area.
        const auto corner = [&](Vec2 offset) { return Corner{min + offset, colorAt(min + offset)}; };
        Blend({corner({0, 0}), corner({0, step}), corner({step, step}), corner({step, 0})});
    });
}

void Paving::Courses(Vec2 size, float stagger, Color color, Color joint) {
    const auto lay = [&](IVec2 cell, Vec2 min) {
        // With a stagger of 0.5, row 3 moves by half a stone. The fraction is never negative, so
        // rows shift only towards larger x.
        min.x += glm::fract(static_cast<float>(cell.y) * stagger) * size.x;
        Rect(min, min + size, color.Shaded(ChanceAt(cell).Range(0.955f, 1.02f)));
        Rect(min, min + Vec2(JointWidth, size.y), joint, Coat::Marking);
    };
    ForEachCell(size, [&](IVec2 cell, Vec2 min) {
        lay(cell, min);
        // Only the first column of a row gets past this. It adds the stone that fills the gap left
        // by the shift, and lays the row's joint once along its full length.
        if (min.x > area.min.x) return;
        lay(cell - IVec2(1, 0), min - Vec2(size.x, 0));
        Rect(min, {area.max.x, min.y + JointWidth}, joint, Coat::Marking);
    });
}

void Paving::ForEachCell(Vec2 size, const std::function<void(IVec2, Vec2)>& visit) const {
    // From 1.5 to 4.2 with cells of 1, this visits 1 to 4.
    const IVec2 first = glm::floor(area.min / size), end = glm::ceil(area.max / size);
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) visit({x, z}, Vec2(x, z) * size);
    }
}

void Paving::Strew(float spacing, const std::function<void(Vec2, Generator&)>& visit) const {
    ForEachCell(Vec2(spacing), [&](IVec2 cell, Vec2 min) {
        Generator chance = ChanceAt(cell);
        // The point stays between 0.05 and 0.95 of its cell, so two points are at least a tenth of
        // the spacing apart. In cells on the edge it may fall outside the area.
        visit(min + (0.5f + chance.InsideUnitCircle() * 0.45f) * spacing, chance);
    });
}

MeshPtr Paving::Build() const {
    auto built = std::make_shared<Mesh>(mesh);
    built->bounds = {{area.min.x, 0, area.min.y}, {area.max.x, 2 * CoatHeight, area.max.y}};
    return built;
}

}  // namespace content::scenery

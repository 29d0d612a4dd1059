/*
 * Rejects a restaurant plan in which a walker cannot get from the start to the blocks and
 * fixtures. The grounds are cut into square cells kept in one array; building a `ReachMap` marks
 * the cells near walls and props as blocked, then floods outward from the start. After that the
 * map just answers lookups. The blocking has to come before the flood, which spreads through free
 * cells alone.
 */
#include <vector>

#include "content/data/RestaurantPlan.h"
#include "content/models/Scenery.h"

namespace content {
namespace {

constexpr float CellSize = 0.25f;
constexpr float WalkerRadius = 0.4f;
// Bounds the cell array: 200 units at 0.25 a cell make 800 by 800, or 640000 cells.
constexpr float LargestGrounds = 200;

/// Where a walker can get from the start, between the walls and the props, with every gate open.
class ReachMap {
public:
    explicit ReachMap(const RestaurantPlan& plan)
        : origin(plan.grounds.min), size(plan.grounds.Size() / CellSize), cells(static_cast<size_t>(size.x * size.y)) {
        for (const WallPlan& wall : plan.walls) {
            Block((wall.line.from + wall.line.to) / 2.0f, wall.line.Yaw(), {wall.line.Length(), WallThickness});
        }
        for (const PropPlan& prop : plan.props) {
            const Vec2 footprint = FindPropKind(prop.kind)->footprint * prop.scale;
            // A prop without a footprint can be walked over, and one whose centre lies off the
            // grounds blocks nothing.
            if (footprint != Vec2(0) && plan.grounds.Contains(prop.at)) Block(prop.at, prop.yaw, footprint);
        }
        Flood(CellOf(plan.start));
    }

    bool Reaches(Vec3 point) const { return Holds(CellOf(point), Cell::Reached); }

private:
    enum class Cell : uint8_t { Free, Blocked, Reached };

    IVec2 CellOf(Vec3 point) const { return glm::floor((Vec2(point.x, point.z) - origin) / CellSize); }
    size_t Index(IVec2 cell) const { return static_cast<size_t>(cell.y * size.x + cell.x); }
    bool Holds(IVec2 cell, Cell state) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && cells[Index(cell)] == state;
    }

    void Block(Vec3 center, float yaw, Vec2 footprint) {
        // Widening the footprint by the walker's radius lets the flood treat the walker as a
        // point: a wall 4 long gets a half length of 2 + 0.4 = 2.4.
        const Vec3 half{footprint.x / 2 + WalkerRadius, 0, footprint.y / 2 + WalkerRadius};
        const Quat turn = AngleAxis(yaw, AxisY);
        const Bounds reach = Bounds{-half, half}.Transformed(glm::mat4_cast(turn));
        // Clamping both corners keeps the loops inside the array when a footprint hangs over the
        // edge of the grounds.
        const IVec2 first = glm::max(CellOf(center + reach.min), IVec2(0));
        const IVec2 last = glm::min(CellOf(center + reach.max), size - 1);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = origin + (Vec2(x, z) + 0.5f) * CellSize;
                // Turns the cell's centre back into the footprint's own frame, because the box
                // around a turned footprint also covers corners that stay free.
                const Vec3 local = glm::abs(glm::conjugate(turn) * (Vec3(point.x, 0, point.y) - center));
                if (local.x <= half.x && local.z <= half.z) cells[Index({x, z})] = Cell::Blocked;
            }
        }
    }

    void Flood(IVec2 start) {
        for (std::vector<IVec2> open{start}; !open.empty();) {
            const IVec2 cell = open.back();
            open.pop_back();
            // A cell can be pushed several times; this test drops repeats, blocked cells and cells
            // outside the map, so the loop ends. A blocked start leaves nothing reached.
            if (!Holds(cell, Cell::Free)) continue;
            cells[Index(cell)] = Cell::Reached;
            for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)})
                open.push_back(cell + step);
        }
    }

    Vec2 origin;
    // `cells` takes its length from `size` during construction, so `size` has to be declared above
    // it.
    IVec2 size;
    std::vector<Cell> cells;
};

}  // namespace

void CheckReach(const RestaurantPlan& plan) {
    const Vec2 size = plan.grounds.Size();
    // Has to precede the map, whose memory grows with the grounds.
    if (std::max(size.x, size.y) > LargestGrounds) plan.Fail("grounds", "may be at most 200 units across");

    const ReachMap map(plan);
    if (!map.Reaches(plan.start)) plan.Fail("start", "is inside a wall or a prop, or outside the grounds");
    for (const auto* pieces : {&plan.blocks, &plan.fixtures}) {
        for (const Piece& piece : *pieces) {
            // Without a second place, `at` is simply tested twice.
            if (!map.Reaches(piece.at) || !map.Reaches(piece.other.value_or(piece.at))) {
                plan.Fail(piece.name, "cannot be reached from the start");
            }
        }
    }
}

}  // namespace content

#include <deque>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "play/Places.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"

namespace test {
namespace {

using namespace game;

/// Where the feet may go: the restaurant's grounds in small squares, less what stops the body.
class FloorGrid {
public:
    static constexpr float Step = 0.2f;

    explicit FloorGrid(const content::Area& grounds)
        : origin(grounds.min),
          columns(static_cast<int>(grounds.Size().x / Step) + 1),
          rows(static_cast<int>(grounds.Size().y / Step) + 1),
          open(static_cast<size_t>(columns * rows), true) {}

    /// Shuts every square whose middle lies inside.
    void Shut(const Bounds& area) {
        ForEachIn(area, [&](size_t cell) { open[cell] = false; });
    }

    /// The squares that the feet can reach from there, round what is shut and round `shunned` too.
    std::vector<bool> ReachedFrom(Vec3 start, const Bounds& shunned) const {
        std::vector<bool> reached(open.size(), false);
        std::vector<bool> passable = open;
        ForEachIn(shunned, [&](size_t cell) { passable[cell] = false; });
        const IVec2 first = CellAt(start);
        if (!Inside(first) || !passable[Index(first)]) return reached;
        std::deque<IVec2> next{first};
        reached[Index(first)] = true;
        while (!next.empty()) {
            const IVec2 cell = next.front();
            next.pop_front();
            for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
                const IVec2 to = cell + step;
                if (!Inside(to) || reached[Index(to)] || !passable[Index(to)]) continue;
                reached[Index(to)] = true;
                next.push_back(to);
            }
        }
        return reached;
    }

    /// Whether the feet may stand anywhere inside the area.
    bool AnyOpen(const Bounds& area) const {
        bool any = false;
        ForEachIn(area, [&](size_t cell) { any = any || open[cell]; });
        return any;
    }

    /// Whether any square inside the area was reached.
    bool AnyReached(const std::vector<bool>& reached, const Bounds& area) const {
        bool any = false;
        ForEachIn(area, [&](size_t cell) { any = any || reached[cell]; });
        return any;
    }

private:
    IVec2 CellAt(Vec3 point) const {
        return {static_cast<int>(std::round((point.x - origin.x) / Step)),
                static_cast<int>(std::round((point.z - origin.y) / Step))};
    }
    bool Inside(IVec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows; }
    size_t Index(IVec2 cell) const { return static_cast<size_t>(cell.y * columns + cell.x); }

    template <class Visit>
    void ForEachIn(const Bounds& area, Visit visit) const {
        const IVec2 low = glm::max(IVec2(glm::ceil((Vec2(area.min.x, area.min.z) - origin) / Step)), IVec2(0));
        const IVec2 high =
            glm::min(IVec2(glm::floor((Vec2(area.max.x, area.max.z) - origin) / Step)), IVec2(columns, rows) - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) visit(Index({x, y}));
        }
    }

    Vec2 origin;
    int columns;
    int rows;
    std::vector<bool> open;
};

/// The floor that the body covers round its feet, as the player stands: the places feel that much of it.
Bounds BodyRoundTheFeet() {
    const Ref<Object> player = CharacterMovement::Instance()->Owner();
    const Bounds feeler = player->FindChild("BackStack")->Get<BoxCollider>()->WorldBounds();
    const Vec3 feet = CharacterMovement::Instance()->Position();
    return {Vec3(feeler.min.x - feet.x, 0, feeler.min.z - feet.z),
            Vec3(feeler.max.x - feet.x, 0, feeler.max.z - feet.z)};
}

/// The floor as the player walks it: round every solid that stops the body, as far as the body is wide.
FloorGrid WalkedFloor(const content::Area& grounds) {
    FloorGrid floor(grounds);
    const Ref<CharacterController> body = CharacterMovement::Instance()->Get<CharacterController>();
    for (const Ref<Collider>& solid : Scenes::FindAll<Collider>(Hidden::Skip)) {
        if (solid->isTrigger || solid->navRole == NavRole::Ground || solid == body) continue;
        if (!(solid->layer & body->meets) || !(solid->meets & body->layer)) continue;
        // People step aside.
        if (!solid.As<BoxCollider>()) continue;
        const Bounds box = solid->WorldBounds();
        floor.Shut({box.min - body->radius, box.max + body->radius});
    }
    return floor;
}

class WaysPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Restaurants, WaysPlay, testing::Range(1, 5), testing::PrintToStringParamName());

TEST_P(WaysPlay, EveryPlaceCanBeReachedAndNoneStandsInTheOnlyWayToAnother) {
    const content::RestaurantPlan& plan = PlanOf(GetParam());
    std::vector<std::string> names;
    for (const content::Piece& block : plan.blocks) names.push_back(block.name);
    // The robot's dock is out once the robot has been shown.
    PlayTest game = OpenRestaurant(SaveUpTo(GetParam(), names), {{fmt::format("Restaurant{}_BotTut", GetParam()), 1}});
    std::vector<Place> places = PlacesOf(plan);
    std::erase_if(places, [](const Place& place) { return place.isSpot || !place.object->ActiveInHierarchy(); });
    ASSERT_GE(places.size(), 10u);

    const FloorGrid floor = WalkedFloor(plan.grounds);
    // Where the feet would have the body drawn over each place, and so be felt by it; and where they come to it, which
    // is there too, but for a showcase that stands solid on the floor and is come to beside it.
    const Bounds body = BodyRoundTheFeet();
    const float beside = CharacterMovement::Instance()->Get<CharacterController>()->radius + 2 * FloorGrid::Step;
    std::vector<Bounds> felt;
    std::vector<Bounds> near;
    for (const Place& place : places) {
        felt.push_back({place.outline.min - body.max, place.outline.max - body.min});
        near.push_back(floor.AnyOpen(felt.back()) ? felt.back()
                                                  : Bounds{felt.back().min - beside, felt.back().max + beside});
    }

    const Vec3 start = CharacterMovement::Instance()->Position();
    const std::vector<bool> everyWay = floor.ReachedFrom(start, {});
    std::string faults;
    for (size_t i = 0; i < places.size(); ++i) {
        if (!floor.AnyReached(everyWay, near[i])) faults += fmt::format("\n  {} cannot be reached", places[i].name);
    }
    // Each place in turn is walked round, as by a player who does not want what it offers just now.
    const auto within = [](const Bounds& inner, const Bounds& outer) {
        return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max));
    };
    for (size_t round = 0; round < places.size(); ++round) {
        // The player appears on it.
        if (within({start, start}, felt[round])) continue;
        const std::vector<bool> reached = floor.ReachedFrom(start, felt[round]);
        for (size_t i = 0; i < places.size(); ++i) {
            // What is reached only over the place itself lies within one body's reach of it, which the layout's own
            // check finds.
            if (i == round || places[i].piece == places[round].piece || within(felt[i], felt[round])) continue;
            if (floor.AnyReached(everyWay, near[i]) && !floor.AnyReached(reached, near[i])) {
                faults += fmt::format("\n  {} stands in the only way to {}", places[round].name, places[i].name);
            }
        }
    }
    EXPECT_EQ(faults, "") << plan.file << ", from where the player appears:";
}

}  // namespace
}  // namespace test

#include "content/models/Scenery.h"
#include "content/scenes/RestaurantScene.h"
#include "content/templates/Layers.h"

namespace content {
namespace {

/// The last floor lies at height 0, and each earlier one this much lower.
constexpr float FloorStep = 0.004f;

void AddGround(Ref<Object> parent, const Area& grounds) {
    const Ref<Object> ground = parent->AddChild("Ground", grounds.Center());
    const Vec2 size = grounds.Size();
    const auto slab = ground->Add<BoxCollider>();
    slab->size = {size.x, 1, size.y};
    slab->center = {0, -0.5f, 0};
    slab->layer = Layer::Ground;
    slab->navRole = NavRole::Ground;

    for (const float side : {-0.5f, 0.5f}) {
        AddObstacle(ground, {1, size.y + 2}, {side * (size.x + 1), 0, 0});
        AddObstacle(ground, {size.x + 2, 1}, {0, 0, side * (size.y + 1)});
    }
}

void AddWall(Ref<Object> parent, const WallPlan& wall, Theme theme) {
    const float length = wall.line.Length();
    const Ref<Object> object = parent->Attach(MakeWallModel(wall.kind, theme, length), wall.line.from, wall.line.Yaw());
    AddObstacle(object, {length, WallThickness}, {length / 2, 0, 0})->meets |= Layer::Litter;
}

void AddProp(Ref<Object> parent, const PropPlan& prop, const RestaurantPlan& plan) {
    const PropKind& kind = *FindPropKind(prop.kind);
    const Ref<Object> object = parent->Attach(MakePropModel(kind, plan.theme, prop.variant), prop.at, prop.yaw);
    object->SetLocalScale(object->LocalScale() * prop.scale);
    if (kind.footprint != Vec2(0) && plan.grounds.Contains(prop.at)) AddObstacle(object, kind.footprint);
}

/// The parts of a floor that the floors laid after it hide.
std::vector<Area> CoveredParts(const FloorPlan& floor, std::vector<FloorPlan>::const_iterator later,
                               const RestaurantPlan& plan) {
    std::vector<Area> covered;
    for (; later != plan.floors.end(); ++later) {
        const Area part{glm::max(floor.area.min, later->area.min), glm::min(floor.area.max, later->area.max)};
        if (HidesTheFloorBeneath(later->kind) && glm::all(glm::lessThan(part.min, part.max))) covered.push_back(part);
    }
    return covered;
}

}  // namespace

void AddGrounds(Site& site) {
    const RestaurantPlan& plan = site.plan;
    const Ref<Object> grounds = site.root->AddChild("Grounds");
    AddGround(grounds, plan.grounds);

    float height = -FloorStep * static_cast<float>(plan.floors.size());
    for (auto floor = plan.floors.begin(); floor != plan.floors.end(); ++floor) {
        const Ref<Object> model = grounds->Attach(
            MakeFloorModel(floor->kind, plan.theme, floor->area, CoveredParts(*floor, floor + 1, plan)));
        model->SetLocalPosition(model->LocalPosition() + AxisY * (height += FloorStep));
    }
    for (const WallPlan& wall : plan.walls) AddWall(grounds, wall, plan.theme);
    for (const PropPlan& prop : plan.props) AddProp(grounds, prop, plan);
}

}  // namespace content

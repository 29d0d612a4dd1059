#include <algorithm>

#include "content/models/Furniture.h"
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

/// Shows a piece of the floor where rugs lie, while none of them lies there in full to hide the hole beneath.
class FloorUnderRugs final : public Component {
public:
    std::vector<Ref<MeshRenderer>> rugs;

private:
    void OnAfterFrame() override {
        // A rug that pops up overshoots its size, then settles.
        constexpr float FullSize = 0.999f;
        const auto covers = [](const Ref<MeshRenderer>& rug) {
            const Vec3 scale = rug ? rug->Owner()->WorldScale() : Vec3(0);
            return rug && rug->ActiveAndEnabled() && rug->color.a >= 1 && scale.x >= FullSize && scale.z >= FullSize;
        };
        Get<MeshRenderer>()->SetEnabled(std::ranges::none_of(rugs, covers));
    }
};

struct RugPlace {
    Area box;
    std::vector<Ref<MeshRenderer>> rugs;
};

/// Rugs that lie in the same place, such as the levels of a VIP table, share it. Those that are not square to the axes
/// or at their full size are left out.
std::vector<RugPlace> RugPlaces(const Site& site) {
    constexpr float Slack = 1e-3f;
    std::vector<RugPlace> places;
    for (const Ref<MeshRenderer>& rug : site.root->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        if (!rug->HasTag(RugTag)) continue;
        const Mat4& matrix = rug->Owner()->WorldMatrix();
        const bool square = std::abs(matrix[0].x * matrix[0].z) < Slack && std::abs(matrix[2].x * matrix[2].z) < Slack;
        if (!square || glm::any(glm::notEqual(rug->Owner()->WorldScale(), Vec3(1), Slack))) continue;
        const Bounds bounds = rug->mesh->bounds.Transformed(matrix);
        const Area box{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
        const auto same = std::ranges::find_if(places, [&](const RugPlace& place) {
            return glm::all(glm::equal(place.box.min, box.min, Slack)) &&
                   glm::all(glm::equal(place.box.max, box.max, Slack));
        });
        (same != places.end() ? same->rugs : places.emplace_back(box).rugs).push_back(rug);
    }
    return places;
}

/// What lies surely under a rug: all of its box but the corners, and a rim where the rug's edge could let a sample of
/// the void through, in parts that do not overlap.
std::vector<Area> UnderRug(const Area& box) {
    constexpr float Rim = 0.03f;
    constexpr float Corner = WidestRugCorner;
    const Area inner{box.min + Rim, box.max - Rim};
    return {{{inner.min.x + Corner, inner.min.y}, {inner.max.x - Corner, inner.max.y}},
            {{inner.min.x, inner.min.y + Corner}, {inner.min.x + Corner, inner.max.y - Corner}},
            {{inner.max.x - Corner, inner.min.y + Corner}, {inner.max.x, inner.max.y - Corner}}};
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
        std::vector<Area> hidden = CoveredParts(*floor, floor + 1, plan);
        const Ref<Object> model = grounds->Attach(MakeFloorModel(floor->kind, plan.theme, floor->area, hidden));
        site.floors.push_back({model->Get<MeshRenderer>(), std::move(hidden)});
        model->SetLocalPosition(model->LocalPosition() + AxisY * (height += FloorStep));
    }
    for (const WallPlan& wall : plan.walls) AddWall(grounds, wall, plan.theme);
    for (const PropPlan& prop : plan.props) AddProp(grounds, prop, plan);
}

void LeaveOutTheFloorUnderRugs(Site& site) {
    const std::vector<FloorPlan>& floors = site.plan.floors;
    std::vector<bool> changed(floors.size());
    for (const RugPlace& place : RugPlaces(site)) {
        if (glm::any(glm::lessThanEqual(place.box.Size(), Vec2(2 * WidestRugCorner)))) continue;
        // Only the top floor shows there, and it must show alone, in one piece.
        const auto top = std::ranges::find_if(floors.rbegin(), floors.rend(), [&](const FloorPlan& floor) {
            return glm::all(glm::lessThan(floor.area.min, place.box.max)) &&
                   glm::all(glm::lessThan(place.box.min, floor.area.max));
        });
        if (top == floors.rend() || !HidesTheFloorBeneath(top->kind) || FloorMoves(top->kind) ||
            glm::any(glm::lessThan(place.box.min, top->area.min)) ||
            glm::any(glm::greaterThan(place.box.max, top->area.max)))
            continue;
        const auto index = static_cast<size_t>(std::distance(top, floors.rend()) - 1);
        Site::LaidFloor& laid = site.floors.at(index);
        const std::vector<Area> holes = UnderRug(place.box);
        laid.hidden.insert(laid.hidden.end(), holes.begin(), holes.end());
        changed[index] = true;

        const Ref<Object> patch = laid.renderer->Owner()->AddChild("FloorUnderRugs");
        patch->Add<MeshRenderer>(MakeFloorMesh(top->kind, site.theme, top->area, {}, holes), Shadow::None);
        patch->Add<FloorUnderRugs>()->rugs = place.rugs;
    }
    for (size_t i = 0; i < floors.size(); ++i) {
        if (changed[i]) {
            site.floors[i].renderer->mesh =
                MakeFloorMesh(floors[i].kind, site.theme, floors[i].area, site.floors[i].hidden);
        }
    }
}

}  // namespace content

#include "play/Places.h"

#include <map>

#include "content/templates/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "play/Restaurant.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/RewardPosition.h"
#include "restaurant/service/LostObject.h"
#include "restaurant/service/RewardBox.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

/// The pad of a pickup that appears at a reward spot.
constexpr float PickupPadWidth = 1.6f;

Bounds OnTheFloor(Bounds bounds) {
    bounds.min.y = bounds.max.y = 0;
    return bounds;
}

Bounds Square(Vec3 center, Vec2 size) {
    const Vec3 half{size.x / 2, 0, size.y / 2};
    return {Vec3(center.x, 0, center.z) - half, Vec3(center.x, 0, center.z) + half};
}

/// A small thing's sensor reaches toward the camera beyond it; what is drawn is as deep as it is wide.
Bounds DrawnOfReach(Ref<Object> object) {
    Bounds reach = OnTheFloor(object->Get<BoxCollider>()->WorldBounds());
    reach.min.z = reach.max.z - reach.Size().x;
    return reach;
}

class PlaceFinder {
public:
    explicit PlaceFinder(const content::RestaurantPlan& plan) {
        for (const auto* pieces : {&plan.blocks, &plan.fixtures}) {
            for (const content::Piece& piece : *pieces) pieceNamed[piece.name] = &piece;
        }
    }

    /// The piece whose object holds that one; null for what belongs to no piece, such as the tutorial's pads.
    std::pair<const content::Piece*, Ref<Object>> PieceOf(Ref<Object> object) const {
        for (; object; object = object->Parent()) {
            if (const auto found = pieceNamed.find(object->name); found != pieceNamed.end()) {
                return {found->second, object};
            }
        }
        return {nullptr, {}};
    }

    void Add(std::vector<Place>& places, Ref<Object> object, const std::string& what, const Bounds& outline) const {
        const auto [piece, pieceObject] = PieceOf(object);
        if (!piece) {
            if (keepStrays) places.push_back({what, nullptr, false, outline, object});
            return;
        }
        std::string path = what;
        for (Ref<Object> up = object->Parent(); up && up != pieceObject; up = up->Parent())
            path.insert(0, "/").insert(0, up->name);
        Place place{piece->name + " " + path, piece, false, outline, object};
        if (const auto block = pieceObject->Get<Block>(); block && block->builder) {
            for (Ref<Object> up = object; up && up != pieceObject; up = up->Parent()) {
                if (up == block->builder) place.isSpot = true;
            }
        }
        places.push_back(std::move(place));
    }

    /// Also what belongs to no piece.
    bool keepStrays = false;

private:
    std::map<std::string, const content::Piece*, std::less<>> pieceNamed;
};

/// What the body stands on, above the decal and its face, or the robot dock's sign.
Ref<Object> HolderOf(Ref<Object> outline) {
    Ref<Object> holder = outline->Parent();
    while (holder->name == "Face" || holder->name == "Decal" || holder->name == "Sign") holder = holder->Parent();
    return holder;
}

/// Whether the place is there only once that block is built.
bool Needs(const content::RestaurantPlan& plan, const Place& place, const std::string& block) {
    const content::Piece* first = nullptr;
    if (place.isSpot) {
        first = Predecessor(plan, *place.piece);
    } else if (plan.FindBlock(place.piece->name)) {
        first = place.piece;
    } else if (!place.piece->parent.empty()) {
        first = plan.FindBlock(place.piece->parent);
    }
    for (const content::Piece* up = first; up; up = Predecessor(plan, *up)) {
        if (up->name == block) return true;
    }
    return false;
}

}  // namespace

const content::Piece* Predecessor(const content::RestaurantPlan& plan, const content::Piece& block) {
    if (!block.parent.empty()) return plan.FindBlock(block.parent);
    const auto zone = std::ranges::find(plan.zones, block.name, &content::ZonePlan::firstBlock);
    if (zone == plan.zones.end() || zone == plan.zones.begin()) return nullptr;
    const auto opener = std::ranges::find(plan.blocks, zone - plan.zones.begin() + 1, &content::Piece::opens);
    return opener != plan.blocks.end() ? &*opener : nullptr;
}

Bounds DrawnOutline(Ref<Object> spot) {
    const Ref<Object> outline = spot->name == "Outline" ? spot : spot->FindDescendant("Outline");
    const UIArea area = outline->Get<UIRect>()->Area();
    Bounds floor{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec3 at = outline->ToWorld(Vec3(corner, 0));
        floor = {glm::min(floor.min, at), glm::max(floor.max, at)};
    }
    return OnTheFloor(floor);
}

std::vector<Place> PlacesOf(const content::RestaurantPlan& plan) {
    const PlaceFinder finder(plan);
    std::vector<Place> places;
    for (const auto& rect : Scenes::FindAll<UIRect>(Hidden::Include)) {
        if (rect->Owner()->name != "Outline") continue;
        const Ref<Object> holder = HolderOf(rect->Owner());
        // The courier's spot is drawn for the courier alone.
        if (finder.PieceOf(holder).first && finder.PieceOf(holder).first->kind == "deliverySpot") continue;
        finder.Add(places, holder, holder->name, DrawnOutline(rect->Owner()));
    }
    for (const auto& find : Scenes::FindAll<LostObject>(Hidden::Include)) {
        finder.Add(places, find->Owner(), "Find", DrawnOfReach(find->Owner()));
    }
    for (const auto& present : Scenes::FindAll<RewardBox>(Hidden::Include)) {
        finder.Add(places, present->Owner(), "Present", DrawnOfReach(present->Owner()));
    }
    for (const auto& spot : Scenes::FindAll<RewardPosition>(Hidden::Include)) {
        finder.Add(places, spot->Owner(), "RewardSpot", Square(spot->Owner()->Position(), Vec2(PickupPadWidth)));
    }
    for (const content::Piece& piece : plan.fixtures) {
        const Ref<Object> object = Scenes::Find(piece.name, Hidden::Include);
        if (!object) continue;
        if (piece.kind == "showcase") {
            if (const Ref<Object> stand = object->FindChild("Stand")) {
                finder.Add(places, stand, "Stand", OnTheFloor(stand->Get<BoxCollider>()->WorldBounds()));
            }
        }
    }
    return places;
}

std::vector<Place> LabelsOf(const content::RestaurantPlan& plan) {
    const PlaceFinder finder(plan);
    std::vector<Place> labels;
    // Named after its piece and itself, or a badge after its spot, which may be one of several of the piece.
    const auto add = [&](Ref<Object> label, Ref<Object> namedAfter, const std::string& name) {
        const Vec3 at = label->Position();
        const size_t before = labels.size();
        finder.Add(labels, namedAfter, name, {Vec3(at.x, 0, at.z), Vec3(at.x, 0, at.z)});
        if (labels.size() == before) return;
        labels.back().object = label;
        if (namedAfter == label) labels.back().name = labels.back().piece->name + " " + name;
    };
    for (const auto& canvas : Scenes::FindAll<Canvas>(Hidden::Include)) {
        if (canvas->space != Canvas::Space::World) continue;
        const Ref<Object> board = canvas->Owner();
        if (canvas->facesCamera) {
            if (board->name != "UpgradeMenu") add(board, board, board->name);
            continue;
        }
        // On the floor, what bears a text is a badge: a price, an amount or a level.
        for (const auto& text : board->GetAllInChildren<Text>(Hidden::Include)) {
            const Ref<Object> badge = text->Owner()->Parent();
            if (badge != board) add(badge, board->Parent(), board->Parent()->name + " " + badge->name);
        }
    }
    return labels;
}

std::vector<Place> SolidsOf(const content::RestaurantPlan& plan) {
    PlaceFinder finder(plan);
    finder.keepStrays = true;
    std::vector<Place> solids;
    for (const auto& box : Scenes::FindAll<BoxCollider>(Hidden::Include)) {
        // The wrecks of a first visit are cleared before any place of their zone appears.
        if (box->isTrigger || !(box->layer & content::Layer::Solid) || box->navRole == NavRole::Ground) continue;
        if (box->Owner()->name == "Wreck") continue;
        finder.Add(solids, box->Owner(), box->Owner()->name, OnTheFloor(box->WorldBounds()));
        // A fence across a gate stands until the zone's block is built, as that block's spot does.
        Place& solid = solids.back();
        for (const content::Piece& block : plan.blocks) {
            for (const content::Segment& gate : block.gates) {
                if (!solid.piece && glm::distance(gate.from, box->Owner()->Position()) < 0.01f) {
                    solid = {block.name + " fence", &block, true, solid.outline, solid.object};
                }
            }
        }
    }
    return solids;
}

Layout LayoutOf(int restaurant) {
    const content::RestaurantPlan& plan = PlanOf(restaurant);
    Layout layout;
    const auto keep = [](std::vector<Place>& into, std::vector<Place> from, auto wanted) {
        for (Place& one : from) {
            one.object = {};
            if (wanted(one)) into.push_back(std::move(one));
        }
    };
    {
        // What is built grows from nothing, so the spots and what stands in their way are taken before.
        const PlayTest bare = OpenRestaurant(restaurant);
        keep(layout.places, PlacesOf(plan), [](const Place& one) { return one.isSpot; });
        keep(layout.solids, SolidsOf(plan), [](const Place& one) { return !one.piece || one.isSpot; });
    }
    std::vector<std::string> names;
    for (const content::Piece& block : plan.blocks) names.push_back(block.name);
    const PlayTest built = OpenRestaurant(SaveUpTo(restaurant, names));
    keep(layout.places, PlacesOf(plan), [](const Place& one) { return !one.isSpot; });
    keep(layout.solids, SolidsOf(plan), [](const Place& one) { return one.piece && !one.isSpot; });
    return layout;
}

bool MayMeet(const content::RestaurantPlan& plan, const Place& one, const Place& other) {
    if (!one.piece || !other.piece) return true;
    // One thing's own parts, such as the dishes of an order table or a present on its floor, are laid out together.
    if (one.piece == other.piece) return false;
    if (one.isSpot && Needs(plan, other, one.piece->name)) return false;
    return !(other.isSpot && Needs(plan, one, other.piece->name));
}

Vec2 Gaps(const Bounds& one, const Bounds& other) {
    const Vec3 gaps = glm::max(other.min - one.max, one.min - other.max);
    return {gaps.x, gaps.z};
}

}  // namespace test

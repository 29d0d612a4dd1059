/*
 * Holds the shared lookup from piece names to objects while a scene is put together. LayOutPieces
 * creates every zone root and piece object before anything is built, so a builder can look up a
 * piece that comes after it. Wiring that needs another piece's finished parts goes through Later
 * and runs in FinishWiring.
 */
#include "content/scenes/Site.h"

#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"

namespace content {

Site::Site(const RestaurantPlan& plan, const Catalogues& catalogues, bool tutorial, Ref<Object> root)
    : plan(plan), catalogues(catalogues), theme(plan.theme), tutorial(tutorial), root(root) {}

void Site::LayOutPieces() {
    for (size_t i = 0; i < plan.zones.size(); ++i) zoneRoots.push_back(root->AddChild(fmt::format("Zone{}", i + 1)));
    blocks->zones = zoneRoots;

    for (const Piece& piece : plan.fixtures) Place(piece);
    for (const Piece& piece : plan.blocks) {
        const auto block = Place(piece)->Add<Block>();
        block->starRewardCount = piece.stars;
        block->effectiveInGameProgress = piece.stars > 0;
        block->zoomOnVisible = piece.zoom;
        block->foodType = piece.food;
    }
    // A second pass, since a parent may stand later in the plan than its child.
    for (const Piece& piece : plan.blocks) {
        if (!piece.parent.empty()) BlockOf(piece.name)->parent = ObjectOf(piece.parent);
    }
}

Ref<Object> Site::Place(const Piece& piece) {
    const Ref<Object> object = ZoneRoot(piece.zone)->AddChild(piece.name, piece.at);
    object->SetLocalEuler({0, piece.yaw, 0});
    // Its own signs may stand over its own spot and pads; those of others step aside.
    object->Add<LabelGroup>();
    // One map holds fixtures and blocks alike, so a name must be unique over both.
    return objects[piece.name] = object;
}

// Zone 1 is index 0; zone 0 or one past the last makes `at` throw.
Ref<Object> Site::ZoneRoot(int zone) const { return zoneRoots.at(static_cast<size_t>(zone - 1)); }

Ref<Object> Site::ObjectOf(std::string_view pieceName) const {
    const auto found = objects.find(pieceName);
    if (found == objects.end()) plan.Fail(pieceName, "there is no such piece");
    return found->second;
}

Ref<Block> Site::BlockOf(std::string_view pieceName) const { return ObjectOf(pieceName)->Get<Block>(); }

std::vector<const Piece*> Site::PiecesOfKind(std::string_view kind) const {
    std::vector<const Piece*> found;
    for (const auto* pieces : {&plan.blocks, &plan.fixtures}) {
        for (const Piece& piece : *pieces) {
            if (piece.kind == kind) found.push_back(&piece);
        }
    }
    return found;
}

void Site::Later(std::function<void()> wire) { pendingWiring.push_back(std::move(wire)); }

void Site::FinishWiring() {
    // Each batch is taken out before it runs, since wiring may call Later again; what it adds runs
    // in the next round.
    while (!pendingWiring.empty()) {
        for (const auto& wire : std::exchange(pendingWiring, {})) wire();
    }
}

}  // namespace content

#include <map>

#include "content/data/RestaurantPlan.h"
#include "content/models/Scenery.h"
#include "content/templates/PieceKinds.h"

namespace content {
namespace {

std::string Unknown(std::string_view what, std::string_view name) {
    return fmt::format("unknown {} \"{}\"", what, name);
}

void CheckScenery(const RestaurantPlan& plan) {
    const auto check = [&](std::string_view list, const auto& entries, auto isKind) {
        for (const auto& entry : entries) {
            if (!isKind(entry.kind)) plan.Fail(list, Unknown("kind", entry.kind));
        }
    };
    check("floors", plan.floors, IsFloorKind);
    check("walls", plan.walls, IsWallKind);
    check("props", plan.props, FindPropKind);
}

void CheckPiece(const RestaurantPlan& plan, const Piece& piece, PieceKind::Role role) {
    const PieceKind* kind = FindPieceKind(piece.kind);
    if (!kind || kind->role != role) plan.Fail(piece.name, Unknown("kind", piece.kind));
    if (!piece.parent.empty() && !plan.FindBlock(piece.parent)) plan.Fail(piece.name, Unknown("parent", piece.parent));
    if (!piece.link.empty() && !plan.FindBlock(piece.link)) plan.Fail(piece.name, Unknown("link", piece.link));
}

/// What must be built before this block's spot can appear; null for the restaurant's first block.
const Piece* Predecessor(const RestaurantPlan& plan, const Piece& block) {
    if (!block.parent.empty()) return plan.FindBlock(block.parent);
    const auto zone = std::ranges::find(plan.zones, block.name, &ZonePlan::firstBlock);
    if (zone == plan.zones.end()) plan.Fail(block.name, "has no parent, and is no zone's first block");
    if (zone == plan.zones.begin()) return nullptr;

    const auto opener = std::ranges::find(plan.blocks, zone - plan.zones.begin() + 1, &Piece::opens);
    if (opener == plan.blocks.end()) plan.Fail(block.name, "no block opens its zone");
    return &*opener;
}

void CheckTree(const RestaurantPlan& plan) {
    for (const ZonePlan& zone : plan.zones) {
        if (!plan.FindBlock(zone.firstBlock)) plan.Fail("zones", Unknown("first block", zone.firstBlock));
    }
    for (const Piece& block : plan.blocks) {
        size_t steps = 0;
        for (const Piece* before = Predecessor(plan, block); before; before = Predecessor(plan, *before)) {
            if (before == &block) plan.Fail(block.name, "its parents form a cycle");
            // Below a cycle, not in it: one of its members will be named.
            if (++steps > plan.blocks.size()) break;
        }
    }
}

void CheckStars(const RestaurantPlan& plan) {
    int stars = 0;
    for (const Piece& block : plan.blocks) stars += block.stars;
    if (stars != plan.maxStars) {
        plan.Fail("maxStars", fmt::format("is {}, but the blocks' stars add up to {}", plan.maxStars, stars));
    }
}

}  // namespace

void CheckPlans(const std::vector<RestaurantPlan>& plans) {
    std::map<std::string, std::string> fileOfName;
    for (const RestaurantPlan& plan : plans) {
        const auto check = [&](const std::vector<Piece>& pieces, PieceKind::Role role) {
            for (const Piece& piece : pieces) {
                const auto [first, isNew] = fileOfName.emplace(piece.name, plan.file);
                if (!isNew) plan.Fail(piece.name, fmt::format("the name is already used in {}", first->second));
                CheckPiece(plan, piece, role);
            }
        };
        check(plan.blocks, PieceKind::Role::Block);
        check(plan.fixtures, PieceKind::Role::Fixture);
        CheckScenery(plan);
        CheckTree(plan);
        CheckStars(plan);
        CheckReach(plan);
    }
}

}  // namespace content

/*
 * Checks the restaurants' plans and reports a fault through the plan's Fail, under the piece or
 * list concerned. For each plan it goes from the single piece to the whole: names, kinds and
 * references, then scenery, the order in which blocks unlock, the blocks that must exist, the
 * stars and the reach. That order is binding, because later checks follow references that earlier
 * ones have found to be good.
 */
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
    // A kind that exists but has the other role counts as unknown too, so a fixture's kind cannot
    // stand among the blocks.
    if (!kind || kind->role != role) plan.Fail(piece.name, Unknown("kind", piece.kind));
    if (!piece.parent.empty() && !plan.FindBlock(piece.parent)) plan.Fail(piece.name, Unknown("parent", piece.parent));
    if (!piece.link.empty() && !plan.FindBlock(piece.link)) plan.Fail(piece.name, Unknown("link", piece.link));
}

bool HasQueueFor(const RestaurantPlan& plan, FoodType food) {
    // Only fixtures are searched, so a queue does not count if it is listed among the blocks.
    return std::ranges::any_of(plan.fixtures, [&](const Piece& at) { return at.kind == "queue" && at.food == food; });
}

/// What its template takes for granted. A scene may be built hours into a game, which is too late to find out.
void CheckNeeds(const RestaurantPlan& plan, const Piece& piece) {
    const auto isOneOf = [&](std::initializer_list<std::string_view> kinds) {
        return std::ranges::count(kinds, piece.kind) > 0;
    };
    if (isOneOf({"water", "sand"}) && !piece.area) plan.Fail(piece.name, "it needs an area");
    // CheckPiece has already run on this piece, so a link that is not empty leads to a block and
    // FindBlock gives no null here.
    if (piece.kind == "barCleaner" && (piece.link.empty() || plan.FindBlock(piece.link)->kind != "sprayShelf")) {
        plan.Fail(piece.name, "its link is not a spray shelf");
    }
    if (isOneOf({"table", "vipTable", "sunbeds", "hammocks", "toilet", "orderTable"}) &&
        !HasQueueFor(plan, piece.food)) {
        plan.Fail(piece.name, "no queue has its food, so no guest would come");
    }
}

const Piece& RequireBlock(const RestaurantPlan& plan, std::string_view kind) {
    const auto found = std::ranges::find(plan.blocks, kind, &Piece::kind);
    if (found == plan.blocks.end()) plan.Fail("blocks", fmt::format("there is no {}", kind));
    // Relies on Fail not returning, as found would otherwise be the end of the list.
    return *found;
}

void CheckEssentials(const RestaurantPlan& plan) {
    for (const char* kind : {"table", "bin", "assistant"}) RequireBlock(plan, kind);
    const Piece& cashier = RequireBlock(plan, "cashier");
    if (plan.restaurant != RestaurantName::Restaurant1) return;

    // CheckTree must have run before this: it has found every zone's first block, and it fails if
    // there are blocks but no zone, so neither front nor the dereference can miss.
    const Piece& first = *plan.FindBlock(plan.zones.front().firstBlock);
    if (first.kind != "table") plan.Fail(first.name, "the tutorial needs the first block to be a table");
    // Some block has to name the cashier as its parent, so that building the cashier leads on to
    // another.
    if (std::ranges::count(plan.blocks, cashier.name, &Piece::parent) == 0) {
        plan.Fail(cashier.name, "the tutorial needs a block that follows it");
    }
}

/// What must be built before this block's spot can appear; null for the restaurant's first block.
const Piece* Predecessor(const RestaurantPlan& plan, const Piece& block) {
    // CheckPiece has made sure that the parent exists. An unknown one would give null here and
    // pass for the restaurant's first block.
    if (!block.parent.empty()) return plan.FindBlock(block.parent);
    const auto zone = std::ranges::find(plan.zones, block.name, &ZonePlan::firstBlock);
    if (zone == plan.zones.end()) plan.Fail(block.name, "has no parent, and is no zone's first block");
    if (zone == plan.zones.begin()) return nullptr;

    // Zones are numbered from 1 in opens: for the second zone, at index 1, the sum is 2, so the
    // block with opens equal to 2 comes before it.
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
        // If A and B are each other's parent, the walk from A goes to B and then back to A, and
        // fails. Predecessor also crosses from a zone to the block that opens it, so a zone opened
        // from within itself is found as well. Without a cycle, the walk ends at null.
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
    // The total must match exactly, so a change to any block's stars calls for the same change to
    // maxStars.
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
                // The map spans all plans, so a name must be unique across restaurants and among
                // blocks and fixtures together. When the name is taken, emplace changes nothing
                // and gives the earlier entry, whose file goes into the message.
                const auto [first, isNew] = fileOfName.emplace(piece.name, plan.file);
                if (!isNew) plan.Fail(piece.name, fmt::format("the name is already used in {}", first->second));
                CheckPiece(plan, piece, role);
                CheckNeeds(plan, piece);
            }
        };
        check(plan.blocks, PieceKind::Role::Block);
        check(plan.fixtures, PieceKind::Role::Fixture);
        CheckScenery(plan);
        CheckTree(plan);
        CheckEssentials(plan);
        CheckStars(plan);
        CheckReach(plan);
    }
}

}  // namespace content

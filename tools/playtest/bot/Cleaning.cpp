/*
 * Cleans up after the guests: litter, the dirty floor, the tables and whatever is piled on the
 * player's back. Each errand reads the scene afresh and takes one step, so washing a whole floor
 * is the sum of many calls. Nothing about progress is stored here, and a thing that could not be
 * done is skipped through the bot's put-off list. Scrubbing and clearing tables share `EmptyBack`,
 * since a loaded back gets in the way of both.
 */
#include <algorithm>

#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/StackManager.h"
#include "playtest/bot/Errands.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/cleaning/TrashGenerator.h"

namespace playtest::errands {
namespace {

/// Nearly the width that the floor machine washes.
constexpr float LaneWidth = 4.4f;

/// The crossings of a grid of lanes at which dust still lies.
std::vector<Vec3> DustyPlaces(const DustyFloorManager& floor, float spacing) {
    std::vector<Vec3> places;
    for (const DustyFloor& area : floor.dustyFloors) {
        if (!area.isActive) continue;
        const Bounds bounds = area.dustyFloorRenderer->WorldBounds();
        const auto dust = area.dustyFloorRenderer->Get<PaintableTexture>();
        // Samples lie in the middle of the cells. With a spacing of 4.4, an area from 0 to 10 is
        // probed at 2.2 and 6.6. An area no wider than half a spacing yields no place at all.
        for (float z = bounds.min.z + spacing / 2; z < bounds.max.z; z += spacing) {
            for (float x = bounds.min.x + spacing / 2; x < bounds.max.x; x += spacing) {
                if (dust->IsPaintedAt({x, 0, z})) places.emplace_back(x, 0, z);
            }
        }
    }
    return places;
}

void PushFloorMachine(Bot& bot, const DustyFloorManager& floor) {
    constexpr float Reach = 1.2f;
    // The finer grid, at about 1.47, is tried only when the coarse one has no dusty place left
    // that is beyond `Reach` and can be got to. It finds the dust that remains between the lanes.
    for (const float spacing : {LaneWidth, LaneWidth / 3}) {
        std::vector<Vec3> places = DustyPlaces(floor, spacing);
        // With the nearest first, the search below stops at the first place that fits and asks
        // `CanGetTo` no more often than it must.
        std::ranges::stable_sort(places, {}, [&](Vec3 place) { return bot.DistanceTo(place); });
        const auto next = std::ranges::find_if(
            places, [&](Vec3 place) { return bot.DistanceTo(place) > Reach && bot.CanGetTo(place, Reach); });
        if (next != places.end()) return bot.WalkTo(*next);
    }
}

bool BackIsFull() {
    const auto back = StackManager::Instance();
    return back->GetCurrentStackCount() >= back->GetCapacity();
}

bool HasWorkForPlayer(Ref<Block> seat) {
    const Ref<TrashGenerator> table = seat->trashGenerator;
    if (!IsShown(table) || seat->IsBusy()) return false;
    // Trash decides alone. With a full back such a table is no work, even if it needs washing too.
    if (table->TrashCount() > 0) return !BackIsFull();
    // A table that somebody else is washing is left to them.
    return !table->IsWashed() && (!table->Washer() || table->Washer() == StackManager::Instance()->stackCollider);
}

/// The nearest, unless a corner of the room has been forgotten.
Ref<Block> SeatToClear(const Bot& bot) {
    // A seat unused for seven minutes at the far end goes before a near one used a minute ago.
    // Only when there is no such seat does any other count.
    for (const Duration unused : {Duration(6min), Duration(0)}) {
        const Ref<Block> seat = bot.Nearest(bot.Sees().seats, [&](Ref<Block> one) {
            // `Nearest` asks about the block's own object, but `ClearTables` attends the table's,
            // so that one has to be checked for being put off as well.
            return HasWorkForPlayer(one) && bot.UnusedFor(one) >= unused && !bot.IsPutOff(one->trashGenerator->Owner());
        });
        if (seat) return seat;
    }
    return {};
}

bool EmptyBack(Bot& bot) {
    const auto isEmpty = [] { return StackManager::Instance()->GetCurrentStackCount() == 0; };
    // False means that the back is empty or no bin is to be had. A failed attempt still counts as
    // a step, and puts the bin off.
    const Ref<TrashBinManager> bin = isEmpty() ? nullptr : bot.Nearest(bot.Sees().bins);
    if (!bin) return false;
    bot.Attend(bin->Owner(), isEmpty, 6s);
    return true;
}

}  // namespace

bool Vacuum(Bot& bot) {
    // Heaps without children are passed over, or the nearest empty one would hide a fuller one
    // further away.
    const Ref<Object> heap = bot.Nearest(bot.Sees().heaps, [](Ref<Object> one) { return one->ChildCount() > 0; });
    const Ref<Object> piece = heap ? bot.Nearest(heap->Children()) : nullptr;
    if (!piece) return false;
    bot.Attend(
        piece, [&] { return !piece; }, 0.3s);
    return true;
}

bool ScrubFloor(Bot& bot) {
    const auto floor = DustyFloorManager::Instance();
    if (!floor) return false;
    // This comes before the check for a station put off, so that washing already begun goes on
    // regardless.
    if (floor->IsScrubbing()) {
        PushFloorMachine(bot, *floor);
        return true;
    }
    const Ref<Object> station = floor->playerCollider->Owner();
    if (!floor->FloorIsDirty() || floor->IsAIActive() || bot.IsPutOff(station)) return false;
    // Whoever takes the machine loses what he carries.
    if (!EmptyBack(bot))
        bot.Attend(
            station, [&] { return floor->IsScrubbing(); }, 2s);
    return true;
}

bool ClearTables(Bot& bot) {
    const Ref<Block> seat = SeatToClear(bot);
    // With a full back, a bin 5 away goes before a table 8 away, but a table 3 away is washed
    // first.
    const Ref<TrashBinManager> bin = bot.Nearest(bot.Sees().bins);
    // With a full back, only a table on the way is worth washing first.
    if (!seat || (BackIsFull() && bin && bot.DistanceTo(bin->Position()) < bot.DistanceTo(seat->Position())))
        return EmptyBack(bot);
    // The test covers both jobs: once the trash is gone, an unwashed table is still work, so the
    // same visit goes on to the washing. A back that fills up ends it early.
    bot.Attend(
        seat->trashGenerator->Owner(), [&] { return !HasWorkForPlayer(seat); }, 6s);
    return true;
}

bool WaitAtTheBin(Bot& bot) {
    // Off the pads, which act only on somebody who comes anew.
    const Ref<TrashBinManager> bin = bot.Nearest(bot.Sees().bins);
    if (!bin) return false;
    bot.WalkTo(bin->Position());
    return true;
}

}  // namespace playtest::errands

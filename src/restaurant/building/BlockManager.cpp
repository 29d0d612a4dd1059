/*
 * Sorts the scene's blocks into lists of built seats, by zone and by food, and picks from them a
 * seat for a customer or a table for a cleaner. The full lists are gathered once at creation;
 * `CalculateUnlockedBlocks` derives the others from them and the saved flags, so it has to run
 * again after a block is built. At the start it runs before the customer process begins. For the
 * night, one call stops the trash and another watches for cleared tables.
 */
#include "restaurant/building/BlockManager.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/IfPresent.h"
#include "core/MyExtensions.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/CustomerManager.h"

namespace game {

namespace {

using Blocks = BlockManager::Blocks;

constexpr float NightTrashStopDelay = 2;
/// With no more of the night left than this, it is not cut short.
constexpr int LastNightSeconds = 3;

// Drops null entries and keeps the order, which is why loops over a fresh result use the seats
// without a null check.
Blocks BuiltSeats(const Blocks& blocks) {
    Blocks seats;
    std::ranges::copy_if(blocks, std::back_inserter(seats), [](Ref<Block> block) {
        return block && block->isRelaxPosition && block->IsBuildingUnlocked();
    });
    return seats;
}

int Places(const Blocks& seats) {
    int places = 0;
    for (const auto& seat : seats) places += seat->CustomerCapacity();
    return places;
}

// Null when no seat qualifies. The comparison is strict, so the first of equals wins: of distances
// 5, 3 and 3 it takes the second seat.
Ref<Block> NearestToClean(const Blocks& seats, Vec3 from, Ref<Block> except) {
    Ref<Block> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& seat : seats) {
        if (seat == except || seat->IsBusy() || seat->IsClean()) continue;
        if (seat->isAssistantTargeted || !seat->assistantSelectable) continue;
        if (const float distance = glm::distance(from, seat->Position()); distance < least) {
            least = distance;
            nearest = seat;
        }
    }
    return nearest;
}

}  // namespace

void BlockManager::OnCreate() {
    ClaimInstance();
    allBlockes = Scenes::FindAll<Block>(Hidden::Include);
    // A null root still adds an empty list; skipping it would shift the later zones away from
    // their `ZoneName` values.
    for (const auto& zone : zones)
        allBlockesByZone.push_back(zone ? zone->GetAllInChildren<Block>(Hidden::Include) : Blocks());
}

void BlockManager::OnStart() {
    CalculateUnlockedBlocks(true);
    if (const auto customers = CustomerManager::Instance()) customers->StartCustomerProcess(true);
    // Catches up on spots whose parent was built only in the save, as `Block::UnlockInSave` does,
    // or whose reveal was still waiting for its delay.
    UnlockChildStationsBuilder();
    Run(_randomizeBlocksList());
}

void BlockManager::CalculateUnlockedBlocks(bool isFirstCall) {
    unlockedBlocksByZone.clear();
    for (const Blocks& zone : allBlockesByZone) unlockedBlocksByZone.push_back(BuiltSeats(zone));
    unlockedBlocks = BuiltSeats(allBlockes);

    unlockedBlockesByFoodType.clear();
    const auto customers = CustomerManager::Instance();
    // The zone list and the overall list are complete by now; only the lists by food stay empty
    // without a customer manager.
    if (!customers) return;
    for (const auto& seat : unlockedBlocks) {
        // A seat whose food is not served here is left out of this map but still counts in
        // `unlockedBlocks`.
        if (std::ranges::count(customers->foodTypes, seat->foodType) > 0)
            unlockedBlockesByFoodType[seat->foodType].push_back(seat);
    }
    customers->InitCustomers(isFirstCall);
}

const Blocks& BlockManager::UnlockedBlocksByFoodType(FoodType foodType) const {
    // Gives the returned reference something that outlives the call when the food has no seats.
    static const Blocks none;
    const auto seats = unlockedBlockesByFoodType.find(foodType);
    return seats != unlockedBlockesByFoodType.end() ? seats->second : none;
}

int BlockManager::AllCustomerCapacity() const { return Places(unlockedBlocks); }
int BlockManager::CustomerCapacityByFoodType(FoodType foodType) const {
    return Places(UnlockedBlocksByFoodType(foodType));
}

void BlockManager::UnlockChildStationsBuilder(Ref<Object> parent) {
    for (const auto& block : allBlockes) {
        // Without the middle test a null argument would match every block that has no parent.
        if (block && block->parent && block->parent == parent) block->UnlockBuilder(true);
    }
}

void BlockManager::UnlockChildStationsBuilder() {
    for (const auto& block : allBlockes) {
        const Ref<Block> parent = block && block->parent ? block->parent->Get<Block>() : nullptr;
        if (parent && parent->IsBuildingUnlocked()) block->UnlockBuilder(false);
    }
}

void BlockManager::UnlockAllBlocks() {
    for (const auto& block : allBlockes) {
        if (block) block->UnlockBuilding();
    }
}

Routine BlockManager::_randomizeBlocksList() {
    while (true) {
        co_await Seconds(randomizeBlocksInterval);
        // `GetFreeAndCleanBlock` takes the first seat that fits, so without shuffling the same
        // tables would fill first. A rebuild of the lists brings back the scene order until the
        // next round.
        for (auto& [foodType, seats] : unlockedBlockesByFoodType) seats = MyExtensions::Randomize(seats);
    }
}

Ref<Block> BlockManager::GetFreeAndCleanBlock(FoodType foodType) {
    const Blocks& seats = UnlockedBlocksByFoodType(foodType);
    // With no seat built for this food, the sign is left as it is.
    if (seats.empty()) return {};

    const auto customers = CustomerManager::Instance();
    const auto sign = customers->GetManagerData(foodType).noSeatImage;
    for (const auto& seat : seats) {
        if (seat->IsBusy() || seat->IsTargeted() || !seat->IsClean()) continue;
        SetShown(sign, false);
        return seat;
    }
    // Shown only if somebody is waiting; with an empty queue the sign keeps its state.
    if (!customers->Queue(foodType).empty()) SetShown(sign, true);
    return {};
}

Ref<Block> BlockManager::GetDirtyBlockForAssistant(Vec3 assistantPosition, ZoneName workingZone,
                                                   Ref<Block> currentBlock) const {
    // The cast is unsigned, so a negative value also fails the bound and falls through to the
    // search of all zones.
    if (const auto zone = static_cast<size_t>(workingZone); zone < unlockedBlocksByZone.size()) {
        if (const auto seat = NearestToClean(unlockedBlocksByZone[zone], assistantPosition, currentBlock)) return seat;
    }
    // No seat is excepted here, so `currentBlock` may be returned again if it still needs cleaning
    // and nobody has claimed it.
    return NearestToClean(unlockedBlocks, assistantPosition, {});
}

void BlockManager::DeactiveAllTrashGenerators() {
    CallAfter(NightTrashStopDelay, &BlockManager::_DeactiveAllTrashGenerators);
}

void BlockManager::_DeactiveAllTrashGenerators() {
    for (const auto& seat : unlockedBlocks) {
        if (seat->trashGenerator) seat->trashGenerator->Active(false, false);
        // `NearestToClean` skips busy and claimed seats, so clearing both marks opens every built
        // seat to the cleaners.
        seat->SetIsBusy(false);
        seat->isAssistantTargeted = false;
    }
}

void BlockManager::CheckAllBlockesHasNoTrash() { Run(EndNightWhenCleared()); }

Routine BlockManager::EndNightWhenCleared() {
    // Tests the trash and not `IsClean`, so a table that is merely unwashed does not hold up the
    // new day, nor does one that assistants may not select.
    const auto needsClearing = [](Ref<Block> seat) { return seat->assistantSelectable && !seat->HasNoTrash(); };
    // Checked once a second. With 4 s left the tables are still looked at; at 3 s the routine ends
    // without starting the day.
    while (MetaManager::Instance()->BoosterRemainingTime() > LastNightSeconds) {
        if (std::ranges::none_of(unlockedBlocks, needsClearing)) {
            MetaManager::Instance()->StartNewDay();
            co_return;
        }
        co_await Seconds(1);
    }
}

}  // namespace game

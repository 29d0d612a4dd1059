#pragma once

#include <map>

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/building/ZoneName.h"
#include "restaurant/customers/FoodType.h"

namespace game {

class Block;

/// The scene's registry of blocks, which also sets the customers going. It finds the blocks when it is created, hidden
/// ones too; blocks added later are unknown to it.
class BlockManager final : public Instanced<BlockManager> {
public:
    using Blocks = std::vector<Ref<Block>>;
    static constexpr float randomizeBlocksInterval = 30;

    /// Entry i is the root over the blocks of the zone whose `ZoneName` value is i.
    std::vector<Ref<Object>> zones;

    const Blocks& AllBlockes() const { return allBlockes; }
    /// The built seats. These lists are rebuilt whenever something is built.
    const Blocks& UnlockedBlocks() const { return unlockedBlocks; }
    const Blocks& UnlockedBlocksByFoodType(FoodType foodType) const;
    int UnlockedBlocksCount() const { return static_cast<int>(unlockedBlocks.size()); }
    /// Counted in places, not in tables.
    int AllCustomerCapacity() const;
    int CustomerCapacityByFoodType(FoodType foodType) const;

    /// Lists the built seats anew and tops the customers up.
    void CalculateUnlockedBlocks(bool isFirstCall);
    /// Reveals, as new, the spots of the blocks whose `parent` is that object.
    void UnlockChildStationsBuilder(Ref<Object> parent);
    /// Quietly reveals the spot of every block whose parent is built.
    void UnlockChildStationsBuilder();
    void UnlockAllBlocks();

    /// Also keeps that queue's no-seat sign up to date.
    Ref<Block> GetFreeAndCleanBlock(FoodType foodType);
    /// The nearest seat to clean in the zone, other than `currentBlock`; failing that, the nearest anywhere.
    Ref<Block> GetDirtyBlockForAssistant(Vec3 assistantPosition, ZoneName workingZone, Ref<Block> currentBlock) const;

    /// For the night: stops all trash, 2 s from now.
    void DeactiveAllTrashGenerators();
    /// For the night: brings the new day as soon as the tables are cleared.
    void CheckAllBlockesHasNoTrash();

private:
    void OnCreate() override;
    void OnStart() override;

    void _DeactiveAllTrashGenerators();
    Routine _randomizeBlocksList();
    Routine EndNightWhenCleared();

    Blocks allBlockes;
    Blocks unlockedBlocks;
    std::vector<Blocks> allBlockesByZone;
    std::vector<Blocks> unlockedBlocksByZone;
    std::map<FoodType, Blocks> unlockedBlockesByFoodType;
};

}  // namespace game

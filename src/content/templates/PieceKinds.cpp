/*
 * Maps the kind names used in a restaurant's data to the functions that build them, and tells
 * blocks from fixtures. A new kind needs a row here as well as its declared build function.
 */
#include "content/templates/PieceKinds.h"

namespace content {

const PieceKind* FindPieceKind(std::string_view name) {
    using Role = PieceKind::Role;
    // Static, because callers receive a pointer into this table, which has to stay valid after the
    // return. Names should be unique: the search stops at the first match.
    static constexpr PieceKind Kinds[] = {
        {"table", Role::Block, BuildTable},
        {"vipTable", Role::Block, BuildVipTable},
        {"sunbeds", Role::Block, BuildSunbeds},
        {"hammocks", Role::Block, BuildHammocks},
        {"toilet", Role::Block, BuildToilet},
        {"orderTable", Role::Block, BuildOrderTable},
        {"cashier", Role::Block, BuildCashier},
        {"bin", Role::Block, BuildBin},
        {"assistant", Role::Block, BuildAssistant},
        {"producer", Role::Block, BuildProducer},
        {"foodMachine", Role::Block, BuildFoodMachine},
        {"deliveryTable", Role::Block, BuildDeliveryTable},
        {"sprayShelf", Role::Block, BuildSprayShelf},
        {"barCleaner", Role::Block, BuildBarCleaner},
        {"zone", Role::Block, BuildZone},
        {"queue", Role::Fixture, BuildQueue},
        {"upgradeStation", Role::Fixture, BuildUpgradeStation},
        {"deliverySpot", Role::Fixture, BuildDeliverySpot},
        {"floorMachine", Role::Fixture, BuildFloorMachine},
        {"door", Role::Fixture, BuildDoor},
        {"taxiStop", Role::Fixture, BuildTaxiStop},
        {"rewardSpot", Role::Fixture, BuildRewardSpot},
        {"gift", Role::Fixture, BuildGift},
        {"moneyPile", Role::Fixture, BuildMoneyPile},
        {"water", Role::Fixture, BuildWater},
        {"sand", Role::Fixture, BuildSand},
        {"lostObject", Role::Fixture, BuildLostObject},
        {"rewardBox", Role::Fixture, BuildRewardBox},
        {"showcase", Role::Fixture, BuildShowcase},
    };
    // Compares the name alone, exactly and with regard to case, so "viptable" does not find
    // "vipTable". An unmatched name ends at `std::end`, which is turned into null.
    const auto* found = std::ranges::find(Kinds, name, &PieceKind::name);
    return found != std::end(Kinds) ? found : nullptr;
}

}  // namespace content

#pragma once

#include <string_view>

#include "content/scenes/Site.h"

namespace content {

/// A kind that a restaurant's file may name, and the template that builds it.
struct PieceKind {
    enum class Role { Block, Fixture };
    /// `object` already has the piece's name and pose, and stands under its zone's root. A block's has its `Block`,
    /// with the parent and the stars set.
    using Build = void (*)(Site& site, const Piece& piece, Ref<Object> object);

    std::string_view name;
    Role role;
    Build build;
};

/// Null when there is no such kind.
const PieceKind* FindPieceKind(std::string_view name);

// Seats.cpp
void BuildTable(Site& site, const Piece& piece, Ref<Object> object);
void BuildVipTable(Site& site, const Piece& piece, Ref<Object> object);
void BuildSunbeds(Site& site, const Piece& piece, Ref<Object> object);
void BuildHammocks(Site& site, const Piece& piece, Ref<Object> object);
void BuildToilet(Site& site, const Piece& piece, Ref<Object> object);
void BuildOrderTable(Site& site, const Piece& piece, Ref<Object> object);

// Service.cpp
void BuildQueue(Site& site, const Piece& piece, Ref<Object> object);
void BuildCashier(Site& site, const Piece& piece, Ref<Object> object);
void BuildBin(Site& site, const Piece& piece, Ref<Object> object);
void BuildAssistant(Site& site, const Piece& piece, Ref<Object> object);
void BuildUpgradeStation(Site& site, const Piece& piece, Ref<Object> object);

// Producers.cpp
void BuildProducer(Site& site, const Piece& piece, Ref<Object> object);
void BuildFoodMachine(Site& site, const Piece& piece, Ref<Object> object);
void BuildDeliveryTable(Site& site, const Piece& piece, Ref<Object> object);
void BuildSprayShelf(Site& site, const Piece& piece, Ref<Object> object);
void BuildBarCleaner(Site& site, const Piece& piece, Ref<Object> object);
void BuildDeliverySpot(Site& site, const Piece& piece, Ref<Object> object);

// Zones.cpp
/// Tells the game which zone the player is in.
void AddZoneSensors(Site& site);
void BuildZone(Site& site, const Piece& piece, Ref<Object> object);
void BuildFloorMachine(Site& site, const Piece& piece, Ref<Object> object);

// Fixtures.cpp
void BuildDoor(Site& site, const Piece& piece, Ref<Object> object);
void BuildTaxiStop(Site& site, const Piece& piece, Ref<Object> object);
void BuildRewardSpot(Site& site, const Piece& piece, Ref<Object> object);
void BuildGift(Site& site, const Piece& piece, Ref<Object> object);
void BuildMoneyPile(Site& site, const Piece& piece, Ref<Object> object);
void BuildWater(Site& site, const Piece& piece, Ref<Object> object);
void BuildSand(Site& site, const Piece& piece, Ref<Object> object);

// Discoveries.cpp
void BuildLostObject(Site& site, const Piece& piece, Ref<Object> object);
void BuildRewardBox(Site& site, const Piece& piece, Ref<Object> object);
void BuildShowcase(Site& site, const Piece& piece, Ref<Object> object);

}  // namespace content

#pragma once

#include "content/data/RestaurantPlan.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/BuildingType.h"

namespace game {
class Block;
class Builder;
}  // namespace game

namespace content {

class Site;

struct SpotStyle {
    /// What it builds.
    Sprite icon;
    BuildingType type = BuildingType::Other;
    /// Of its square.
    float width = 2.3f;
    bool vip = false;
};

/// A picture of a piece of furniture, for `SpotStyle::icon`. Pictures of one name are the same picture.
Sprite FurnitureIcon(const std::string& name, Template model);

/// Gives the `Block` on a piece's object its stages, as the piece asks: the build spot, the pile of trash over it, or
/// neither when it comes free with its parent. Answers its building, which is empty and for the caller to fill.
Ref<Object> AddBuildStages(Site& site, const Piece& piece, Ref<Object> object, const SpotStyle& style);

/// Only the spot, for a block that is not a piece, such as an upgrade module. Its canvas is the child "Decal".
Ref<Builder> AddBuildSpot(Ref<Block> block, const SpotStyle& style, int cost, Payment payment = Payment::Coins);

/// Shows `object` from the moment that block is built. It stays where it is in the tree and is
/// never scaled, so this suits walkers, sensors and rigid bodies. An empty name leaves it shown.
void ShowOnceBuilt(Site& site, const std::string& blockName, Ref<Object> object);

}  // namespace content

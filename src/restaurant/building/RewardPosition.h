#pragma once

#include "core/Game.h"

namespace game {

class Block;

/// A place where reward pickups may appear, while `zoneBlock` is built.
class RewardPosition final : public Component {
public:
    Ref<Block> zoneBlock;
};

}  // namespace game

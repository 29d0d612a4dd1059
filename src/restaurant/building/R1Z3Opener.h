#pragma once

#include "core/Game.h"

namespace game {

class Block;

/// On a block's object: once that block is built, reveals the first restaurant's third zone when the scene loads.
class R1Z3Opener final : public Component {
public:
    Ref<Block> zone3;

private:
    void OnCreate() override;
};

}  // namespace game

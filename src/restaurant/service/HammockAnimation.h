#pragma once

#include "core/Game.h"

namespace game {

class Block;
class Yoyo;

/// Lets a hammock swing only while its block is busy.
class HammockAnimation final : public Component {
public:
    Ref<Yoyo> pend;
    /// When empty, the one above it.
    Ref<Block> block;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game

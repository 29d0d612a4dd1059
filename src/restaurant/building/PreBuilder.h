#pragma once

#include "core/Game.h"

namespace game {

class Block;

/// A pile of trash over a build spot, which is revealed when the last piece is vacuumed. Every child of this object
/// counts as a piece, and they must be there when it starts.
class PreBuilder final : public Component {
public:
    std::vector<Template> trashPrefabs;
    float range = 1;
    Ref<Block> parentBlock;

    /// Adds one piece. Works while the scene is being assembled.
    void GenerateTrash();

private:
    void OnStart() override;

    Routine RevealWhenCleared();
};

}  // namespace game

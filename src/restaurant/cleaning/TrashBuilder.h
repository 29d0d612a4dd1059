#pragma once

#include "core/Game.h"

namespace game {

/// Scatters loose trash for the vacuum at start. The pieces are its only children, and each needs a rigid body.
class TrashBuilder final : public Component {
public:
    std::vector<Template> trashes;
    /// Its bounds give the area's size, and its position the middle. It may be hidden.
    Ref<MeshRenderer> spawnArea;
    /// The fraction of the area that stays free at each edge.
    float marginFactor = 0.01f;
    float trashScale = 1;
    int trashCount = 0;

    /// All of them before it has started.
    int PiecesLeft() const { return scattered ? Owner()->ChildCount() : trashCount; }

private:
    void OnStart() override;

    bool scattered = false;
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

class DirtyZone;

/// One area of floor that gathers dust.
struct DustyFloor {
    /// Optional: the area takes part once this zone was cleaned.
    Ref<DirtyZone> dirtyZone;
    /// A transparent overlay with a `PaintableTexture` on its object. It lies at the local height
    /// 0.05 while it takes part, so one that does not yet starts with alpha 0.
    Ref<MeshRenderer> dustyFloorRenderer;
    bool isActive = false;
};

}  // namespace game

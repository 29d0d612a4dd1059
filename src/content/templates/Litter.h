#pragma once

#include "content/Content.h"

namespace game {
class VaccumObi;
}

namespace content {

// Loose litter, and the vacuum that takes it.

/// A piece rests with its origin this far above the floor.
inline constexpr float LitterRadius = 0.2f;

/// One for each look: a rigid body that meets only the floor, the walls and the vacuum's suction.
std::vector<Template> LitterTemplates();

struct VacuumParts {
    /// Where the handle is put away.
    Ref<Object> parking;
    /// Carries `pose` and the hose; the body is its child while it is parked.
    Ref<Object> handle;
    Ref<Object> body;
    Ref<VaccumObi> pose;
};

/// A vacuum, parked with its nozzle towards +z. The player's `StackManager` is preset with the one of zone 1.
VacuumParts AddVacuum(Ref<Object> parent, Vec3 at);

/// Parks a vacuum beside `heap` while that is shown, and hands it to the player who comes near. `site` stays shown.
void LendVacuumAt(Ref<Object> site, Ref<Object> heap);

}  // namespace content

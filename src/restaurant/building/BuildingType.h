#pragma once

#include "restaurant/building/Zone.h"
#include "restaurant/cleaning/Assistant.h"

namespace game {

/// What a build spot builds. It selects the quest that the purchase advances.
enum class BuildingType { RelaxPosition, Assistant, TrashBin, Zone, VIPZone, NewArea, Other };

}  // namespace game

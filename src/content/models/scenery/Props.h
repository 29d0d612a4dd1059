#pragma once

#include <span>

#include "content/models/Scenery.h"
#include "content/models/scenery/Shapes.h"

// Props show their front to -z. Each file has a table of its kinds.
namespace content::scenery {

std::span<const PropKind> BuildingKinds();
std::span<const PropKind> OrnamentKinds();
std::span<const PropKind> PlantKinds();
std::span<const PropKind> ShoreKinds();
std::span<const PropKind> StreetKinds();
std::span<const PropKind> VehicleKinds();

}  // namespace content::scenery

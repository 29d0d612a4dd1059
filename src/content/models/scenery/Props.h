#pragma once

#include <span>

#include "content/models/Scenery.h"
#include "content/models/scenery/Shapes.h"

// Props show their front to -z. Each file has a table of its kinds.
namespace content::scenery {

std::span<const PropKind> PlantKinds();

}  // namespace content::scenery

#pragma once

#include "content/Content.h"
#include "player/ServiceType.h"

namespace content {

/// Whatever makes or dispenses that item: a grill, a fish stall, a pizza oven, a coffee bar, the soda, fries and donut
/// machines, the spray shelf. It is 2.6 by 1.6; the front 0.6 of it is a free shelf at `CounterHeight`, for five items
/// in a row 0.48 apart. An `Animator` on its root shows it at work.
Ref<Object> MakeProducerModel(ServiceType item, Theme theme);
/// With the same shelf.
Ref<Object> MakePaperDispenserModel();
/// A coaster, 0.4 across, that marks an item's place.
Ref<Object> MakeItemStandModel(Theme theme);

/// Held at its origin, about 0.85 above the floor; the tube runs forward and down to a wide nozzle on the floor at
/// z = 1. The hose joins it at the origin.
Ref<Object> MakeVacuumHandleModel();
/// A canister on wheels, 0.8 across, facing +z.
Ref<Object> MakeVacuumBodyModel();
/// The robot that is also pushed by hand: 1.3 across, facing +z. Its children "Brush0" and "Brush1" spin about y, and
/// "Light" is a white mesh to be tinted.
Ref<Object> MakeCleanBotModel();
/// A flat 2 by 2 pad with a charger at its back edge.
Ref<Object> MakeCleanBotDockModel();
Ref<Object> MakeSpongeModel();

}  // namespace content

#pragma once

#include "content/Content.h"

// What only the recordings show. Levels count from 1.
namespace content::recording {

/// The white canister of the snake's vacuum, to be tinted. It faces +z.
Ref<Object> MakeCanisterModel();
/// What that canister rides on and carries at a level from 1 to 5.
Ref<Object> MakeChassisModel(int level);
Ref<Object> MakeTrashBagModel();
/// A blade that pushes towards +z.
Ref<Object> MakePloughModel(int level, float width);
/// Lying flat, centred on its origin.
Ref<Object> MakeCarpetModel(Theme theme, Vec2 size);
/// Pushed from its origin towards +z.
Ref<Object> MakeCarpetMachineModel(const std::string& name, Color color);

}  // namespace content::recording

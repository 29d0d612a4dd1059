#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace content {

/// The shipped game. It starts in the loader scene, which goes on to the saved restaurant, or to the scene of that
/// name. Reads and checks the assets: throws `SetupError` naming the file and entry at fault, or an unknown scene.
engine::GameDefinition DefineGame(std::string_view sceneName = {});

}  // namespace content

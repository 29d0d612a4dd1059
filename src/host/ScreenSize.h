#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace host {

/// Reads the value of a --size option, such as "540x960". Throws `SetupError`.
engine::IVec2 ParseScreenSize(std::string_view text);

}  // namespace host

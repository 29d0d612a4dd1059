#pragma once

#include <string_view>

namespace engine {

/// Stops the process at a named step of saving when DINER_STOP_AT names that step, so that a test can kill it exactly
/// there. Otherwise it costs one comparison.
void StopPoint(std::string_view step);

}  // namespace engine

/*
 * Raises SIGSTOP at the matching step; the environment is read once, on the first call.
 */
#include "engine/base/StopPoint.h"

#include <csignal>
#include <cstdlib>

namespace engine {

void StopPoint(std::string_view step) {
    static const char* const wanted = std::getenv("DINER_STOP_AT");
    if (wanted && step == wanted) std::raise(SIGSTOP);
}

}  // namespace engine

#pragma once

#include "engine/base/Random.h"
#include "playtest/Playtest.h"

namespace playtest {

class Walker;

/// Does whatever comes to mind until `Elapsed` reaches `end`, and leaves the game running.
void RunMonkey(Playtest& game, Walker& walker, engine::Generator& whims, Duration end);

}  // namespace playtest

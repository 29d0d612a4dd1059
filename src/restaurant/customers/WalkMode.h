#pragma once

namespace game {

enum class WalkMode { NormalWalk, Carrying };

}  // namespace game

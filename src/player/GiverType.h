#pragma once

namespace game {

/// Who hands a piece of trash over.
enum class GiverType { Player, Cleaner, Other };

}  // namespace game

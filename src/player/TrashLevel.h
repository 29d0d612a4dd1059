#pragma once

namespace game {

/// The size class of a piece of trash, and of what a collector can pick up.
enum class TrashLevel { Level1, Level2, Level3, Level4, Level5 };

}  // namespace game

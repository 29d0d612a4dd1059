#pragma once

namespace game {

/// A slot container's role towards the player's front stack.
enum class TakerGiverType { Taker, Giver, CustomerGiver };

}  // namespace game

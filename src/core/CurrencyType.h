#pragma once

namespace game {

enum class CurrencyType { Gem, Money };

}  // namespace game

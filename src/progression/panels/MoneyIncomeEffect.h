#pragma once

#include "core/Game.h"

namespace game {

/// The floating label of an income. Whoever takes it from the pool writes the amount.
class MoneyIncomeEffect final : public Component {
public:
    Ref<Text> incomeText;

    void UpdateUI();
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

struct ShopItem;

/// The three bonuses of a skin, each a box with its label, shown only when the skin gives it.
struct BonusLabels {
    Ref<Object> speedBox, incomeBox, stackBox;
    Ref<Text> txtSpeed, txtIncome, txtStack;

    void Describe(const ShopItem& item) const;
};

}  // namespace game

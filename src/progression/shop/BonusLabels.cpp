/*
 * Turns an item's multipliers and stack count into label texts and shows the box of each bonus
 * that the item really gives.
 */
#include "progression/shop/BonusLabels.h"

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/shop/ShopItem.h"

namespace game {

namespace {

/// Rounded, because single precision makes 4.999995 of 1.05.
std::string Percent(float multiplier) { return FixedText((multiplier - 1) * 100, 2); }

}  // namespace

void BonusLabels::Describe(const ShopItem& item) const {
    SetShown(speedBox, item.speedMultiplier > 1);
    SetShown(incomeBox, item.profitMultiplier > 1);
    SetShown(stackBox, item.stackCount > 0);
    // To fmt the `%` is plain text, so it precedes the number. Hidden boxes get their text too.
    SetLabel(txtSpeed, fmt::format("+%{0} 速度", Percent(item.speedMultiplier)));
    SetLabel(txtIncome, fmt::format("+%{0} 收入", Percent(item.profitMultiplier)));
    SetLabel(txtStack, fmt::format("+{0} 容量", item.stackCount));
}

}  // namespace game

/*
 * Writes the current `GameManager::MoneyValue` into the label behind a plus sign.
 */
#include "progression/panels/MoneyIncomeEffect.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"

namespace game {

void MoneyIncomeEffect::UpdateUI() { SetLabel(incomeText, fmt::format("+{}", GameManager::MoneyValue())); }

}  // namespace game

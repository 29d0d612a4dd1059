/*
 * Writes the VIP customer's gem value into the label behind a plus sign.
 */
#include "progression/panels/GemIncomeEffect.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"

namespace game {

void GemIncomeEffect::UpdateUI() { SetLabel(incomeText, fmt::format("+{}", GameManager::VIPCustomerGemValue())); }

}  // namespace game

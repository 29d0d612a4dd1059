/*
 * Keeps a pickup lying for `activeSeconds` and passes its reward to the booster panel when it is
 * used.
 */
#include "progression/meta/BoosterSuggestion.h"

#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/BoosterPanel.h"

namespace game {

void BoosterSuggestion::Init() {
    // The value must be set before this runs, since 0 hides the label.
    SetShown(txtMoneyValue, freeMoneyValue > 0);
    if (freeMoneyValue > 0) SetLabel(txtMoneyValue, UIManager::NumberToDisplayText(freeMoneyValue));
}

void BoosterSuggestion::RewardAction() {
    const auto hud = UIManager::Instance();
    // The panel gets the pickup itself and destroys it once paid.
    if (hud && hud->boosterPanel) hud->boosterPanel->Init(Owner(), type, freeMoneyValue);
}

void BoosterSuggestion::OnFrame() {
    timerTick += Time::Delta();
    if (timerTick > static_cast<float>(activeSeconds)) Destroy(Owner());
}

}  // namespace game

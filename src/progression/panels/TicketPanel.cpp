/*
 * Shows the amount when enabled; the button plays the HUD's ticket effect, refreshes its count and
 * removes this copy.
 */
#include "progression/panels/TicketPanel.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"

namespace game {

void TicketPanel::OnEnable() { SetLabel(textTicketAmount, fmt::format("x{}", ticketAmount)); }

void TicketPanel::OnCollectButtonClicked() {
    constexpr int FullSet = 6;
    const auto hud = UIManager::Instance();
    hud->UITicketEffect(1);
    // The count comes from `GameManager`, not from `ticketAmount`: with 4 tickets held it reads
    // "4/6".
    SetLabel(hud->ticketAmountText, fmt::format("{}/{}", GameManager::Instance()->TicketAmount(), FullSet));
    Destroy(Owner());
}

}  // namespace game

/*
 * Closing this panel starts the new day: daylight drops to zero, the sun icon replaces the moon,
 * and customers are set going again where a customer manager exists, after which an interstitial
 * is asked for.
 */
#include "progression/meta/NewDayPanel.h"

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "player/ZoomManager.h"
#include "progression/meta/NightManager.h"
#include "progression/panels/Rewards.h"
#include "restaurant/customers/CustomerManager.h"

namespace game {

void NewDayPanel::OnGoButtonClicked() {
    // When the slide is refused nothing below runs, so such a press neither resets the day nor
    // asks for the interstitial.
    if (!SlideOut()) return;

    NightManager::Instance()->ResetProgress(0);
    SetShown(UIManager::Instance()->sunIcon, true);
    SetShown(UIManager::Instance()->moonIcon, false);
    if (const auto customers = CustomerManager::Instance()) customers->ActiveCustomerProcess();
    Rewards::ShowInterstitial("game_win");
}

void NewDayPanel::OnSlidOut() { AudioManager::Play(&AudioManager::bell); }

void NewDayPanel::ZoomIn() { ZoomManager::Instance()->ZoomIn(); }

}  // namespace game

/*
 * Decides which popups may enter the queue and moves it forward. `ProcessPopups` loops for as long
 * as it runs: each pass admits waiting panels, notes whether anything is queued, steps the queue
 * and brings the banner back if nothing keeps it away. A refused request is either dropped by
 * `AddToPopupQ` or kept by `QueueWhenAllowed` for a later pass.
 */
#include <algorithm>

#include "core/UIManager.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestGameModule.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"

namespace game {
namespace {

constexpr float PassDelay = 0.5f;
constexpr float PassDelayWhileZooming = 1;

bool CameraHasRequests() {
    const auto zoom = ZoomManager::Existing();
    return zoom && !zoom->zoomArray.empty();
}

/// Open panels keep the banner away by registering with the game module, whatever the queue holds.
void RestoreBanner() {
    const auto module = KestGameModule::Instance();
    if (!module || !module->SecondaryPopupHashSet.Empty() || KestAdsManager::Instance()->isBannerAdActive) return;
    Log::Error("Kest    恢复主界面BannerAd");
    KestAdsManager::Instance()->ShowBannerAd();
}

}  // namespace

bool UIManager::QueueRefusesEntries() {
    const auto module = KestGameModule::Instance();
    const auto meta = MetaManager::Instance();
    return (module && !(module->ActiveFullPopupHashSet.Empty() && module->InitFullPopupHashSet.Empty())) ||
           (meta && meta->IsInvestorActive());
}

void UIManager::AddToPopupQ(Popup popup) {
    // Comes before the banner is closed, so a dropped request leaves the advertisement alone.
    if (QueueRefusesEntries()) return;
    KestAdsManager::Instance()->CloseBannerAd();
    popupQ.Add(popup);
}

bool UIManager::IsQueued(Ref<Object> panel) const {
    return popupQ.Contains(panel) || (panel && std::ranges::count(waitingPanels, panel) > 0);
}

void UIManager::QueueWhenAllowed(Ref<Object> panel) {
    // A panel already waiting is not added twice.
    if (panel && std::ranges::count(waitingPanels, panel) == 0) waitingPanels.push_back(panel);
    AdmitWaitingPanels();
}

void UIManager::AdmitWaitingPanels() {
    if (QueueRefusesEntries()) return;
    // Empties the member before the loop, so each panel is handed over once.
    for (const Ref<Object>& panel : std::exchange(waitingPanels, {})) AddToPopupQ({panel, false});
}

Routine UIManager::ProcessPopups() {
    for (;;) {
        while (CameraHasRequests()) co_await Seconds(PassDelayWhileZooming);
        AdmitWaitingPanels();
        // Noted before the step, so what the step changes is reported one pass later.
        hasPopup = !popupQ.Empty();
        popupQ.Step();
        RestoreBanner();
        co_await Seconds(PassDelay);
    }
}

}  // namespace game

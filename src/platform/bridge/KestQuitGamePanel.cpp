/*
 * Requests an advertisement through ShowAds_Portrait when the panel starts, closes NativeSquare
 * before hiding itself in ClosePanel, and hands quitting to ToolManager::ApplicationExit without
 * closing the advertisement first.
 */
#include "platform/bridge/KestQuitGamePanel.h"

#include "platform/bridge/KestAdsManager.h"
#include "platform/sdk/ToolManager.h"

namespace game {
namespace {

constexpr float NativeSquareShare = 0.7f;

}  // namespace

void KestQuitGamePanel::OnStart() { KestAdsManager::Instance()->ShowAds_Portrait(NativeSquareShare); }

void KestQuitGamePanel::OnBtnQuitGameClick() { Orvo::ToolManager::Instance()->ApplicationExit(); }

void KestQuitGamePanel::ClosePanel() {
    KestAdsManager::Instance()->CloseAd(KestAdsManager::NativeSquare);
    SetActive(false);
}

}  // namespace game

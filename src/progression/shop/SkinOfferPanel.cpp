/*
 * Presents a skin with its bonuses and leads on to the shop or, in the tutorial, finishes the skin
 * step. `Init` picks the button for the case, and outside the tutorial lets the close control
 * appear after a delay.
 */
#include "progression/shop/SkinOfferPanel.h"

#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/Rewards.h"
#include "progression/shop/BonusLabels.h"
#include "progression/shop/ShopItem.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

SkinOfferPanel::SkinOfferPanel() : GamePanel({.nativeShare = 0.5f}) {}

void SkinOfferPanel::Init(const ShopItem* item, bool isTutorial) {
    if (item) {
        // This grants ownership without selecting the skin; items obtained in other ways are
        // merely pictured.
        if (item->activeMethod == ActiveMethod::Event) item->SetIsActive(true);
        if (skinIcon) skinIcon->sprite = item->image;
        BonusLabels{speedBox, incomeBox, stackBox, txtSpeed, txtIncome, txtStack}.Describe(*item);
    }
    SetShown(btnFree, !isTutorial);
    SetShown(btnFreeTutorial, isTutorial);
    SetShown(closePanel, false);
    // Drops a call left from an earlier `Init`, which could otherwise bring up the close control
    // during the tutorial.
    CancelDelayedCalls();
    if (!isTutorial) CallAfter(DeclineDelay, &SkinOfferPanel::ActiveClosePanel);
}

void SkinOfferPanel::ActiveClosePanel() { SetShown(closePanel, true); }

void SkinOfferPanel::OnShown() { Rewards::ShowInterstitial("activity_fail"); }

void SkinOfferPanel::OnBtnFreeClicked() {
    Hide();
    UIManager::Instance()->ShowShop();
}

void SkinOfferPanel::OnBtnFreeTutorialClicked() {
    Hide();
    if (const auto tutorial = TutorialManager::Instance()) tutorial->FinishStep(TutorialStep::SkinOffer);
}

}  // namespace game

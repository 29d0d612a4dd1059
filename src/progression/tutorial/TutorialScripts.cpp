/*
 * Small independent reactions that a scene wires to its triggers and events. They share no state
 * with each other; each acts on the objects it is given or on a global manager, some after a fixed
 * delay.
 */
#include "progression/tutorial/TutorialScripts.h"

#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "player/ZoomManager.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/BarCleanerRequestHandler.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

// Called repeatedly while the contact lasts, so customers are processed one after another without
// a new entry.
void ServiceCustomerManually::OnTriggerStay(Ref<Collider> /*other*/) {
    CustomerManager::Instance()->ProcessSingleCustomer(FoodType::Burger);
}

void MakeTrashGeneratorImmediate::MakeImmediate() { trashGenerator->immediateWashing = true; }

void MakeTrashGeneratorUnImmediate::MakeUnImmediate() { trashGenerator->immediateWashing = false; }

void BarCleanerTut::OnBuildingUnlocked() {
    constexpr int LongOverdue = 100;
    barCleaner->SetRequestDelayCounter(LongOverdue);
    // The arrow is optional; the tutorial events below are sent either way.
    if (arrow) {
        arrow->SetActive(true);
        ZoomManager::Instance()->zoomArray.push_back(arrow);
    }
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(19);
}

void MapTutorialWithDelay::ShowTutorial() {
    // Both delays count from this call, so the hand appears one second after the panel.
    CallAfter(5, &MapTutorialWithDelay::ShowPanel);
    CallAfter(6, &MapTutorialWithDelay::ShowCloseHand);
}

void MapTutorialWithDelay::ShowPanel() { SetShown(mapTutorialPanel, true); }
void MapTutorialWithDelay::ShowCloseHand() { SetShown(closeHand, true); }

void VacuumTutForRest1::OnStart() { CallAfter(2, &VacuumTutForRest1::Begin); }

void VacuumTutForRest1::Begin() {
    // Moved first, so that it already belongs to `newParent` when the heat is switched on.
    Owner()->SetParent(newParent);
    if (heatNearby) heatNearby->SetEnabled(true);
    SetShown(tutCanvas, true);
}

void TutPanel::OnEnable() {
    if (const auto hud = UIManager::Instance(); hud && panel) hud->AddToPopupQ({panel, false});
}

void TutorialVersion2Handler::OnStart() {
    const bool useNew = RemoteConfigManager::Instance()->ShowTutorialVersion2();
    // Picks the set to drop: with the new version on, the original objects go and the new ones are
    // shown below.
    for (const Ref<Object>& dropped : useNew ? originalTutObjects : newTutObjects) {
        // Hidden first, since a destroyed object can last until the frame's end.
        SetShown(dropped, false);
        Destroy(dropped);
    }
    for (const Ref<Object>& kept : useNew ? newTutObjects : originalTutObjects) SetShown(kept, true);
}

}  // namespace game

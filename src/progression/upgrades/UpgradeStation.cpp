/*
 * Shows the upgrade popup when a collider tagged as the player enters the trigger, and hides it
 * when one leaves.
 */
#include "progression/upgrades/UpgradeStation.h"

#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"

namespace game {

void UpgradeStation::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) UIManager::Instance()->ShowUpgradePopup();
}

void UpgradeStation::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) UIManager::Instance()->HideUpgradePopup();
}

}  // namespace game

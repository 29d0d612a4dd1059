/*
 * Checks the player's front stack once a second and, at the first item, moves the tutorial on from
 * the table to the customer.
 */
#include "restaurant/service/DeliveryCustomerFoodTableCollider.h"

#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "player/FrontStackManager.h"
#include "restaurant/service/DeliveryCustomer.h"

namespace game {

void DeliveryCustomerFoodTableCollider::OnStart() { Run(PointOnWhenLoaded()); }

Routine DeliveryCustomerFoodTableCollider::PointOnWhenLoaded() {
    constexpr int HandOverTutorialStep = 15;
    while (FrontStackManager::Instance()->objectStack.empty()) co_await Seconds(1);
    if (const auto customer = DeliveryCustomer::Instance()) SetShown(customer->arrowTut, true);
    // No wait follows, so the rest of the routine still runs in this step although its object is
    // now hidden.
    SetActive(false);
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(HandOverTutorialStep);
}

}  // namespace game

/*
 * Showing the bubble starts a timer, which hides it and clears the static flag that holds back
 * other bubbles.
 */
#include "restaurant/customers/AutoDisable.h"

#include "restaurant/customers/Customer.h"

namespace game {

void AutoDisable::OnEnable() { CallAfter(disableTime, &AutoDisable::Disable); }

void AutoDisable::Disable() {
    SetActive(false);
    *Customer::TextPopIsActive = false;
}

}  // namespace game

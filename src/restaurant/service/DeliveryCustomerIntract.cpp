/*
 * Opens the panel on entering and closes it on leaving. Both check the tag, so another collider
 * that leaves cannot close it too early.
 */
#include "restaurant/service/DeliveryCustomerIntract.h"

#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"

namespace game {

void DeliveryCustomerIntract::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::StackFront)) UIManager::Instance()->ShowDeliveryCustomerPanel(true);
}

void DeliveryCustomerIntract::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::StackFront)) UIManager::Instance()->ShowDeliveryCustomerPanel(false);
}

}  // namespace game

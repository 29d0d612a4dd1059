/*
 * Sorts arrivals at the entrance by their tag, which promises the matching component on the same
 * object. A customer changes its style before it acts on the station; the delivery customer
 * settles its own visit.
 */
#include "restaurant/service/EntranceManager.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/StationType.h"

namespace game {

void EntranceManager::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Customer)) {
        const auto customer = other->Get<Customer>();
        customer->ChangeStyle();
        customer->Act(StationType::Entrance);
    } else if (other->HasTag(Tags::DeliveryCustomer)) {
        other->Get<DeliveryCustomer>()->EntranceAct();
    }
}

}  // namespace game

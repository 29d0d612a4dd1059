/*
 * Gives a passing customer its own station and position again as a normal walk; anyone without a
 * target station is left alone.
 */
#include "restaurant/service/Gate.h"

#include "engine/physics/Collider.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/WalkMode.h"

namespace game {

void Gate::OnTriggerEnter(Ref<Collider> other) {
    const auto customer = other->Get<Customer>();
    if (!customer || !customer->TargetStation()) return;
    customer->SetDestination(WalkMode::NormalWalk, customer->TargetStation(), {}, false, customer->targetPosition);
}

}  // namespace game

/*
 * Turns trigger contacts into water states, choosing the receiver by the collider's tag. Both
 * zones go through `SetSwimming`, with opposite values for entering and leaving; a collider with
 * none of the tags is ignored.
 */
#include "player/WaterZones.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "player/IWaterAnim.h"
#include "restaurant/customers/Customer.h"

namespace game {
namespace {

/// The player or an assistant; empty for anybody else.
Ref<IWaterAnim> StaffAt(Ref<Collider> other) {
    // The tag sits on a different level of each hierarchy: the component is sought upwards for the
    // player, downwards for an assistant.
    if (other->HasTag(Tags::Swimmer)) return other->GetInParent<IWaterAnim>();
    return other->HasTag(Tags::AssistantSwimmer) ? other->GetInChildren<IWaterAnim>() : nullptr;
}

Ref<Customer> CustomerAt(Ref<Collider> other) {
    return other->HasTag(Tags::Customer) ? other->Get<Customer>() : nullptr;
}

void SetSwimming(Ref<Collider> other, bool swimming) {
    if (const auto staff = StaffAt(other)) {
        staff->SetInWater(swimming);
    } else if (const auto customer = CustomerAt(other)) {
        customer->SetInWater(swimming);
        if (swimming) {
            customer->SwimAnimation();
        } else {
            customer->WalkAnimation();
        }
    }
}

}  // namespace

void Water::OnTriggerEnter(Ref<Collider> other) { SetSwimming(other, true); }

void Water::OnTriggerExit(Ref<Collider> other) {
    // A customer leaves through its own `ExitWater`, not through the plain switch to walking.
    if (const auto customer = CustomerAt(other)) {
        customer->ExitWater();
    } else {
        SetSwimming(other, false);
    }
}

void WalkableArea::OnTriggerStay(Ref<Collider> other) {
    // Stay repeats while the contact lasts, so it corrects a `Water` entry made on the dry floor;
    // a single enter event could be overruled by it.
    if (!other->HasTag(Tags::AssistantSwimmer)) SetSwimming(other, false);
}

void WalkableArea::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::AssistantSwimmer)) SetSwimming(other, true);
}

}  // namespace game

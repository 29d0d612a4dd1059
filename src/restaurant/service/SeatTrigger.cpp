/*
 * Holds at most one guest per seat and keeps the trash generator's count of seated customers in
 * step. The trigger admits customers bound for this block by calling the subclass's OnArrive,
 * which is expected to call Admit or TurnAway. An exit goes through Dismiss, which counts the
 * guest out before OnLeave.
 */
#include "restaurant/service/SeatTrigger.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"

namespace game {

Ref<Station> SeatTrigger::Station() const { return block ? block->Station() : nullptr; }

void SeatTrigger::OnCreate() {
    block = GetInParent<Block>();
    trashGen = GetInParent<TrashGenerator>();
    if (!trashGen && block) trashGen = block->trashGenerator;
}

void SeatTrigger::OnTriggerEnter(Ref<Collider> other) {
    const auto customer = other->Get<Customer>();
    if (!customer || customer == targetedCustomer || !Station()) return;
    if (customer->TargetStation() != Station() || !Expects(*customer)) return;
    // The former guest is counted out first, or its later exit would no longer match and the count
    // would stay too high.
    if (targetedCustomer) Dismiss();
    OnArrive(customer);
}

void SeatTrigger::OnTriggerExit(Ref<Collider> other) {
    if (targetedCustomer && other->Owner() == targetedCustomer->Owner()) Dismiss();
}

// Not a dismissal: the scene's end hides the seats too, and their guests are to be back next time.
void SeatTrigger::OnDisable() { targetedCustomer = nullptr; }

void SeatTrigger::Admit(Ref<Customer> customer, const Customer::Bundle& bundle) {
    targetedCustomer = customer;
    CountSeated(+1);
    customer->Act(Station()->stationType, bundle);
}

void SeatTrigger::Dismiss() {
    CountSeated(-1);
    // The seat is emptied before OnLeave runs, so a pending Active finds no guest.
    OnLeave(std::exchange(targetedCustomer, nullptr));
}

// The clamp holds the count between zero and the block's capacity: a change of -1 at 0 leaves 0.
void SeatTrigger::CountSeated(int change) {
    if (trashGen)
        trashGen->SetActiveCustomersCount(
            std::clamp(trashGen->ActiveCustomersCount() + change, 0, block->CustomerCapacity()));
}

Tween SeatTrigger::Place(Ref<Customer> customer, Ref<Object> seat) {
    constexpr float GlideSeconds = 0.2f;
    // Off before the glide, so that the agent doesn't steer against the tween.
    customer->EnableAgent(false);
    customer->Owner()->SetRotation(seat->Rotation());
    return Tween::Move(customer->Owner(), seat->Position(), GlideSeconds).Ease(Ease::Linear);
}

void SeatTrigger::TurnAway(Ref<Customer> customer) {
    customer->PlayAngryVFX();
    customer->CheckItOut();
    block->SetIsTargeted(false);
}

void SeatTrigger::StartTrashSoon() { CallAfter(TrashGenerator::delayBeforeActive, &SeatTrigger::Active); }

void SeatTrigger::Active() {
    // The guest may have left during the delay.
    if (trashGen && targetedCustomer) trashGen->Active(true, false);
}

void SeatTrigger::StopTrash() {
    if (trashGen) trashGen->Active(false, false);
}

}  // namespace game

/*
 * Handles a guest's stay at one spot. An arrival marks the block busy, seats the guest, serves the
 * food and starts stains and trash; a departure stops the trash, clears the food and frees the
 * block once no other guest is counted. The trash generator, the food and the chair are optional,
 * so each step checks for its own.
 */
#include "restaurant/service/GeneralCustomerIntract.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/TableFoodHandler.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace game {

namespace {
constexpr float ChairSeconds = 0.2f;
constexpr float PushedBackDegrees = 45;
/// The share of a meal over which the stains appear.
constexpr float StainingShare = 0.9f;
}  // namespace

void GeneralCustomerIntract::OnCreate() {
    SeatTrigger::OnCreate();
    // Taken before any guest has turned the chair, as the pose that `TidyChair` restores.
    if (chair) chairOriginalRotation = chair->LocalRotation();
}

void GeneralCustomerIntract::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Customer)) SeatTrigger::OnTriggerEnter(other);
    if (other->HasTag(Tags::DeliveryCustomer)) other->Get<DeliveryCustomer>()->CustomerReachedToDeliveryPos();
}

bool GeneralCustomerIntract::Expects(const Customer& customer) const {
    // Compares identity, so a customer bound for another spot is not expected here.
    return customer.TargetIntract().OrNull() == this;
}

void GeneralCustomerIntract::OnArrive(Ref<Customer> customer) {
    if (trashGen) trashGen->SetIsWashed(false);
    block->SetIsBusy(true);
    Admit(customer);
    if (tableFoodHandler) ServeFood(*customer);
    onCustomerEnter.Raise();

    const Tween glide = Place(customer, EndPoint());
    if (setCustomerAsChild) {
        // The end point may have swung on during the glide, so the customer is attached only
        // afterwards and then set exactly onto it.
        glide.OnComplete(this, [this, body = customer->Owner()] {
            body->SetParent(EndPoint());
            body->SetLocalPosition(Vec3(0));
        });
    }
    if (!trashGen) return;
    // An eating time of 10 gives 9, so the stains are complete before the meal ends.
    trashGen->FadeStainsIn(StainingShare * static_cast<float>(customer->EatTime()));
    StartTrashSoon();
}

void GeneralCustomerIntract::ServeFood(const Customer& customer) {
    if (const auto order = customer.vipRequestHandler; order && customer.IsVIP()) {
        order->ClearTakers();
        return tableFoodHandler->ActiveFood(GeneralFoodType::VIP, order->OrderCount(), 0);
    }
    // A guest with an open order for 3 gets one dish and 3 extras; without an open order there are
    // none.
    const int extras = customer.HasOpenOrder() ? customer.requestHandler->OrderCount() : 0;
    tableFoodHandler->ActiveFood(GeneralFoodType::Normal, 1, extras);
}

void GeneralCustomerIntract::OnLeave(Ref<Customer> customer) {
    // The guest may still be a child of the end point, and would keep moving with it.
    customer->Owner()->SetParent(CustomerManager::Instance()->customersParent);
    StopTrash();
    // While the generator still counts a guest, the block stays busy for that one.
    if (!trashGen || trashGen->ActiveCustomersCount() <= 0) {
        block->Vacate();
        if (trashGen && trashGen->TrashCount() == 0 && !trashGen->Washer()) trashGen->MakeDusty(true);
    }
    if (tableFoodHandler) tableFoodHandler->DeactiveFood();
    onCustomerExit.Raise();

    if (chair) {
        const float turn = Random::Value() < 0.5f ? PushedBackDegrees : -PushedBackDegrees;
        Tween::LocalRotate(chair, chair->LocalRotation() * AngleAxis(turn, AxisZ), ChairSeconds);
    }
    if (trashGen && block->IsClean()) trashGen->ClearStains();
}

void GeneralCustomerIntract::TidyChair() {
    // Goes to the recorded rotation instead of undoing a turn, so the side the chair was pushed to
    // does not matter.
    if (chair && chairOriginalRotation) Tween::LocalRotate(chair, *chairOriginalRotation, ChairSeconds);
}

}  // namespace game

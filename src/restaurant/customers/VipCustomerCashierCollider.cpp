/*
 * Runs a VIP customer's stop at the cashier. Entry turns the customer, marks it as being at the
 * head, shows the delivery timer and starts its request list; exit takes back the mark and the
 * timer. Other colliders are ignored in both directions.
 */
#include "restaurant/customers/VipCustomerCashierCollider.h"

#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "player/ZoomManager.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/producers/StackBasedProducer.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace game {

namespace {

// Null for a collider without a `Customer` on its own object, and for an ordinary customer.
Ref<Customer> VipOf(Ref<Collider> collider) {
    const auto customer = collider->Get<Customer>();
    return customer && customer->IsVIP() ? customer : nullptr;
}

}  // namespace

void VipCustomerCashierCollider::OnTriggerEnter(Ref<Collider> other) {
    const auto vip = VipOf(other);
    if (!vip) return;
    ZoomManager::Instance()->zoomArray.push_back(vip->Owner());
    // Only the y angle changes; x and z keep the values they had on entry.
    const Vec3 angles = vip->Owner()->Euler();
    Tween::Rotate(vip->Owner(), FromEuler({angles.x, -180, angles.z}), 0.2f);
    // The flag is set before the producer is looked up, so the marker is tried once even if there
    // is no producer.
    if (!PlayerPrefsManager::IsVipTableTutShown()) {
        PlayerPrefsManager::SetIsVipTableTutShown(true);
        if (const auto producer = StackBasedProducer::Instance()) producer->ActiveTutorial(true);
    }
    vip->SetVipCustomerIsAtHead(true);
    SetShown(UIManager::Instance()->deliveryTimerBox, true);
    if (vip->vipRequestHandler) vip->vipRequestHandler->InitRequestList();
}

void VipCustomerCashierCollider::OnTriggerExit(Ref<Collider> other) {
    const auto vip = VipOf(other);
    if (!vip) return;
    vip->SetVipCustomerIsAtHead(false);
    SetShown(UIManager::Instance()->deliveryTimerBox, false);
}

}  // namespace game

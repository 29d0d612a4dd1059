/*
 * Keeps customers in a line at the cash desk. The trigger adds them to the queue, the manager
 * turns their index into a place, and a slower check notes whether the one in front has arrived.
 */
#include "restaurant/customers/CashDesk.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/WalkMode.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/StationType.h"

namespace game {

bool Cashier::IsCashierActive() const { return Get<Block>()->IsBuildingUnlocked(); }

Vec3 CashDeskManager::PositionInQ(int index) const {
    constexpr float Spacing = 0.6f;
    // With the first spot at x = 2, index 3 stands at 2 + 3 * 0.6 = 3.8.
    return Get<Station>()->customerDestinations.at(0)->Position() + AxisX * (Spacing * static_cast<float>(index));
}

void CashDeskManager::RecalculateCustomersPositions() {
    // Null entries go before the places are numbered, so that those behind move up and no null is
    // called.
    std::erase(customerQ, nullptr);
    int index = 0;
    for (const auto& customer : customerQ)
        customer->SetDestination(WalkMode::NormalWalk, Get<Station>(), {}, false, PositionInQ(index++));
}

void CashDeskCustomerIntract::OnTriggerEnter(Ref<Collider> other) {
    const auto customer = other->Get<Customer>();
    if (!customer) return;
    // Nobody ever leaves this line, so a customer who comes again must not lengthen it.
    auto& line = GetInParent<CashDeskManager>()->customerQ;
    if (std::ranges::count(line, customer) == 0) line.push_back(customer);
    customer->Act(StationType::CashDesk);
}

void CashDeskPlayerIntract::OnFrame() {
    sinceLastLook += Time::Delta();
    if (sinceLastLook <= 1) return;
    sinceLastLook = 0;
    const Ref<Customer> head =
        cashDeskManager && !cashDeskManager->customerQ.empty() ? cashDeskManager->customerQ.front() : nullptr;
    // Cleared again at the next look if the head has changed to somebody who has not arrived.
    readyCustomer = head && head->ReachedToCashDesk() ? head : nullptr;
}

}  // namespace game

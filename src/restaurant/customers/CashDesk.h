#pragma once

#include "core/Game.h"
#include "core/Singleton.h"

namespace game {

class Customer;

// The cash desk only lines customers up. They pay when they are sent to a seat, so it never takes one.

/// On the cashier's block.
class Cashier final : public Component {
public:
    bool IsCashierActive() const;
};

/// On the object with the desk's `Station`, whose first spot heads a line along the world's x axis.
class CashDeskManager final : public Singleton<CashDeskManager> {
public:
    Ref<Object> moneyTransform;
    Ref<Cashier> cashier;
    Ref<Animator> cashierAnim;
    std::vector<Ref<Customer>> customerQ;

    bool IsCashierActive() const { return cashier && cashier->IsCashierActive(); }
    Vec3 PositionInQ(int index) const;
    void RecalculateCustomersPositions();
};

/// A trigger under the desk, which enters customers in its line.
class CashDeskCustomerIntract final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// Under the desk: looks at the head of its line once a second.
class CashDeskPlayerIntract final : public Component {
public:
    Ref<CashDeskManager> cashDeskManager;

    /// Who stood ready to be served at the last look.
    Ref<Customer> ReadyCustomer() const { return readyCustomer; }

private:
    void OnFrame() override;

    Ref<Customer> readyCustomer;
    float sinceLastLook = 0;
};

}  // namespace game

#pragma once

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/customers/WalkMode.h"

namespace game {

class GeneralCustomerIntract;
class Station;
class VIPCustomerRequestHandler;

/// The visitor who comes now and then for a large take-away order, and waits only so long.
///
/// Its object is tagged "DeliveryCustomer" and carries the `NavAgent`, the `VIPCustomerRequestHandler` and the collider
/// that meets the entrance's trigger and that of the spot at `CustomerManager::deliveryCustomerStation`. The animator's
/// object is a child, which is hidden between visits.
class DeliveryCustomer final : public Instanced<DeliveryCustomer> {
public:
    Ref<Animator> anim;
    std::vector<Ref<ParticleSystem>> angryVFX;
    /// Starts hidden.
    Ref<Object> arrowTut;

    Ref<VIPCustomerRequestHandler> vipRequestHandler;

    static void DeactiveTimerBox();

    static int WaitForOrderSeconds();
    static int IntervalSeconds();
    /// From its arrival at the counter until it is back at the entrance.
    bool InOrderMode() const { return inOrderMode; }
    /// Paid, out of patience or sent home.
    bool Checkout() const { return checkout; }
    bool ReturningToEntrance() const { return returningToEntrance; }
    bool OrderIsDone() const { return orderIsDone; }
    Ref<Station> TargetStation() const { return targetStation; }
    /// It stands at the counter with a full order that was not paid yet.
    bool AwaitsPayment() const;

    void SetDestination(WalkMode walkMode, Ref<Station> station, Ref<GeneralCustomerIntract> spot, bool goToGate,
                        Vec3 position = Vec3(0));
    void CustomerReachedToDeliveryPos();
    /// Does nothing while it waits at the entrance.
    void CheckItOut();
    void EntranceAct();
    /// The next visit starts within a second.
    void ResetIntervalTimer();
    void EnableAgent(bool enable);
    void PlayAngryVFX();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Visit();
    void WaitForOrder();
    void WaitForNextVisit();
    void LosePatience();
    void ShowAnger();
    void AfterAngryAnim();

    Ref<NavAgent> agent;
    Ref<Station> targetStation;
    int waitCounter = 0;
    int intervalCounter = 0;
    bool inOrderMode = false;
    bool checkout = false;
    bool returningToEntrance = false;
    bool orderIsDone = false;
};

}  // namespace game

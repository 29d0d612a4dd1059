/*
 * Runs the take-away visitor in ticks of one second, steered by a few flags. While no order is
 * open, the interval counter runs until a walk to the counter begins; the arrival opens the order,
 * and the wait counter takes over. `CheckItOut` sends the visitor home, also at the end of the
 * anger scene, and `EntranceAct` resets the flags there. `OnFrame` matches the animation to speed
 * and load, and catches a homecoming that the trigger misses.
 */
#include "restaurant/service/DeliveryCustomer.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/SavedValue.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/TimeBasedProducer.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/StationType.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float AngryZoomSeconds = 5;
constexpr float AngrySeconds = 2.5f;
constexpr float LeastSquaredSpeed = 0.01f;
constexpr int FirstDeliveryTutorialStep = 14;

SavedValue<bool> TutShown() { return {"DelCustTS"}; }

/// Counts one second, and shows what is left of `total`.
void CountDown(int& counter, int total) {
    // The sum is made in 64 bits, so a counter at the int limit cannot wrap around to a negative
    // value.
    counter = Saturate(int64_t{counter} + 1);
    // With a total of 60 and a counter of 61 the difference is -1, which is shown as 0.
    const auto left = static_cast<float>(std::max<int64_t>(int64_t{total} - counter, 0));
    SetLabel(UIManager::Instance()->deliveryTimerText, UIHelper::GetTimeString(left, UIHelper::TimeFormat::MinSec));
}

// The flag is saved first, so this happens once across sessions. The tutorial step is reported
// even when there is no table to point at.
void PointOutDeliveryTable() {
    if (PlayerPrefsManager::IsVipTableTutShown()) return;
    PlayerPrefsManager::SetIsVipTableTutShown(true);
    if (const auto table = TimeBasedProducer::Instance()) {
        table->ActiveTutorial(true);
        ZoomManager::Instance()->zoomArray.push_back(table->Owner());
    }
    EventManager::TutorialStepStarted(FirstDeliveryTutorialStep);
}

}  // namespace

int DeliveryCustomer::WaitForOrderSeconds() { return RemoteConfigManager::Instance()->DeliveryCustomerWaitTime(); }
int DeliveryCustomer::IntervalSeconds() { return RemoteConfigManager::Instance()->DeliveryCustomerInterval(); }

void DeliveryCustomer::DeactiveTimerBox() {
    const auto hud = UIManager::Instance();
    if (!hud) return;
    for (const auto& widget : {hud->deliveryTimerBox, hud->deliveryEnabledButton, hud->deliveryDisabledButton})
        SetShown(widget, false);
}

bool DeliveryCustomer::AwaitsPayment() const {
    return inOrderMode && !checkout && vipRequestHandler->IsOrderCompleted();
}

void DeliveryCustomer::OnCreate() {
    ClaimInstanceOrDestroy();
    agent = Get<NavAgent>();
    vipRequestHandler = Get<VIPCustomerRequestHandler>();
}

void DeliveryCustomer::OnStart() { Run(Visit()); }

void DeliveryCustomer::OnFrame() {
    // One that is sent home from within the entrance's trigger never enters it.
    if (returningToEntrance && !agent->HasPath() && !agent->IsMoving()) EntranceAct();
    // `EntranceAct` hides the animator's object, so there is nothing to animate until
    // `SetDestination` shows it again.
    if (!anim->ActiveAndEnabled()) return;

    // Both sides are squared, which spares a square root: 0.01 stands for a speed of 0.1.
    const bool moving = glm::dot(agent->Velocity(), agent->Velocity()) > LeastSquaredSpeed;
    const bool loaded = vipRequestHandler->FilledOrder() > 0;
    if (moving || !loaded) anim->SetBool("Walk", moving && !loaded);
    anim->SetBool("Carry", moving && loaded);
    anim->SetBool("IdleCarry", !moving && loaded);
    anim->SetBool("Idle", !moving && !loaded);
}

Routine DeliveryCustomer::Visit() {
    while (true) {
        SetShown(UIManager::Instance()->deliveryEnabledButton, inOrderMode);
        inOrderMode ? WaitForOrder() : WaitForNextVisit();
        co_await Seconds(1);
    }
}

void DeliveryCustomer::WaitForNextVisit() {
    CountDown(intervalCounter, IntervalSeconds());
    // The counter must exceed the interval: with 60, the 61st tick passes. That is why
    // `ResetIntervalTimer` can set it to 60 and have the next tick start the visit. A visit held
    // back by the night or a missing table keeps its counter and is tried again each second.
    if (intervalCounter <= IntervalSeconds() || targetStation || MetaManager::Instance()->NightMode()) return;
    const auto table = TimeBasedProducer::Instance();
    const Ref<Station> counter = CustomerManager::Instance()->deliveryCustomerStation;
    if (!table || !table->IsBuilt() || !counter) return;
    // The next interval counts from here, so the walk to the counter is part of it, while the time
    // with an open order is not.
    intervalCounter = 0;
    SetDestination(WalkMode::NormalWalk, counter, {}, false, counter->Position());
}

void DeliveryCustomer::ResetIntervalTimer() {
    SetShown(UIManager::Instance()->deliveryTimerBox, false);
    intervalCounter = IntervalSeconds();
}

void DeliveryCustomer::SetDestination(WalkMode /*walkMode*/, Ref<Station> station, Ref<GeneralCustomerIntract> spot,
                                      bool /*goToGate*/, Vec3 position) {
    DeactiveTimerBox();
    // A walk home leaves the visibility as it is; a walk to another station makes the visitor
    // appear.
    if (station->stationType != StationType::Entrance) anim->SetActive(true);
    // This also marks a walk under way: `WaitForNextVisit` starts no other one while it is set,
    // and `CheckItOut` accepts it in place of an open order.
    targetStation = station;
    agent->SetEnabled(true);
    // The arrival at the counter stops the agent, so each new walk has to release it.
    agent->SetStopped(false);
    agent->SetDestination(spot ? spot->Position() : position);
}

void DeliveryCustomer::CustomerReachedToDeliveryPos() {
    // Entering another spot's trigger must not open a second order, nor may one that is touched on
    // the way home.
    if (inOrderMode || returningToEntrance) return;
    agent->SetStopped(true);
    inOrderMode = true;
    checkout = orderIsDone = false;
    targetStation = nullptr;
    vipRequestHandler->InitRequestList();

    const auto hud = UIManager::Instance();
    SetShown(hud->deliveryEnabledButton, true);
    SetShown(hud->deliveryDisabledButton, false);
    SetShown(hud->deliveryTimerBox, true);
    ZoomManager::Instance()->zoomArray.push_back(Owner());
    PointOutDeliveryTable();
}

void DeliveryCustomer::WaitForOrder() {
    // The walk home must not count against the next order.
    if (checkout) return DeactiveTimerBox();
    CountDown(waitCounter, WaitForOrderSeconds());
    // Completion is tested before the time, so an order filled in the last second still counts as
    // done.
    if (vipRequestHandler->IsOrderCompleted()) {
        orderIsDone = true;
        DeactiveTimerBox();
    } else if (waitCounter >= WaitForOrderSeconds()) {
        LosePatience();
    }
}

void DeliveryCustomer::LosePatience() {
    DeactiveTimerBox();
    // Set at once, so that the following ticks neither count on nor lose patience again while the
    // camera is on its way.
    checkout = true;
    vipRequestHandler->ClearTakers();
    const auto camera = ZoomManager::Instance();
    camera->SetPauseTime(AngryZoomSeconds);
    // The anger waits for the camera: `ShowAnger` runs on this event, and `AfterAngryAnim` follows
    // 2.5 seconds later.
    camera->ZoomEndEvent.Add(this, &DeliveryCustomer::ShowAnger);
    camera->zoomArray.push_back(Owner());
}

void DeliveryCustomer::ShowAnger() {
    PlayAngryVFX();
    anim->SetTrigger("Angry");
    CallAfter(AngrySeconds, &DeliveryCustomer::AfterAngryAnim);
}

void DeliveryCustomer::AfterAngryAnim() {
    // `EntranceAct` may have cleared the flag in the meantime, and then there is nobody left to
    // send home.
    if (checkout) CheckItOut();
}

void DeliveryCustomer::CheckItOut() {
    // A visitor still on its way to the counter can be sent home too, as its target station is
    // set.
    if (!inOrderMode && !targetStation) return;
    vipRequestHandler->DisableTakers();
    vipRequestHandler->HideBubble();
    // `returningToEntrance` tells `EntranceAct` that this is a homecoming, and switches on the
    // check for a finished walk in `OnFrame`.
    checkout = returningToEntrance = true;
    waitCounter = 0;
    const Ref<Station> entrance = CustomerManager::Instance()->managerData.at(0).entrance;
    SetDestination(WalkMode::NormalWalk, entrance, {}, false, entrance->Position());
}

void DeliveryCustomer::EntranceAct() {
    checkout = inOrderMode = false;
    vipRequestHandler->ClearTakers();
    // The trigger can also report a visitor who is just setting out. Its walk must go on, so the
    // target and the animator are left alone. A second report of the same homecoming ends here as
    // well.
    if (!returningToEntrance) return;
    returningToEntrance = false;
    targetStation = nullptr;
    anim->SetActive(false);

    const auto hud = UIManager::Instance();
    SetShown(hud->deliveryDisabledButton, true);
    SetShown(hud->deliveryTimerBox, true);
    if (TutShown().Get()) return;
    SetShown(hud->deliveryTutBox, true);
    TutShown().Set(true);
}

void DeliveryCustomer::EnableAgent(bool enable) { agent->SetEnabled(enable); }

void DeliveryCustomer::PlayAngryVFX() {
    if (!angryVFX.empty()) Random::Pick(angryVFX)->Play();
}

}  // namespace game

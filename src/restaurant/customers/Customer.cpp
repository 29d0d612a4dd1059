/*
 * Leads a customer from the entrance through the queue to a seat and out again, with status as the
 * current stage. OnFrame watches movement and waiting, while Act starts the stay at a table or sun
 * bed. The end of a stay and a stalled walk both lead to CheckItOut, which releases what the
 * customer holds and then sends him to the entrance, where EntranceAct resets or destroys him.
 * SetDestination starts each walk and falls back to the entrance when the agent refuses the
 * target. The two payment methods change the wallet and save it at once.
 */
#include "restaurant/customers/Customer.h"

#include <array>

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/FoodHandler.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/RequestHandler.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace game {

namespace {

constexpr int TutorialEatTime = 3;
constexpr float VipTableBonus = 1.5f;
/// A seat that has moved further than this since the customer set off is aimed at anew.
constexpr float SeatDrift = 0.1f;

constexpr std::array normalReactTextList{"等太久了！", "我饿了！", "快一点！", "服务太慢了！"};
constexpr std::array dirtyReactTextList{"太脏了！", "等太久了！", "我饿了！", "清理餐厅！", "清理它！", "脏乱的地方！"};

bool ChanceInTen(int chances) { return Random::Range(0, 10) < chances; }

}  // namespace

void Customer::OnCreate() {
    agent = Get<NavAgent>();
    vipRequestHandler = Get<VIPCustomerRequestHandler>();
    if (const auto manager = CustomerManager::Instance()) eatTime = manager->customerEatTime;
    const auto tutorial = TutorialManager::Instance();
    // Comes after the manager's value so that it wins: up to the ServeCustomer step a stay lasts 3
    // s.
    if (tutorial && tutorial->Step() <= TutorialStep::ServeCustomer) eatTime = TutorialEatTime;
}

void Customer::OnEnable() {
    // The speed is read at once, because upgrades made while the customer was disabled did not
    // reach him through the event.
    OnUpgradeSpeed();
    CustomersUpgradeManager::Instance()->UpgradeSpeedEvent.Add(this, &Customer::OnUpgradeSpeed);
}

void Customer::OnDisable() {
    if (const auto upgrades = CustomersUpgradeManager::Instance())
        upgrades->UpgradeSpeedEvent.Remove(this, &Customer::OnUpgradeSpeed);
}

void Customer::OnStart() {
    if (foodHandler) foodHandler->Init();
    ShowTray(false);
}

void Customer::OnUpgradeSpeed() { agent->speed = CustomersUpgradeManager::Instance()->Speed(); }

void Customer::SetFood(FoodType value) {
    foodType = value;
    if (foodHandler) foodHandler->SetType(value);
}

bool Customer::HasOpenOrder() const { return requestHandler && requestHandler->HasRequest(); }

void Customer::EnableAgent(bool enable) { agent->SetEnabled(enable); }

Ref<Station> Customer::EntranceStation() const {
    return CustomerManager::Instance()->GetManagerData(foodType).entrance;
}

// Every frame

void Customer::OnFrame() {
    NoticeArrival();
    if (status == Status::InQ) WaitInQueue();
    DrawEatingBar();
    WatchWayToSeat();
}

void Customer::NoticeArrival() {
    if (!targetStation) return;
    const StationType type = targetStation->stationType;
    // Reaching a seat is not handled here; there the stay begins through Act. Only the queue and
    // the way out end by the agent coming to rest.
    if (type != StationType::CustomerQ && !checkout) return;
    if (agent->HasPath() || agent->IsMoving()) return;

    // One that is sent home from within the entrance's trigger never enters it.
    if (type != StationType::CustomerQ) return EntranceAct();
    agent->SetStopped(true);
    IdleAnimation();
    // Without a target the method returns early, so the arrival is handled once and not in each
    // frame.
    targetStation = nullptr;
    checkout = false;
    status = Status::InQ;
}

void Customer::WaitInQueue() {
    if (HasOpenOrder()) return;
    waitTimeInQ += Time::Delta();
    if (waitTimeInQ <= MaxWaitTimeInQ) return;
    // Restarts whether or not a reaction follows, so a customer who stays calm waits the full time
    // before the next draw.
    waitTimeInQ = 0;

    const auto floor = DustyFloorManager::Instance();
    const bool aboutDirt = floor && floor->FloorIsDirty() && ChanceInTen(6);
    // The second draw is made only when the complaint is not about dirt, so a dirty floor makes a
    // reaction more likely.
    if (!aboutDirt && !ChanceInTen(3)) return;
    if (ChanceInTen(5)) {
        PlayAngryVFX();
        anim->SetTrigger("QAngry");
    } else if (reactBox && !*TextPopIsActive) {
        SetLabel(reactText, aboutDirt ? Random::Pick(dirtyReactTextList) : Random::Pick(normalReactTextList));
        reactBox->SetActive(true);
        *TextPopIsActive = true;
        // Having spoken, he needs only half the usual wait until the next draw.
        waitTimeInQ = MaxWaitTimeInQ / 2;
    }
}

void Customer::DrawEatingBar() {
    eatProgressCounter += Time::Delta();
    // The counter runs at all times, and the bar shows while it is below eatTime: 4 s of 10 leave
    // 0.6. BeginStay sets it to 0 to show the bar, and ReleaseEverything sets it to eatTime to
    // hide it.
    const float left = 1 - eatProgressCounter / static_cast<float>(eatTime);
    if (eatProgress) eatProgress->SetFill(left);
    SetShown(eatProgressContainer, left > 0);
}

void Customer::WatchWayToSeat() {
    // Eating without a running stay is the state of a restored customer who has yet to reach his
    // seat.
    const bool onTheWay = status == Status::IsGoingToTable || (status == Status::isEating && !stay.IsRunning());
    // A table that is still growing takes its seats along.
    if (onTheWay && targetIntract && agent->Enabled() &&
        glm::distance(targetIntract->Position(), targetPosition) > SeatDrift) {
        targetPosition = targetIntract->Position();
        agent->SetDestination(targetPosition);
    }
    // Any movement sets this back to 0, so only an unbroken standstill on the way makes him give
    // up.
    idleTime = onTheWay && !agent->IsMoving() ? idleTime + Time::Delta() : 0;
    if (idleTime <= isGoingToTableMaxTime) return;
    idleTime = 0;
    CheckItOut();
}

// Walking

void Customer::SetDestination(WalkMode walkMode, Ref<Station> station, Ref<GeneralCustomerIntract> spot,
                              bool /*goToGate*/, Vec3 position) {
    // EntranceAct hides the animator's object when a visit ends. A walk to anywhere but an
    // entrance shows it again.
    if (!station || station->stationType != StationType::Entrance) anim->SetActive(true);
    targetStation = station;
    // Without a spot the former one is kept; WatchWayToSeat ignores it unless the status says that
    // he is on his way to a seat.
    if (spot) targetIntract = spot;
    targetPosition = spot ? spot->Position() : position;

    agent->SetEnabled(true);
    if (!agent->SetDestination(targetPosition)) return PutBackToEntrance();
    agent->SetStopped(false);
    if (inWater) return SwimAnimation();
    walkMode == WalkMode::Carrying ? CarryingAnimation() : WalkAnimation();
}

void Customer::PutBackToEntrance() {
    Log::Error("Korv: SetDestination: Agent Not ON Navmesh");
    // Runs before the target station is replaced, because ReleaseSeat may still need it to find
    // the block.
    ReleaseEverything();
    if (isVIPZone) return Destroy(Owner());

    targetStation = EntranceStation();
    const auto& spots = targetStation->customerDestinations;
    agent->SetEnabled(false);
    Owner()->SetPosition(spots.empty() ? targetStation->Position() : spots.front()->Position());
    agent->SetEnabled(true);
    // With no path left and checkout set, NoticeArrival finds him at rest and completes the return
    // through EntranceAct.
    agent->ResetPath();
    agent->SetStopped(false);
    WalkAnimation();
}

void Customer::RestoreAt(Ref<Station> station, Ref<GeneralCustomerIntract> spot) {
    // Marks the seat as held, so that ReleaseEverything gives it back when he leaves.
    isBusy = true;
    status = Status::isEating;
    agent->SetEnabled(false);
    Owner()->SetPosition(spot->EndPoint()->Position());
    // The agent lands on the nearest bit of floor, which may be a step outside the seat's trigger.
    SetDestination(WalkMode::Carrying, station, spot, false);
}

// At a station

void Customer::Act(StationType serviceType, const Bundle& /*extraBundle*/) {
    // Other station types need nothing here and are passed over.
    if (serviceType == StationType::Entrance) EntranceAct();
    if (serviceType == StationType::Table || serviceType == StationType::SunBed)
        BeginStay(serviceType == StationType::SunBed);
}

void Customer::BeginStay(bool lying) {
    layInWater = lying;
    if (lying) {
        Lay1Animation();
    } else {
        SitTableAnimation();
        EatAnimation();
    }
    eatProgressCounter = 0;
    status = Status::isEating;
    // A second call for the same seat restarts the time; otherwise the older routine would send
    // him away too early.
    stay.Stop();
    stay = Run(Stay());
}

Routine Customer::Stay() {
    co_await Seconds(static_cast<float>(eatTime));
    // Puts him back at local height 0 and keeps x and z: (2, -0.5, 3) becomes (2, 0, 3).
    if (layInWater) Owner()->SetLocalPosition(Owner()->LocalPosition() * Vec3(1, 0, 1));
    CheckItOut();
}

void Customer::ResetDelay() { CallAfter(OriginalCustomerEatTime, &Customer::_ResetDelay); }

void Customer::_ResetDelay() {
    const auto manager = CustomerManager::Instance();
    eatTime = manager ? manager->customerEatTime : OriginalCustomerEatTime;
    // A full counter hides the bar. A stay that is already waiting keeps the length with which it
    // began.
    eatProgressCounter = static_cast<float>(eatTime);
}

// Leaving

void Customer::CheckItOut() {
    // Has to precede SetDestination, which overwrites the target station that ReleaseSeat may
    // read.
    ReleaseEverything();
    status = Status::CheckedOut;
    const Ref<Station> entrance = EntranceStation();
    SetDestination(WalkMode::NormalWalk, entrance, {}, false, entrance->Position());
}

void Customer::ReleaseEverything() {
    // Tested before checkout is set below, so that a second release on the same way out does not
    // touch the seat again.
    if (isBusy && !checkout) ReleaseSeat();
    const auto manager = CustomerManager::Instance();
    manager->RemoveFromCustomerQ(this, foodType);
    stay.Stop();
    Tween::KillAll(Owner());
    Owner()->SetParent(manager->customersParent);
    // Keeps only the heading, which undoes any tilt from the seat.
    Owner()->SetEuler({0, Owner()->Euler().y, 0});

    checkout = returningToEntrance = true;
    layInWater = false;
    eatProgressCounter = static_cast<float>(eatTime);
    ShowTray(false);
    if (requestHandler) requestHandler->ClearTakers();
    if (isVIP && vipRequestHandler) vipRequestHandler->ClearTakers();
}

void Customer::ReleaseSeat() {
    // A restored customer has no target block.
    const Ref<Block> block = targetBlock || !targetStation ? targetBlock : targetStation->Get<Block>();
    // No block is found when there is neither a target block nor a station, and then there is
    // nothing to free.
    if (!block) return;
    // An occupied seat is freed by the last one to walk out of it.
    const auto generator = block->trashGenerator;
    // With a trash generator its count of guests decides: while one is still active the block
    // stays taken. Without one, a busy block is left alone.
    if (generator ? generator->ActiveCustomersCount() <= 0 : !block->IsBusy()) block->Vacate();
}

void Customer::EntranceAct() {
    // On its way in: it would be hidden in the queue, and sent there a second time.
    if (status != Status::Entrance && !checkout) return;
    checkout = false;
    status = Status::Entrance;
    // A customer who is not coming back from a visit only gets the status; the reset below is for
    // those who return.
    if (!returningToEntrance) return;
    isBusy = returningToEntrance = reachedToCashDesk = false;
    if (isVIPZone) Destroy(Owner());
    anim->SetActive(false);
}

// Paying

void Customer::GenerateMoney(bool isVipTable) {
    const float amount = CustomersUpgradeManager::Instance()->Profit() * (isVipTable ? VipTableBonus : 1);
    // Made whole before it is used, so the wallet and the effect show the same sum: a profit of 10
    // pays 15 at a VIP table.
    const auto profit = static_cast<float>(ToInt(amount));
    const auto wallet = GameManager::Instance();
    wallet->SetCoinAmount(wallet->CoinAmount() + profit);
    wallet->SaveCoinAmount();
    UIManager::Instance()->MoneyIncomeEffect(Position(), profit);
    UIManager::Instance()->AddMoneyMoneyBoxEffect();
}

void Customer::GenerateGem() {
    const auto wallet = GameManager::Instance();
    // Added in 64 bits and then saturated, so a full purse cannot overflow.
    wallet->SetGemAmount(Saturate(int64_t{wallet->GemAmount()} + GameManager::VIPCustomerGemValue()));
    wallet->SaveGemAmount();

    const auto pools = PoolManager::Instance();
    const Ref<Object> effect = pools->AddGemEffectPool.Get();
    effect->SetPosition(Position() + AxisY * 3.0f);
    // Rises by 1 in 0.5 s, rests for 0.3 s and shrinks in 0.2 s. The effect goes back to its pool
    // only after this full second.
    Tween::Sequence(effect)
        .Append(Tween::MoveY(effect, effect->Position().y + 1, 0.5f))
        .AppendInterval(0.3f)
        .Append(Tween::Scale(effect, 0, 0.2f))
        .OnComplete(pools, [pools, effect] { pools->AddGemEffectPool.Release(effect); });
    UIManager::Instance()->AddGemGemBoxEffect();
}

}  // namespace game

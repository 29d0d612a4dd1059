#pragma once

#include <map>

#include "core/Game.h"
#include "player/IWaterAnim.h"
#include "restaurant/customers/FoodType.h"
#include "restaurant/customers/WalkMode.h"
#include "restaurant/service/StationType.h"

namespace game {

class Block;
class FoodHandler;
class GeneralCustomerIntract;
class RequestHandler;
class Station;
class VIPCustomerRequestHandler;

/// A guest, from its place in the queue to its seat and back to the entrance.
///
/// Its object is tagged "Customer" and carries the `NavAgent` and the collider that meets the seats' and the entrance's
/// triggers. The animator's object is a child, which is hidden while the customer waits at the entrance: everything
/// that can be seen belongs under it.
class Customer final : public Component, public IWaterAnim {
public:
    enum class Status { Entrance, IsGoingToQ, InQ, IsGoingToTable, isEating, CheckedOut };
    using Bundle = std::map<std::string, Ref<Component>>;

    static constexpr int OriginalCustomerEatTime = 15;
    static constexpr float MaxWaitTimeInQ = 10;
    static constexpr float isGoingToTableMaxTime = 5;
    /// Some customer's speech bubble is showing.
    static inline Global<bool> TextPopIsActive{false};

    Ref<Animator> anim;
    /// The tray; optional.
    Ref<FoodHandler> foodHandler;
    /// The extra-food order; optional where there is no extra food.
    Ref<RequestHandler> requestHandler;
    std::vector<Ref<ParticleSystem>> angryVFX;
    /// The eating bar and the frame above it in the tree.
    Ref<Image> eatProgress;
    Ref<Image> eatProgressContainer;
    /// The speech bubble: starts hidden, and carries an `AutoDisable`.
    Ref<Image> reactBox;
    Ref<Text> reactText;

    /// On the same object; only VIP customers need one.
    Ref<VIPCustomerRequestHandler> vipRequestHandler;
    Vec3 targetPosition{0};

    FoodType Food() const { return foodType; }
    void SetFood(FoodType value);
    Status CurrentStatus() const { return status; }
    void SetCurrentStatus(Status value) { status = value; }
    int EatTime() const { return eatTime; }
    /// Taken for a seat, until it is back at the entrance.
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool value) { isBusy = value; }
    bool Checkout() const { return checkout; }
    bool ReturningToEntrance() const { return returningToEntrance; }
    bool ReachedToCashDesk() const { return reachedToCashDesk; }
    void SetReachedToCashDesk(bool value) { reachedToCashDesk = value; }
    Ref<Station> TargetStation() const { return targetStation; }
    Ref<GeneralCustomerIntract> TargetIntract() const { return targetIntract; }
    Ref<Block> TargetBlock() const { return targetBlock; }
    void SetTargetBlock(Ref<Block> value) { targetBlock = value; }
    bool IsVIP() const { return isVIP; }
    void SetIsVIP(bool value) { isVIP = value; }
    /// Such a customer is destroyed, not used again, when it leaves.
    bool IsVIPZone() const { return isVIPZone; }
    void SetIsVIPZone(bool value) { isVIPZone = value; }
    bool VipCustomerIsAtHead() const { return vipCustomerIsAtHead; }
    void SetVipCustomerIsAtHead(bool value) { vipCustomerIsAtHead = value; }
    bool InWater() const override { return inWater; }
    void SetInWater(bool value) override { inWater = value; }
    bool HasOpenOrder() const;

    /// Walks to the spot, or without one to `position`. A customer that is off the mesh is put back to the entrance.
    void SetDestination(WalkMode walkMode, Ref<Station> station, Ref<GeneralCustomerIntract> spot, bool goToGate,
                        Vec3 position = Vec3(0));
    /// Puts it on a seat that was occupied when the scene was left. It has paid already.
    void RestoreAt(Ref<Station> station, Ref<GeneralCustomerIntract> spot);
    /// Arrives at a station of that type.
    void Act(StationType serviceType, const Bundle& extraBundle = {});
    /// Gives up its stay, its seat and its place in the queue, and walks to the entrance.
    void CheckItOut();
    void EnableAgent(bool enable);
    /// Ends the tutorial's short meals, 15 s from now.
    void ResetDelay();
    void ExitWater();
    void PlayAngryVFX();
    void GenerateMoney(bool isVipTable);
    void GenerateGem();
    /// Called at the entrance. Customers keep their looks between visits.
    void ChangeStyle() {}

    // "Swim" is cleared by walking, carrying, sitting and lying, so its state can come first in the controller. The
    // rest overlap: prefer "Lay1", "Eat", "SitTable", "Carry", "IdleCarry", "Walk" and "Idle", in that order.
    void IdleAnimation();
    void WalkAnimation();
    void CarryingAnimation();
    void IdleCarryAnimation();
    void SwimAnimation();
    void Lay1Animation();
    void SitTableAnimation();
    void EatAnimation();
    void AngryAnimation();
    void SurpriseAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnUpgradeSpeed();
    void _ResetDelay();
    void NoticeArrival();
    void WaitInQueue();
    void DrawEatingBar();
    void WatchWayToSeat();
    void BeginStay(bool lying);
    Routine Stay();
    void ReleaseEverything();
    void ReleaseSeat();
    void PutBackToEntrance();
    void EntranceAct();
    Ref<Station> EntranceStation() const;
    void ShowTray(bool shown);

    Ref<NavAgent> agent;
    Ref<Station> targetStation;
    Ref<GeneralCustomerIntract> targetIntract;
    Ref<Block> targetBlock;
    RoutineHandle stay;
    FoodType foodType = FoodType::Burger;
    Status status = Status::Entrance;
    int eatTime = OriginalCustomerEatTime;
    float eatProgressCounter = OriginalCustomerEatTime;
    float waitTimeInQ = 0;
    float idleTime = 0;
    bool isBusy = false;
    bool checkout = false;
    bool returningToEntrance = true;
    bool reachedToCashDesk = false;
    bool isVIP = false;
    bool isVIPZone = false;
    bool vipCustomerIsAtHead = false;
    bool inWater = false;
    bool layInWater = false;
};

}  // namespace game

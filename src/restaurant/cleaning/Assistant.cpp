/*
 * Drives a cleaner through a loop of picking a dirty seat, clearing and washing it, carrying the
 * trash to a bin and looking again. Decisions come every tenth frame and only steer the agent;
 * picking up and unloading happen through `TakeTrash` and the triggers. `targetStationType` tells
 * the phases apart: `TrashBin` means that it holds no seat, even if `targetBlock` is still set.
 * The seat's mark has to be set and cleared together with that state.
 */
#include "restaurant/cleaning/Assistant.h"

#include <utility>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "player/Carrying.h"
#include "player/StackManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/service/Station.h"

namespace game {

namespace {
constexpr int FramesPerDecision = 10;
/// After standing still for so long it looks for other work.
constexpr float PatienceSeconds = 10;
constexpr float CelebrationSeconds = 2;
}  // namespace

int Assistant::GetCapacity() const { return CleanersUpgradeManager::Instance()->StackCount(); }
float Assistant::GetWashingTime() const { return CleanersUpgradeManager::Instance()->WashingTime(); }

void Assistant::OnCreate() {
    agent = GetInParent<NavAgent>();
    restPosition = agent->Position();
}

void Assistant::OnEnable() {
    const auto upgrades = CleanersUpgradeManager::Instance();
    upgrades->UpgradeSpeedEvent.Add(this, &Assistant::OnUpgradeSpeed);
    upgrades->CheckUpgradeStatusEvent.Add(this, &Assistant::OnCheckUpgradeStatus);
    MetaManager::Instance()->AssistantSpeedBoosterEvent.Add(this, &Assistant::OnUpgradeSpeed);
}

void Assistant::OnDisable() {
    // Gives up the mark on its seat, which would otherwise stay set while nobody is coming.
    LeaveSeat();
    if (const auto upgrades = CleanersUpgradeManager::Instance()) {
        upgrades->UpgradeSpeedEvent.Remove(this, &Assistant::OnUpgradeSpeed);
        upgrades->CheckUpgradeStatusEvent.Remove(this, &Assistant::OnCheckUpgradeStatus);
    }
    if (const auto meta = MetaManager::Instance())
        meta->AssistantSpeedBoosterEvent.Remove(this, &Assistant::OnUpgradeSpeed);
}

void Assistant::OnStart() {
    targetStationType = StationType::TrashBin;
    // The events only tell of later changes, so the present speed is fetched once here.
    OnUpgradeSpeed();
}

void Assistant::OnFrame() {
    Animate();
    if (!isResting && Time::FrameCount() % FramesPerDecision == 0) Decide();
}

void Assistant::Animate() {
    const bool moving = agent->IsMoving();
    anim->SetBool("Swim", inWater && moving);
    anim->SetBool("IdleSwim", inWater && !moving);
    anim->SetBool("Walk", !inWater && moving);
    anim->SetBool("Idle", !inWater && !moving);
}

// Decisions

void Assistant::Decide() {
    // Away from a seat, an assistant that still carries pieces falls through both branches and
    // keeps walking to the bin or unloading; once the stack is empty it looks for the next seat.
    if (!targetBlock) return SetBlockTarget({});
    if (IsAtWork()) {
        DecideAtSeat();
    } else if (trashStack.empty()) {
        SetBlockTarget({});
    }
    WatchIdleness();
}

// Stays while there is trash and room for it: with a capacity of 3 it goes on at 2 pieces and
// leaves for the bin at 3. With the trash gone it stays to wash, unless the seat is clean or
// somebody else is washing it; then it takes its pieces to the bin, or with empty hands picks
// another seat.
void Assistant::DecideAtSeat() {
    const bool trashIsLeft = !targetBlock->HasNoTrash();
    if (trashIsLeft && GetCurrentStackCount() < GetCapacity()) return;

    const Ref<Collider> washer = targetBlock->trashGenerator ? targetBlock->trashGenerator->Washer() : nullptr;
    const bool needsNoWashing = targetBlock->IsClean() || (washer && washer->Owner() != Owner());
    if (!trashStack.empty()) {
        if (trashIsLeft || needsNoWashing) GoToTrashBin();
    } else if (needsNoWashing) {
        SetBlockTarget(targetBlock);
    }
}

void Assistant::WatchIdleness() {
    // Runs once in ten frames, so one frame's time is multiplied by ten. At 0.02 seconds a frame
    // each call adds 0.2, and patience ends after about fifty calls.
    waitTime = agent->IsMoving() ? 0 : waitTime + Time::Delta() * FramesPerDecision;
    if (waitTime <= PatienceSeconds) return;
    waitTime = 0;
    SetBlockTarget(targetBlock);
}

void Assistant::SetBlockTarget(Ref<Block> exception) {
    if (isResting) return;
    // Must run before `targetBlock` is replaced, because it clears the mark on the old seat.
    LeaveSeat();
    // A list of its own replaces the search by zone, and `exception` then has no effect, so the
    // same seat may be drawn again.
    targetBlock = cleaningBlockList.empty()
                      ? BlockManager::Instance()->GetDirtyBlockForAssistant(Position(), workingZone, exception)
                      : PickListedSeat();
    if (!targetBlock) return GoToRestPosition();
    targetBlock->isAssistantTargeted = true;
    targetStationType = targetBlock->Station()->stationType;
    WalkTo(targetBlock->Station()->AssistantPosition());
}

Ref<Block> Assistant::PickListedSeat() const {
    std::vector<Ref<Block>> dirtyBlocks;
    for (const auto& seat : cleaningBlockList) {
        if (!seat->IsBusy() && !seat->IsClean() && seat->IsBuildingUnlocked()) dirtyBlocks.push_back(seat);
    }
    return dirtyBlocks.empty() ? nullptr : Random::Pick(dirtyBlocks);
}

// Only while it is at work: afterwards the mark may be a colleague's.
void Assistant::LeaveSeat() {
    // Tested before the type changes, since `IsAtWork` reads it. A second call therefore does
    // nothing to the mark.
    if (IsAtWork()) targetBlock->isAssistantTargeted = false;
    targetStationType = StationType::TrashBin;
}

// Walking

void Assistant::WalkTo(Vec3 point) {
    // Any new walk cancels the note that it was sent home, so the next return searches for the way
    // again.
    sentHome = false;
    agent->SetStopped(false);
    agent->SetDestination(point);
}

void Assistant::GoToTrashBin() {
    LeaveSeat();
    // An own bin counts only while it is active in the scene. If no bin is found it walks to its
    // resting place and keeps its pieces.
    const bool hasOwnBin = exclusiveTrashBin && exclusiveTrashBin->Owner()->ActiveInHierarchy();
    const Ref<Station> bin = hasOwnBin ? exclusiveTrashBin : GameManager::Instance()->GetNearestTrashBin(Owner());
    WalkTo(bin ? bin->AssistantPosition() : restPosition);
}

void Assistant::GoToRestPosition() {
    LeaveSeat();
    // An idle assistant asks at every decision; one search for the way is enough.
    if (!sentHome) WalkTo(restPosition);
    // Set after `WalkTo`, which clears it. Off the navigation mesh it stays false, so the next
    // decision tries again.
    sentHome = agent->IsOnNavMesh();
}

void Assistant::GoRest(bool rest) {
    isResting = rest;
    // Ending the rest only lifts the flag; the next decision finds the work.
    if (rest) GoToRestPosition();
}

void Assistant::StopAgent(bool stop) {
    if (agent && agent->ActiveAndEnabled()) agent->SetStopped(stop);
}

void Assistant::ResumeAgent() { StopAgent(false); }

// Upgrades

void Assistant::OnUpgradeSpeed() {
    const float multiplier = MetaManager::Instance()->AssistantSpeedMultiplier();
    agent->speed = CleanersUpgradeManager::Instance()->Speed() * multiplier;
    if (speedParticle) multiplier > 1 ? speedParticle->Play() : speedParticle->Stop();
}

void Assistant::OnCheckUpgradeStatus() {
    if (!CleanersUpgradeManager::Instance()->IsUpgraded()) return;
    StopAgent(true);
    anim->SetTrigger("Upgrade");
    if (upgradeVFX) upgradeVFX->Play();
    CallAfter(CelebrationSeconds, &Assistant::ResumeAgent);
}

// Carrying

void Assistant::TakeTrash(Ref<Trash> trash, GiverType /*giverType*/) {
    // Measured before the piece is added: with the parent at height 1, cells of 0.2 and three
    // pieces carried, the new one goes to 1.6.
    const float height = stackParent->LocalPosition().y +
                         StackManager::Instance()->stackCellSize * static_cast<float>(trashStack.size());
    trashStack.push_back(trash);
    trash->Owner()->SetParent(stackParent);
    trash->Owner()->SetLocalRotation(NoRotation);
    HopTo(trash->Owner(), AxisY * height);
}

void Assistant::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Entrance) && targetStationType == StationType::Entrance) anim->SetActive(false);
    if (!other->HasTag(Tags::TrashBin)) return;
    // Ends an unloading that is still running, so two never empty the same stack at once.
    StopAllRoutines();
    Run(Unload(other->Get<ITrashTaker>()));
}

void Assistant::OnTriggerExit(Ref<Collider> other) {
    // Pieces not yet handed over stay on the stack.
    if (other->HasTag(Tags::TrashBin)) StopAllRoutines();
}

// Hands over the top piece first and pays for each one: a profit of 5 with a factor of 2 adds 10
// coins. An empty stack does not end the loop; it waits until the trigger is left or the bin is
// gone.
Routine Assistant::Unload(Ref<ITrashTaker> trashTaker) {
    while (trashTaker) {
        if (!trashStack.empty()) {
            const Ref<Trash> piece = trashStack.back();
            trashStack.pop_back();
            const float amount = CleanersUpgradeManager::Instance()->Profit() * piece->ProfitFactor();
            const auto wallet = GameManager::Instance();
            wallet->SetCoinAmount(wallet->CoinAmount() + amount);
            trashTaker->TakeTrash(piece, GiverType::Cleaner);
            UIManager::Instance()->MoneyIncomeEffect2(Position(), amount);
        }
        co_await Seconds(GameManager::MoveObjectsInterval);
    }
}

}  // namespace game

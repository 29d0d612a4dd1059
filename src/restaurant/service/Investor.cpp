/*
 * Plays a scene that pays out once. `Visit` waits for a quiet moment and sends the investor to the
 * destination, whose trigger opens the talk; its buttons appear after reading pauses, and the last
 * one pays, unlocks the zone's builder and starts the way back. The camera target and the shared
 * investor flag are held from `Visit` until `ZoombackToPlayer`. A saved flag under the parent's
 * name keeps the scene from returning.
 */
#include "restaurant/service/Investor.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Popup.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestGameModule.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/DustyFloorManager.h"

namespace game {

namespace {

constexpr float CheckInterval = 5;
constexpr float ReadingSeconds = 2;
constexpr float FarewellSeconds = 1;
constexpr float WalkOutSeconds = 2;
constexpr float WalkingSquaredSpeed = 0.01f;
constexpr int FlyingCoins = 20;

// The investor flag lets one investor appear at a time. A scene without a floor manager counts as
// having no dirty floor.
bool IsQuietMoment() {
    const auto meta = MetaManager::Instance();
    const auto floor = DustyFloorManager::Instance();
    return !meta->NightMode() && !meta->IsInvestorActive() && !(floor && floor->FloorIsDirty()) &&
           !UIManager::Instance()->HasPopup();
}

void CloseFullScreenPanels() {
    const auto module = KestGameModule::Instance();
    if (!module) return;
    const auto stores = module->InitFullPopupHashSet.All();
    const auto others = module->ActiveFullPopupHashSet.All();
    // These panels are destroyed for good, while those of the second set are only switched off.
    for (const auto& store : stores) {
        Log::Error("Kest    销毁：{}", store->name);
        Destroy(store);
    }
    for (const auto& other : others) {
        Log::Error("Kest    隐藏：{}", other->name);
        other->SetActive(false);
    }
}

void Present(Ref<Image> layer) {
    layer->SetActive(true);
    UIManager::Instance()->AddToPopupQ(Popup(layer->Owner(), true));
}

}  // namespace

SavedValue<bool> Investor::Flag() const { return {"INV_Tut_Done_" + Owner()->Parent()->name}; }

bool Investor::TutorialDone() const { return Flag().Get(); }
void Investor::SetTutorialDone(bool value) { Flag().Set(value); }

void Investor::OnEnable() {
    // Switching off the parent takes this object with it.
    if (TutorialDone()) return Owner()->Parent()->SetActive(false);
    zoneBlock->SetIsBuilderUnlocked(true);
}

void Investor::OnStart() {
    agent = Get<NavAgent>();
    originalPos = Position();
    Run(Visit());
}

void Investor::OnDestroy() {
    // The flag belongs to the manager and would outlast this object, so an investor removed in
    // mid-scene would block all later ones. The manager itself may already be gone when the scene
    // is torn down.
    if (const auto meta = MetaManager::Instance()) meta->SetIsInvestorActive(false);
}

void Investor::OnFrame() {
    const bool moving = glm::dot(agent->Velocity(), agent->Velocity()) > WalkingSquaredSpeed;
    anim->SetBool("Walk", moving);
    if (!moving) anim->SetBool("Idle", true);
}

Routine Investor::Visit() {
    do {
        // The wait comes before the first check, so even in a quiet scene the investor sets out
        // after 5 seconds at the earliest.
        co_await Seconds(CheckInterval);
    } while (!IsQuietMoment());
    // No wait lies between the check and this line, so a second investor cannot pass the same
    // check in between.
    MetaManager::Instance()->SetIsInvestorActive(true);
    CloseFullScreenPanels();
    ZoomManager::Instance()->ChangeTarget(Owner());
    agent->SetDestination(destination->Position());
    Present(panel);
}

void Investor::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::InvestorDest)) return;
    // With its destination gone, the trigger cannot fire again and reopen the talk, for instance
    // on the way back.
    Destroy(other->Owner());
    Present(frame);
    firstTxt->SetActive(true);
    CallAfter(ReadingSeconds, &Investor::ShowOkButton);
}

void Investor::ShowOkButton() { okButton->SetActive(true); }

void Investor::OnOkButton() {
    okButton->SetActive(false);
    firstTxt->SetActive(false);
    secondTxt->SetActive(true);
    CallAfter(ReadingSeconds, &Investor::ShowGetButton);
}

void Investor::ShowGetButton() { getButton->SetActive(true); }

void Investor::OnGetButton() {
    // Another press must not pay again. The flag is set before the payment, so it already stops
    // one that comes during the steps below.
    if (TutorialDone()) return;
    frame->SetActive(false);
    SetTutorialDone(true);
    GameManager::Instance()->AddToCoin(rewardAmount, true, 0);
    UIManager::Instance()->UIIncomeEffect(FlyingCoins);
    AudioManager::Play(&AudioManager::coin);
    zoneBlock->UnlockBuilder(false);
    // A short pause leaves the coin effect on screen before the investor turns to go.
    CallAfter(FarewellSeconds, &Investor::SendInvestorOut);
}

void Investor::SendInvestorOut() {
    agent->SetDestination(originalPos);
    // The camera goes back after 2 seconds, however far the investor has walked by then.
    CallAfter(WalkOutSeconds, &Investor::ZoombackToPlayer);
}

void Investor::ZoombackToPlayer() {
    ZoomManager::Instance()->ResetTargetToPlayer();
    // Released only at the end, so no other investor can start a scene while the camera is still
    // on this one.
    MetaManager::Instance()->SetIsInvestorActive(false);
    panel->SetActive(false);
}

}  // namespace game

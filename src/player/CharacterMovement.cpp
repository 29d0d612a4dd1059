/*
 * Drives the player: each frame the input becomes `speed`, which decides between moving and
 * idling, and then a pose is chosen from water, skateboard, machine and front stack. `stop` and
 * `underwaterStop` hold the player by setting `speed` to 0, so whoever asks `IsMoving` sees it
 * too. The breath meter moves only when other code calls its two methods, and a routine of its own
 * keeps the arrow on the current target.
 */
#include "player/CharacterMovement.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/MyExtensions.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TargetMarker.h"
#include "player/DirectionIndicator.h"
#include "player/FrontStackManager.h"
#include "player/KeyboardMove.h"
#include "player/Locomotion.h"
#include "player/StackManager.h"
#include "player/TouchManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace game {
namespace {

using Locomotion::Pose;

constexpr float SwimFactor = 0.7f;
constexpr float CelebrationTime = 2;
constexpr float TargetScanDelay = 0.5f;

/// Above 1 the player rides the skateboard, even over water.
float Boost() { return MetaManager::Instance()->PlayerSpeedMultiplier(); }

// Washing counts as carrying in front even if the stack is empty. The front stack may be missing,
// but `StackManager` is used unchecked.
bool CarriesInFront() {
    const auto front = FrontStackManager::Instance();
    return (front && !front->objectStack.empty()) || StackManager::Instance()->IsWashingEnabled();
}

}  // namespace

void CharacterMovement::OnCreate() {
    ClaimInstance();
    characterController = Get<CharacterController>();
    upgradeManager = Get<UpgradeManager>();
    mainCamera = Camera::Main();
}

void CharacterMovement::OnStart() {
    TouchManager::Instance()->MouseUpAction.Add(this, &CharacterMovement::OnMouseUpHandler);
    if (initSkin) InitSkin();
    InitPet();
    // The list is made once, so it includes hidden markers that may be shown later; a marker
    // created afterwards is not found.
    Run(PointAtTargets(Scenes::FindAll<TargetMarker>(Hidden::Include)));
}

void CharacterMovement::OnDestroy() {
    // The touch manager may be gone by now, so the handler is removed only if one still exists.
    if (const auto touch = TouchManager::Existing())
        touch->MouseUpAction.Remove(this, &CharacterMovement::OnMouseUpHandler);
}

void CharacterMovement::OnFrame() {
    const Vec2 input = ReadInput();
    // Squared, so a stick pushed to 0.6 gives 0.36; `DeadZone` is compared with this value and not
    // with the plain length.
    speed = glm::dot(input, input);
    Locomotion::SetWalkSpeed(anim, speed);
    // Leaves before the stops, the pose and the movement, so in the end area the player is not
    // moved from here.
    if (GameManager::Instance()->EndArea()) return SetShown(foam, false);

    // Comes after the animator got its walk speed and before `IsMoving` is asked, so a held player
    // takes the idle branch.
    if (stop || underwaterStop) speed = 0;
    if (IsMoving()) {
        PoseMoving();
        Locomotion::MoveAndTurn(characterController, mainCamera, input, inWater ? SwimSpeed() : RunSpeed(),
                                rotationSpeed);
    } else {
        PoseIdle();
    }
    // Runs after the pose is set, because it reads the pose back from the animator.
    UpdateFoam();
}

Vec2 CharacterMovement::ReadInput() const {
    if (!useKeyboard) return Locomotion::InputOf(GameManager::Instance()->Joystick());
    const auto keyboard = KeyboardMove::Instance();
    // The keyboard's x and z take the place of the stick's horizontal and vertical.
    return keyboard ? Vec2(keyboard->Vec.x, keyboard->Vec.z) : Vec2(0);
}

bool CharacterMovement::IsPointerUp() const {
    const auto joystick = GameManager::Instance()->Joystick();
    // Without a joystick there is nothing to hold, so it counts as released.
    return !joystick || joystick->IsPointerUp();
}

bool CharacterMovement::IsMoving() const { return speed > Locomotion::DeadZone; }

bool CharacterMovement::IsBoosted() const { return Boost() > 1; }

bool CharacterMovement::HasHandsFull() const { return StackManager::Instance()->IsVacuumEnabled() || CarriesInFront(); }

float CharacterMovement::RunSpeed() const {
    const auto robot = CleanBotUpgradeManager::Instance();
    const float cleaning = robot && StackManager::Instance()->InCleaningMode() ? robot->ManualSpeedMultiplier() : 1;
    const float skin = ShopManager::Instance()->SelectedSkinItem()->speedMultiplier;
    // Boost and cleaning do not add up, the larger one counts: with an upgrade speed of 4, a boost
    // of 1.5, a cleaning factor of 1.2 and the rest at 1, the result is 6.
    return upgradeManager->Speed() * std::max(Boost(), cleaning) * skin * speedMultiplier;
}

// Built on `RunSpeed`, so upgrades and skins count in water too: 10 on land is 7 here.
float CharacterMovement::SwimSpeed() const { return RunSpeed() * SwimFactor; }

void CharacterMovement::PoseMoving() {
    // The first case that fits wins, so the order is the priority: unboosted in water, skateboard,
    // vacuum, front stack, plain walk. A branch passes on only the flags that matter to it, so a
    // new flag has to be cleared in the branches that can follow it.
    if (inWater && Boost() == 1) {
        Pose(anim, {{"Swim", true}, {"IdleSwim", false}});
    } else if (Boost() > 1) {
        Pose(anim, {{"Walk", false}, {"Walk_Carry", false}, {"SkateRun", true}});
    } else if (StackManager::Instance()->IsVacuumEnabled()) {
        Pose(anim, {{"Walk_Carry", true}, {"Walk", false}});
    } else if (CarriesInFront()) {
        Pose(anim,
             {{"FrontCarryRun", true}, {"FrontCarryIdle", false}, {"Walk", false}, {"Idle", false}, {"Swim", false}});
    } else {
        Pose(anim, {{"Walk", true}, {"Walk_Carry", false}, {"FrontCarryRun", false}, {"Idle", false}});
        Pose(anim, {{"Swim", false}, {"SkateRun", false}, {"SkateIdle", false}});
    }
}

void CharacterMovement::PoseIdle() {
    // The order differs from `PoseMoving`: cleaning mode comes before the boost, unless the
    // skateboard is active, and it clears the walking flags without setting an idle one.
    if (inWater && Boost() == 1) {
        Pose(anim, {{"IdleSwim", true}});
    } else if (StackManager::Instance()->InCleaningMode() && !PlayerPrefsManager::Instance()->IsSkateboardActive()) {
        Pose(anim, {{"Walk", false}, {"Walk_Carry", false}});
    } else if (Boost() > 1) {
        Pose(anim, {{"SkateIdle", true}, {"SkateRun", false}, {"Idle", false}});
    } else if (CarriesInFront()) {
        Pose(anim, {{"FrontCarryIdle", true}, {"FrontCarryRun", false}, {"Idle", false}});
    } else {
        Pose(anim,
             {{"Idle", true}, {"Walk_Carry", false}, {"FrontCarryIdle", false}, {"Walk", false}, {"SkateIdle", false}});
    }
}

void CharacterMovement::UpdateFoam() {
    const bool treadsWater = anim && anim->GetBool("IdleSwim");
    // The exchange stores the new state and returns the old one, so a tween starts only on a
    // change and not every frame.
    if (std::exchange(isFoamActive, treadsWater) != treadsWater && foam) Tween::Scale(foam, treadsWater ? 1 : 0, 0.4f);
}

// Poses the player as idle when releasing as well; the next frame picks the pose that fits the
// input.
void CharacterMovement::StopMovement(bool value) {
    stop = value;
    Pose(anim, {{"Walk", false}, {"Idle", true}});
}

void CharacterMovement::CheckIfPlayerUpgraded() {
    if (!upgradeManager->IsUpgraded()) return;
    StopMovement(true);
    // Cleared at once, so one upgrade is celebrated only once.
    upgradeManager->SetIsUpgraded(false);
    if (anim) anim->SetTrigger("Upgrade");
    if (upgradeManager->upgradeVFX) upgradeManager->upgradeVFX->Play();
    // Clears the same flag that other callers of `StopMovement` use, so their stop ends here too.
    CallAfter(CelebrationTime, &CharacterMovement::DeactiveStopMovement);
}

void CharacterMovement::InitSkin() {
    const Template& model = ShopManager::Instance()->SelectedSkinItem()->prefab;
    if (!skinParent || !model) return;
    // The old skin is cleared away before the new one is made, and `anim` must follow the new
    // model. Without a parent or a model the method returns earlier and `anim` stays as it was.
    anim = Instantiate(model, MyExtensions::Clear(skinParent))->Get<Animator>();
}

void CharacterMovement::InitPet() { Locomotion::SpawnSelectedPet(Position(), GameManager::Instance()->petParent); }

void CharacterMovement::GoToNextAreaAnimation() { Pose(anim, {{"NextArea", true}}); }

Routine CharacterMovement::PointAtTargets(std::vector<Ref<TargetMarker>> tutorialTargets) {
    const auto isShown = [](Ref<TargetMarker> marker) { return marker && marker->Owner()->ActiveInHierarchy(); };
    for (;;) {
        // The order of the list decides, not the distance. Destroyed markers fail the test and are
        // passed over, so they can stay in the list.
        if (const auto first = std::ranges::find_if(tutorialTargets, isShown); first != tutorialTargets.end()) {
            ShowDirectionIndicator((*first)->Position());
        } else {
            HideDirectioinIndicator();
        }
        co_await Seconds(TargetScanDelay);
    }
}

void CharacterMovement::ShowDirectionIndicator(Vec3 target) {
    if (!directionIndicator) return;
    // Set before the arrow is shown, so that it does not start out pointing at an earlier target.
    directionIndicator->target = target;
    directionIndicator->SetActive(true);
}

void CharacterMovement::HideDirectioinIndicator() { SetShown(directionIndicator, false); }

void CharacterMovement::IncreaseUnderWaterProgress() {
    // The timer grows until it has passed 5 seconds, so it can end up to a frame above the limit
    // and the share shown slightly above 1. From then on the player is held.
    if (underWaterTimer > UnderWaterMaxTime) {
        underwaterStop = true;
        AudioManager::Play(&AudioManager::breathe);
    } else {
        underWaterTimer += Time::Delta();
    }
    ShowBreath();
}

void CharacterMovement::DecreaseUnderWaterProgress() {
    // Breath returns twice as fast as it goes: 5 seconds under water take about 2.5 to recover.
    // The hold is lifted only once the timer is down to 0, not as soon as it drops below the
    // maximum.
    if (underWaterTimer <= 0) {
        underwaterStop = false;
    } else {
        underWaterTimer -= 2 * Time::Delta();
    }
    ShowBreath();
}

void CharacterMovement::ShowBreath() const {
    if (const auto hud = UIManager::Instance()) hud->UpdateUnderWaterProgress(underWaterTimer / UnderWaterMaxTime);
}

}  // namespace game

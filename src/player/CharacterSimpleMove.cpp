/*
 * Walks a player by its own stick: each frame it either moves and turns the controller or takes
 * the idle pose. Water, carrying and boosts play no part, and the speed is the fixed `RunSpeed`.
 */
#include "player/CharacterSimpleMove.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "player/Locomotion.h"

namespace game {

using Locomotion::Pose;

void CharacterSimpleMove::OnCreate() {
    ClaimInstance();
    characterController = Get<CharacterController>();
    mainCamera = Camera::Main();
}

void CharacterSimpleMove::OnFrame() {
    const Vec2 input = Locomotion::InputOf(joystick);
    speed = glm::dot(input, input);
    Locomotion::SetWalkSpeed(anim, speed);

    // `stop` is tested here and `speed` is not set to 0, so while stopped `speed` still shows the
    // input.
    if (!stop && speed > Locomotion::DeadZone) {
        Pose(anim, {{"Walk", true}, {"FrontCarryRun", false}, {"Idle", false}});
        Pose(anim, {{"Swim", false}, {"SkateRun", false}, {"SkateIdle", false}});
        Locomotion::MoveAndTurn(characterController, mainCamera, input, RunSpeed, rotationSpeed);
    } else {
        Pose(anim, {{"Idle", true}, {"FrontCarryIdle", false}, {"Walk", false}, {"SkateIdle", false}});
    }
}

// A missing joystick counts as released.
bool CharacterSimpleMove::IsPointerUp() const { return !joystick || joystick->IsPointerUp(); }

void CharacterSimpleMove::StopMovement(bool value) {
    stop = value;
    // Changes the pose at once, without waiting for the next frame.
    Pose(anim, {{"Walk", false}, {"Idle", true}});
}

void CharacterSimpleMove::InitPet() { Locomotion::SpawnSelectedPet(Position(), {}); }

}  // namespace game

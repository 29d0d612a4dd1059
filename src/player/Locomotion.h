#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Game.h"

/// What the player's controllers have in common.
namespace game::Locomotion {

/// A squared input up to this is standing still.
inline constexpr float DeadZone = 0.01f;

/// The stick's direction; zero without one.
Vec2 InputOf(Ref<Joystick> joystick);
/// Turns towards the input, as the camera sees it, and moves one frame's way. It never goes below the floor.
void MoveAndTurn(Ref<CharacterController> controller, Ref<Camera> camera, Vec2 input, float speed, float rotationSpeed);

// These skip an absent animator.
/// Sets animator flags, in order.
void Pose(Ref<Animator> anim, std::initializer_list<std::pair<std::string_view, bool>> flags);
void SetWalkSpeed(Ref<Animator> anim, float squaredInput);

/// Creates the chosen pet, if there is one, two steps from its owner.
void SpawnSelectedPet(Vec3 ownerPosition, Ref<Object> parent);

}  // namespace game::Locomotion

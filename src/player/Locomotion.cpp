/*
 * Turns a stick vector into walking relative to the camera, and holds the animator and pet helpers
 * that go with it. Nothing is remembered between calls: the caller passes in its controller,
 * camera and animator, and the frame time scales both the turn and the step. Walking and posing
 * are separate calls, so a caller decides for itself when the avatar counts as moving.
 */
#include "player/Locomotion.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "progression/shop/ShopManager.h"

namespace game::Locomotion {
namespace {

// Dropping y before normalizing keeps a tilted camera from slowing the walk: a forward of (0,
// -0.6, 0.8) becomes (0, 0, 1).
Vec3 Flattened(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

}  // namespace

Vec2 InputOf(Ref<Joystick> joystick) { return joystick ? joystick->Direction() : Vec2(0); }

void MoveAndTurn(Ref<CharacterController> controller, Ref<Camera> camera, Vec2 input, float speed,
                 float rotationSpeed) {
    const Ref<Object> avatar = controller->Owner();
    const Ref<Object> view = camera->Owner();
    Vec3 direction = Flattened(view->Forward()) * input.y + Flattened(view->Right()) * input.x;
    avatar->SetRotation(Slerp(avatar->Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));

    // Gravity joins only after the turn, so that the avatar faces along the floor and does not tip
    // downwards.
    direction.y += Physics::Gravity.y;
    // The speed scales gravity too, so one tuned below 0 would lift the avatar off the floor.
    controller->Move(direction * Time::Delta() * std::max(speed, 0.0f));
    if (const Vec3 at = avatar->Position(); at.y < 0) avatar->SetPosition({at.x, 0, at.z});
}

void Pose(Ref<Animator> anim, std::initializer_list<std::pair<std::string_view, bool>> flags) {
    if (!anim) return;
    for (const auto& [name, value] : flags) anim->SetBool(name, value);
}

void SetWalkSpeed(Ref<Animator> anim, float squaredInput) {
    // The offset keeps the value above zero: no input gives 0.5, a full stick 1.5.
    if (anim) anim->SetFloat("WalkSpeed", squaredInput + 0.5f);
}

void SpawnSelectedPet(Vec3 ownerPosition, Ref<Object> parent) {
    const auto shop = ShopManager::Instance();
    if (shop->SelectedPetVersion() == VersionName::None) return;
    if (const auto pet = shop->SelectedPetItem())
        Instantiate(pet->prefab, ownerPosition + AxisZ * 2.0f, NoRotation, parent);
}

}  // namespace game::Locomotion

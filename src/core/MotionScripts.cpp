/*
 * Small per-object motions, either handed to a looping tween, computed anew each frame, or applied
 * once as a rotation.
 */
#include "core/MotionScripts.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

void FaceLikeTheCamera(Ref<Object> object) {
    // Copies the camera's direction instead of aiming at its position, so objects turned this way
    // stay parallel to each other.
    if (const auto camera = Camera::Main()) object->SetRotation(LookRotation(camera->Owner()->Forward()));
}

}  // namespace

void Scale::OnStart() {
    Tween::Sequence(Owner())
        .Append(Tween::Scale(Owner(), scaleAxis, scaleInterval))
        .Append(Tween::Scale(Owner(), Owner()->LocalScale(), scaleInterval))
        .Loops(Tween::Forever);
}

void Yoyo::OnFrame() {
    if (pause) {
        // Moving the start time along keeps the sine's argument at zero on release.
        time = Time::Now();
        return;
    }
    const float range = offset + MaxRange * static_cast<float>(std::sin((Time::Now() - time) * speed));
    Owner()->SetLocalPosition(axis * range);
}

void Circulator::OnFrame() {
    timeCounter += Time::Delta() * speed;
    Owner()->SetLocalPosition(center + Vec3(std::sin(timeCounter), std::cos(timeCounter), 0) * range);
}

void BillBoardOnStart::OnStart() {
    FaceLikeTheCamera(Owner());
    // Clears the pitch and keeps the other two angles.
    if (fixX) Owner()->SetEuler(Owner()->Euler() * Vec3(0, 1, 1));
}

void BillBoardOnEnable::OnEnable() { FaceLikeTheCamera(Owner()); }

}  // namespace game

/*
 * Turns presses, drags and keys into one direction. `Appear` puts the centre under a point, shows
 * the background and raises the press event; `Deflect` stores the direction and shifts the handle
 * to match; `OnRelease` undoes both. Finger and keys share `pointerUp`, so `SteerByKeys` asks
 * `IsHeld` first and leaves a finger's press alone.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

namespace engine {
namespace {

/// For a stick without a background.
constexpr float DefaultRadius = 128;

Ref<Joystick> firstAwake;

}  // namespace

Ref<Joystick> Joystick::Instance() { return firstAwake; }

void Joystick::OnCreate() {
    if (!firstAwake) firstAwake = this;
    if (background) background->SetActive(false);
}

void Joystick::OnDisable() {
    UIControl::OnDisable();
    // The keys may hold it too.
    if (!pointerUp) OnRelease();
}

void Joystick::OnPress(Vec2 point) {
    Appear(point);
    Deflect(Vec2(0));
}

void Joystick::OnDrag(Vec2 point) {
    const float reach = Radius() * Canvas::ScreenScale();
    const Vec2 offset = point - center;
    // Dividing by the larger of the two keeps the length within 1: with a reach of 100, an offset
    // of 50 gives 0.5 and one of 200 gives 1.
    Deflect(offset / std::max(glm::length(offset), reach));
    // Within the rim this yields the same centre again; beyond it, the centre trails one reach
    // behind the finger.
    if (kind == Kind::Dynamic) MoveCenter(point - direction * reach);
}

void Joystick::OnRelease() {
    if (background) background->SetActive(false);
    Deflect(Vec2(0));
    pointerUp = true;
}

void Joystick::SteerByKeys(Vec2 keys, Vec2 restingPoint) {
    if (IsHeld()) return;
    if (keys == Vec2(0)) {
        if (!pointerUp) OnRelease();
        return;
    }
    if (pointerUp) Appear(restingPoint);
    // A subscriber may have hidden it.
    if (!pointerUp) Deflect(Normalized(keys));
}

void Joystick::Appear(Vec2 point) {
    MoveCenter(point);
    if (background) background->SetActive(true);
    pointerUp = false;
    OnMouseDownEvent.Raise();
}

void Joystick::MoveCenter(Vec2 point) {
    center = point;
    if (background) background->Owner()->SetPosition(Vec3(point, 0));
}

void Joystick::Deflect(Vec2 value) {
    direction = value;
    if (handle) handle->SetAnchoredPosition(direction * Radius());
}

float Joystick::Radius() const { return background ? std::max(background->Size().x / 2, 1.f) : DefaultRadius; }

}  // namespace engine

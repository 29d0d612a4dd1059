/*
 * Turns the bar cleaner to a yaw of -180 degrees one second after a collider enters, keeping its
 * current pitch and roll.
 */
#include "restaurant/service/BarCleanerRestCollider.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

void BarCleanerRestCollider::OnTriggerEnter(Ref<Collider> /*other*/) { CallAfter(1, &BarCleanerRestCollider::Rotate); }

void BarCleanerRestCollider::Rotate() {
    const Vec3 angles = barCleaner->Euler();
    Tween::Rotate(barCleaner, FromEuler({angles.x, -180, angles.z}), 0.2f).Ease(Ease::Linear);
}

}  // namespace game

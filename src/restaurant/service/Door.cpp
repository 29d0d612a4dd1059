/*
 * Swings the door open on each entry, and back to its recorded pose when `Leave` reports that it
 * may close.
 */
#include "restaurant/service/Door.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float OpenDegrees = -45;
constexpr float SwingSeconds = 0.2f;
}  // namespace

// Recorded once at the start, since a later reading could catch the door in mid-swing.
void Door::OnCreate() { currentAngle = movingDoor->LocalEuler(); }

void Door::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) return;
    workers.Enter(other);
    Tween::LocalRotate(movingDoor, FromEuler({currentAngle.x, currentAngle.y, OpenDegrees}), SwingSeconds);
}

void Door::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player) && workers.Leave(other))
        Tween::LocalRotate(movingDoor, FromEuler(currentAngle), SwingSeconds);
}

}  // namespace game

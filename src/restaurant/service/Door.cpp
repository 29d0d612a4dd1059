#include "restaurant/service/Door.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float OpenDegrees = -45;
constexpr float SwingSeconds = 0.2f;

/// Customers, the delivery customer among them, and assistants. The player's body carries a tag of its own.
bool OpensTheDoor(Ref<Collider> other) {
    return other->HasTag(Tags::Customer) || other->HasTag(Tags::DeliveryCustomer) ||
           other->HasTag(Tags::AssistantSwimmer);
}
}  // namespace

void Door::OnCreate() { currentAngle = movingDoor->LocalEuler(); }

void Door::OnTriggerEnter(Ref<Collider> other) {
    if (!OpensTheDoor(other)) return;
    workers.Enter(other);
    Tween::LocalRotate(movingDoor, FromEuler({currentAngle.x, currentAngle.y, OpenDegrees}), SwingSeconds);
}

void Door::OnTriggerExit(Ref<Collider> other) {
    if (OpensTheDoor(other) && workers.Leave(other))
        Tween::LocalRotate(movingDoor, FromEuler(currentAngle), SwingSeconds);
}

}  // namespace game

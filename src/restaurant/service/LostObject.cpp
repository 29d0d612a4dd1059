/*
 * Counts found objects in two ways, both ending in the same count-and-destroy step. Contact with
 * the player only enables the rotator, and its enabled state is what lets the per-frame flight
 * run. The roof trigger skips the flight.
 */
#include "restaurant/service/LostObject.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/RotatorX.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"

namespace game {

namespace {

/// In the space of the HUD's counter.
const Vec3 FlightGoal{2800, 4700, 10000};
constexpr float FlightStep = 500;

void CountAndDestroy(Ref<Object> found) {
    const auto game = GameManager::Instance();
    game->SetLostObjectCount(game->LostObjectCount() + 1);
    // Hidden at once, so that nobody counts it again before the frame ends.
    found->SetActive(false);
    Destroy(found);
}

}  // namespace

void LostObject::OnStart() { rot = Get<RotatorX>(); }

void LostObject::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    AudioManager::Play(&AudioManager::lostObject);
    rot->SetEnabled(true);
}

void LostObject::OnFrame() {
    if (!rot->Enabled()) return;
    const Ref<Object> self = Owner();
    const Ref<Object> counter = OwnerOf(UIManager::Instance()->lostObjectText);
    // With no visible counter to fly to, the object is counted at once.
    if (!counter || !counter->ActiveInHierarchy()) return CountAndDestroy(self);
    // Must precede the move, since the goal is in the counter's space.
    if (self->Parent() != counter) self->SetParent(counter);
    // The step is per frame, not per second.
    self->SetLocalPosition(MoveTowards(self->LocalPosition(), FlightGoal, FlightStep));
    // Only depth is tested, so an object starting at z 10000 or less is counted on its first
    // flight frame.
    if (self->LocalPosition().z <= FlightGoal.z) CountAndDestroy(self);
}

void Roof::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::LostObject)) CountAndDestroy(other->Owner());
}

}  // namespace game

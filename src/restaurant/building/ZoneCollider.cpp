/*
 * Reports its zone to the meta manager at each trigger entry; leaving is not handled here.
 */
#include "restaurant/building/ZoneCollider.h"

#include "engine/physics/Collider.h"
#include "progression/meta/MetaManager.h"

namespace game {

void ZoneCollider::OnTriggerEnter(Ref<Collider> /*other*/) {
    MetaManager::Instance()->SetPlayerCurrentZone(currentZone);
    Log::Error("Player Current Zone: {}", ToString(currentZone));
}

}  // namespace game

/*
 * Marks the area as ended and stops the player before it asks for the previous area, so loading
 * begins with movement already halted.
 */
#include "restaurant/service/PreAreaGateHandler.h"

#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "player/CharacterMovement.h"

namespace game {

void PreAreaGateHandler::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    GameManager::Instance()->SetEndArea(true);
    CharacterMovement::Instance()->StopMovement(true);
    Loader::Instance()->LoadPreArea();
}

}  // namespace game

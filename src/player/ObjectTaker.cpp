/*
 * Adopts the given object, makes it jump to the taker's position, and destroys it once the jump
 * has ended.
 */
#include "player/ObjectTaker.h"

#include "core/GameManager.h"
#include "engine/tween/Tween.h"

namespace game {

void ObjectTaker::Take(Ref<Object> obj, GiverType /*giver*/) {
    if (!obj) return;
    obj->SetParent(Owner());
    Tween::Jump(obj, Position(), GameManager::JumpPower, GameManager::NumJump, GameManager::MoveObjectsDuration)
        .OnComplete([obj] { Destroy(obj); });
}

}  // namespace game

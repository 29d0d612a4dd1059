/*
 * Dresses a character's model with a random accessory at the start, and on request swaps car parts
 * together with the driving pose and the player's speed.
 */
#include "player/ModelScripts.h"

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "engine/animation/Animator.h"
#include "progression/meta/MetaManager.h"

namespace game {

void AccessoriesHandler::OnStart() {
    // An empty list leaves the model bare, as there is nothing to pick from.
    if (!objects.empty()) Instantiate(Random::Pick(objects), Owner())->SetLocalPosition(Vec3(0));
}

void CarChange::ChangeCar() {
    AudioManager::Play(&AudioManager::lostObject);
    for (const Ref<Object>& part : oldCar) SetShown(part, false);
    for (const Ref<Object>& part : newCar) SetShown(part, true);
    if (anim) anim->SetBool("Driving", true);
    MetaManager::Instance()->SetPlayerSpeedMultiplier(1.5f);
    SetActive(false);
}

}  // namespace game

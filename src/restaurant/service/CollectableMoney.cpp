/*
 * Keeps a coin's trigger off for 0.3 seconds after its creation, then lets the magnet's collider
 * pull it and the player's root collider collect it. Collecting passes it to the stack with its
 * value and gives the object back to its pool.
 */
#include "restaurant/service/CollectableMoney.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"

namespace game {

namespace {
constexpr float UntouchableSeconds = 0.3f;
constexpr float PullSeconds = 0.3f;
}  // namespace

void CollectableMoney::OnCreate() {
    boxCollider->SetEnabled(false);
    CallAfter(UntouchableSeconds, &CollectableMoney::EnableCollider);
}

void CollectableMoney::EnableCollider() { boxCollider->SetEnabled(true); }

void CollectableMoney::OnTriggerEnter(Ref<Collider> other) {
    // The pull aims at where the player stands at this moment and is not corrected afterwards.
    if (other->HasTag(Tags::Magnet)) Tween::Move(Owner(), CharacterMovement::Instance()->Position(), PullSeconds);
    if (!other->HasTag(Tags::PlayerRoot)) return;

    StackManager::Instance()->TakeCollectableMoney(Owner(), GameManager::Instance()->collectableMoneyValue);
    if (const auto audio = AudioManager::Instance(); audio && !pauseSFX) audio->PlayMoneyCollect();
    // A pull may still be running, and would go on moving the coin after its release.
    Tween::KillAll(Owner());
    PoolManager::Instance()->CollectableMoneyPool.Release(Owner());
}

}  // namespace game

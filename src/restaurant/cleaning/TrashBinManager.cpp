/*
 * Makes things jump into the bin, and tilts the lid as colliders come and go. Both ways of taking
 * share Swallow and differ in what follows the jump: trash returns to its pool, other objects are
 * destroyed.
 */
#include "restaurant/cleaning/TrashBinManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "restaurant/cleaning/Trash.h"

namespace game {

namespace {
constexpr float LidOpenDegrees = -85;
constexpr float LidSeconds = 0.2f;
}  // namespace

void TrashBinManager::OnCreate() {
    if (trashBinLid) curretAngle = trashBinLid->LocalEuler();
}

void TrashBinManager::OnStart() { allTrashBins->push_back(this); }

// A bin destroyed before its OnStart is not in the list, and erasing it then changes nothing.
void TrashBinManager::OnDestroy() { std::erase(*allTrashBins, Ref(this)); }

void TrashBinManager::TakeTrash(Ref<Trash> trash, GiverType giver) {
    Swallow(trash->Owner()).OnComplete(trash, &Trash::ReturnToPool);
    const auto events = EventManager::Instance();
    if (!events) return;
    // The sum is made in 64 bits, so that a count at the top of the int range cannot overflow
    // before it is saturated.
    if (giver == GiverType::Player) events->SetPlayerTrashCount(Saturate(int64_t{events->PlayerTrashCount()} + 1));
    if (giver == GiverType::Cleaner) events->SetCleanerTrashCount(Saturate(int64_t{events->CleanerTrashCount()} + 1));
}

void TrashBinManager::TakeAndDestroy(Ref<Object> obj) {
    Swallow(obj).OnComplete([obj] { Destroy(obj); });
}

Tween TrashBinManager::Swallow(Ref<Object> obj) {
    // It may still be on its way onto the giver's stack.
    Tween::KillAll(obj);
    obj->SetParent(Owner());
    return Tween::Jump(obj, trashDestination->Position(), GameManager::JumpPower, GameManager::NumJump,
                       GameManager::MoveObjectsDuration);
}

void TrashBinManager::OnTriggerEnter(Ref<Collider> other) {
    workers.Enter(other);
    TiltLid(LidOpenDegrees);
}

void TrashBinManager::OnTriggerExit(Ref<Collider> other) {
    if (workers.Leave(other)) TiltLid(0);
}

void TrashBinManager::TiltLid(float degrees) {
    // Only x is animated; y and z keep the angles read in OnCreate.
    if (trashBinLid) Tween::LocalRotate(trashBinLid, FromEuler({degrees, curretAngle.y, curretAngle.z}), LidSeconds);
}

}  // namespace game

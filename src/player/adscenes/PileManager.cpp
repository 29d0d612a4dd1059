/*
 * Collects trash into a pile and empties it into a bin while the two touch. `TakeTrash` adds
 * pieces at the back of `trashStack` and moves the pile and widens the trigger a little each time.
 * Touching a bin starts `UnloadInto`, which takes pieces from the back until contact ends or the
 * bin is gone.
 */
#include "player/adscenes/PileManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Tags.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "player/Carrying.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/cleaning/Trash.h"

namespace game {
namespace {

constexpr int FramesPerSignCheck = 10;
constexpr int PiecesPerStep = 10;
constexpr float PileUnloadInterval = 0.02f;
/// The trigger grows this many times slower than the pile moves out.
constexpr float TriggerSlowness = 5;
constexpr float UpgradeEffectScale = 2.5f;

}  // namespace

void PileManager::OnCreate() { _Collider = Get<SphereCollider>(); }

void PileManager::OnStart() {
    if (!GameManager::Instance()->CurrentAreaDirtyIsDone()) ShowVacuumLevel(levels, 1);
}

void PileManager::OnFrame() {
    if (Time::FrameCount() % FramesPerSignCheck == 0) maxCanvas->SetActive(GetCurrentStackCount() == GetCapacity());
}

int PileManager::GetCapacity() const { return upgradeManager->StackCount(); }

void PileManager::TakeTrash(Ref<Trash> trash, GiverType /*giverType*/) {
    // Counts anew at each call: the place uses the count before this piece, the growth below the
    // count including it. The first piece lands at the centre; one that finds 100 there lands 0.05
    // * 10 = 0.5 away from it.
    const auto rootOfCount = [this] { return std::sqrt(static_cast<float>(trashStack.size())); };
    const Vec3 place = stackCellSize * rootOfCount() * Random::OnUnitSphere();
    trashStack.push_back(trash);
    trash->Owner()->SetParent(stackParent);
    HopTo(trash->Owner(), place);

    const float pileScaleFactor = pileScaleFactorC * rootOfCount();
    // The steps add up. With the default factor, the 100th piece moves the pile by 0.0005 and
    // widens the trigger by 0.0001.
    stackParent->SetLocalPosition(stackParent->LocalPosition() - AxisZ * pileScaleFactor);
    _Collider->SetRadius(_Collider->Radius() + pileScaleFactor / TriggerSlowness);
}

void PileManager::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::TakeObject)) return;
    // Ends an unloading that still runs, so that two routines never draw from the pile at once.
    StopAllRoutines();
    Run(UnloadInto(other->Get<ITrashTaker>()));
}

void PileManager::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::TakeObject)) StopAllRoutines();
}

Routine PileManager::UnloadInto(Ref<ITrashTaker> objectTaker) {
    // An empty pile does not end the loop, so trash collected while still at the bin is passed on
    // at a later step.
    while (objectTaker) {
        // The smaller number keeps `back()` off an empty vector: 25 pieces go as 10, 10 and 5.
        const int pieces = std::min(PiecesPerStep, GetCurrentStackCount());
        for (int i = 0; i < pieces; ++i) {
            const Ref<Trash> trash = trashStack.back();
            trashStack.pop_back();
            // It may still be on its way onto the pile.
            Tween::KillAll(trash->Owner());
            objectTaker->TakeTrash(trash, GiverType::Player);
        }
        if (pieces > 0) AudioManager::Play(&AudioManager::pop);
        co_await Seconds(PileUnloadInterval);
    }
}

void PileManager::EnableVac(int level) {
    // `level` counts from 1, hence the `level - 1` below; whatever is not 2 collects as `Level3`.
    collectingLevel = level == 2 ? TrashLevel::Level2 : TrashLevel::Level3;
    ShowVacuumLevel(levels, level);
    const Ref<Object> effect =
        Instantiate(GameManager::Instance()->createBlockVFX, levels.at(level - 1).model->Position());
    effect->SetLocalScale(effect->LocalScale() * UpgradeEffectScale);
    AudioManager::Play(&AudioManager::upgradeVac);
}

void PileManager::EnableVac3() {
    EnableVac(3);
    cloud1->Stop();
    cloud2->Stop();
}

}  // namespace game

/*
 * Keeps one further zone dirty until it is vacuumed, then opens its next block. `OnStart` reads
 * the save and either drops the content at once or starts a watcher that polls the trash.
 * Meanwhile the trigger hands the zone's vacuum to the `StackManager` when the player enters and
 * takes it back on leaving. The watcher ends in `Finish`, which saves the result first and unlocks
 * the block a second later.
 */
#include "restaurant/cleaning/DirtyZone.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/VaccumObi.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashBuilder.h"
#include "restaurant/cleaning/VacuumSound.h"

namespace game {

namespace {

/// The zone is clean when less than this share of its trash is left.
constexpr float TolerableShare = 0.1f;
constexpr float AfterglowSeconds = 10;

/// The floor machine sets the same mode, and a scrub may lead through the zone.
void EndCleaningMode() {
    const auto stack = StackManager::Instance();
    stack->SetInCleaningMode(stack->IsWashingEnabled());
}

}  // namespace

bool DirtyZone::IsDone() const { return PlayerPrefsManager::GetRestaurantDirtyPartDone(restaurantName, zoneNumber); }

void DirtyZone::OnStart() {
    const bool done = IsDone();
    SetShown(content, !done);
    Get<BoxCollider>()->SetEnabled(!done);
    if (!done) {
        Run(WatchTrash());
        return;
    }
    Destroy(content);
    if (nextBlock) nextBlock->UnlockBuilder(true);
}

void DirtyZone::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::PlayerRoot) || IsDone()) return;
    if (channelCounter) channelCounter->SetEnabled(true);
    SetShown(vacuumTutCanvas, false);

    const auto stack = StackManager::Instance();
    stack->SetInCleaningMode(true);
    stack->vacuumObi = OwnerOf(vaccumObi);
    stack->vacuumObject = vacuumObject;
    stack->vacuumObiOriginalParent = vacuumParent;
    StartVacuumSound();
    stack->EnableVaccumCleaner(true);
    // The offer appears on the first entry only. The flag is not saved, so it can appear again
    // after a reload.
    if (!std::exchange(instantOfferShown, true)) UIManager::Instance()->ShowDirtyZoneInstantCleanPanel(this);
}

void DirtyZone::OnTriggerExit(Ref<Collider> other) {
    // Once `Finish` has saved the zone, leaving it does nothing here, as `Finish` ends the mode
    // and the sound itself.
    if (!other->HasTag(Tags::PlayerRoot) || IsDone()) return;
    EndCleaningMode();
    EndVacuumSound();
    StackManager::Instance()->TakeVacuum();
    if (!vaccumObi) return;
    vaccumObi->Owner()->SetLocalPosition(Vec3(0));
    vaccumObi->Owner()->SetLocalRotation(NoRotation);
    vaccumObi->ResetPosition();
}

bool DirtyZone::IsCleared() const {
    // While the trash is missing or hidden, only an instant clean can finish the zone.
    if (!trashParent || !trashParent->Owner()->ActiveInHierarchy()) return false;
    // Of 200 pieces fewer than 20 may be left, so 19 is clean and 25 is not. A count of 0 never
    // passes.
    return static_cast<float>(trashParent->trashCount) * TolerableShare > static_cast<float>(trashParent->PiecesLeft());
}

Routine DirtyZone::WatchTrash() {
    co_await Seconds(2);
    if (channelCounter) channelCounter->SetEnabled(false);
    while (!instantClean && !IsCleared()) co_await Seconds(1);
    co_await Finish();
}

Routine DirtyZone::Finish() {
    CharacterMovement::Instance()->StopMovement(true);
    Get<BoxCollider>()->SetEnabled(false);
    // Saved before the first wait, so leaving the game during the ending does not bring the dirt
    // back.
    PlayerPrefsManager::SetRestaurantDirtyPartDone(restaurantName, zoneNumber);
    if (zoneNumber == 1) GameManager::Instance()->SetCurrentAreaDirtyIsDone(true);
    EndVacuumSound();

    co_await Seconds(1);
    // Otherwise the camera lets the player go when it comes back.
    if (!nextBlock || !nextBlock->WillZoomOnReveal()) CharacterMovement::Instance()->StopMovement(false);
    if (nextBlock) nextBlock->UnlockBuilder(true);
    StackManager::Instance()->EnableVaccumCleaner(false);
    Destroy(content);
    // The delayed destruction leaves the effect ten seconds to play.
    Destroy(OwnerOf(starFX), AfterglowSeconds);
    AudioManager::Play(&AudioManager::clean);
    if (starFX) starFX->Play();

    co_await Seconds(AfterglowSeconds);
    // Until now the mode also kept the floor machine's station from reacting to the player.
    EndCleaningMode();
}

}  // namespace game

/*
 * Runs the shots by polling the trash count and the space key each frame. The first shot works
 * alone; the other two share `CarpetFinale`, which does the common steps of the cue and leaves the
 * tables to `RevealTables`.
 */
#include "player/adscenes/CarpetVideos.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "player/StackManager.h"
#include "player/adscenes/VideoAdSteps.h"
#include "restaurant/building/Block.h"

namespace game {
namespace {

/// With no more pieces than this the carpet passes for clear.
constexpr int TrashOverlooked = 9;
constexpr float BuilderScale = 0.7f;

// `OutBack` overshoots the goal a little before it settles, which gives the pop.
Tween PopTo(Ref<Object> builder, float scale) { return Tween::Scale(builder, scale, 0.4f).Ease(Ease::OutBack); }

}  // namespace

void CarpetVideo1::OnStart() {
    for (const Ref<Object> builder : {soapBuilder, dryBuilder}) {
        // From zero scale, the later pop makes the spots grow out of nothing.
        builder->SetLocalScale(0);
        builder->SetActive(false);
    }
    StackManager::Instance()->SetIsVacuumEnabled(true);
}

void CarpetVideo1::OnFrame() {
    // The count must be tested first, since the exchange sets the flag as it reads it. With 10
    // pieces left it is not reached; with 9 the spots appear, and later frames find the flag set.
    if (allTrash->ChildCount() <= TrashOverlooked && !std::exchange(builderDone, true)) {
        for (const Ref<Object> builder : {soapBuilder, dryBuilder}) {
            builder->SetActive(true);
            PopTo(builder, BuilderScale);
        }
    }
    // Independent of the trash count, so the cue also works before the spots appear.
    if (Input::KeyWentDown(Key::Space)) cleanVFX->Play();
}

void CarpetFinale::OnStart() { StackManager::Instance()->SetIsVacuumEnabled(false); }

void CarpetFinale::OnFrame() {
    if (!Input::KeyWentDown(Key::Space)) return;
    for (const Ref<Object> builder : {soapBuilder, dryBuilder}) {
        PopTo(builder, 0).OnComplete([builder] { builder->SetActive(true); });
    }
    PayOut(moneyVFX);
    for (const Ref<Object> machine : machines) SetShown(machine, false);
    StackManager::Instance()->SetIsVacuumEnabled(false);
    GameManager::Instance()->SetCurrentAreaDirtyIsDone(true);
    RevealTables();
}

void CarpetVideo2::RevealTables() {
    for (const Ref<Block> table : tablesBuilder) {
        table->UnlockBuilder(true);
        table->SetIsBusy(true);
    }
}

void CarpetVideo3::OnStart() {
    // This override replaces the base's start, so the call is needed to switch the vacuum off.
    CarpetFinale::OnStart();
    for (const Ref<Block> table : busyTables) table->SetIsBusy(true);
}

void CarpetVideo3::RevealTables() {
    for (const Ref<Block> table : newTables) table->UnlockBuilder(true);
}

}  // namespace game

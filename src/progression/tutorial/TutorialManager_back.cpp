/*
 * Leads the player with one arrow, which is placed anew every half second over the goal of the
 * saved step. `OnPlayerEnter` raises the step, and the next pass of `RunSteps` reacts to it
 * through `ActOnStep`. The last goal reached leads to `Reveal`, which the loop completes by
 * itself.
 */
#include "progression/tutorial/TutorialManager_back.h"

#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "player/ZoomManager.h"
#include "restaurant/building/Block.h"

namespace game {

namespace {

constexpr char OldStepKey[] = "TutStep";
constexpr float ArrowHeight = 4;

void Enable(Ref<Collider> collider) {
    if (collider) collider->SetEnabled(true);
}

}  // namespace

// A missing or smaller number becomes 1, the first step.
void TutorialManager_back::OnCreate() { SetStep(std::max<int>(Prefs::GetInt(OldStepKey, BuildFirst), BuildFirst)); }

void TutorialManager_back::OnStart() {
    if (step < Reveal) {
        // Its spot must wait for the tutorial, not for its parent.
        thirdBlock->parent = {};
        UIManager::Instance()->ShowUIButtons(false);
    }
    Run(RunSteps());
}

void TutorialManager_back::SetStep(int value) {
    step = value;
    Prefs::SetInt(OldStepKey, step);
}

void TutorialManager_back::OnPlayerEnter() {
    if (step < Reveal) SetStep(step + 1);
}

Routine TutorialManager_back::RunSteps() {
    // The body runs once even when the tutorial is finished, because the colliders start disabled
    // and must be enabled on every load.
    do {
        ActOnStep();
        co_await Seconds(0.5f);
    } while (step < Finished);
}

void TutorialManager_back::ActOnStep() {
    // Compared with `>=` so that a restart catches up: resumed at step 5, all three colliders are
    // enabled in the first pass.
    if (step >= ClearTable) Enable(firstTrashCollider);
    if (step >= UseBin) Enable(secondTrashCollider);
    if (step >= UseCashDesk) Enable(cashDeskCollider);

    // In steps 3 and 5 the arrow stays hidden until the customer has reached the cash desk. That
    // flag is not saved and is never cleared while the scene runs.
    SetShown(arrow, step < Reveal && (customerAtCashDesk || (step != ClearTable && step != UseCashDesk)));
    switch (step) {
        case BuildFirst: return PointAt(firstBlock->Owner());
        case BuildSecond: PointAt(secondBlock->Owner()); return VisitOnce(secondBlock->Owner());
        case ClearTable:
            PointAt(firstBlock->Owner());
            if (customerAtCashDesk) VisitOnce(firstBlock->Owner());
            return;
        case UseBin: return PointAt(trashBin);
        case UseCashDesk: PointAt(cashDesk); return VisitOnce(cashDesk);
        case Reveal:
            thirdBlock->UnlockBuilder(true);
            UIManager::Instance()->ShowUIButtons(true);
            return SetStep(Finished);
    }
}

void TutorialManager_back::PointAt(Ref<Object> goal) { arrow->SetPosition(goal->Position() + AxisY * ArrowHeight); }

void TutorialManager_back::VisitOnce(Ref<Object> goal) {
    // `ActOnStep` repeats, so the step is remembered to queue its goal for the camera only once.
    // The initial 0 matches no step.
    if (std::exchange(visitedStep, step) != step) ZoomManager::Instance()->zoomArray.push_back(goal);
}

}  // namespace game

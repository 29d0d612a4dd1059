/*
 * Gives the player a vacuum by trigger or at the start, and chains collected bodies with hinges.
 * `TakeMachine` and `EnableVacuum` switch it on in `StackManager`, while `Test101` only shows,
 * hides and re-parents objects. `CurvedStack` stands apart: each call joins onto the body left by
 * the call before.
 */
#include "player/VacuumScripts.h"

#include "core/IfPresent.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/StackManager.h"
#include "progression/meta/MetaManager.h"

namespace game {

void TakeMachine::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    Get<Collider>()->SetEnabled(false);
    StackManager::Instance()->SetIsVacuumEnabled(true);

    if (!machines.empty()) {
        // Hiding comes first, because `playerCurrentMachine` may be in the list too and would
        // otherwise be hidden again.
        for (const Ref<Object>& machine : machines) SetShown(machine, false);
        SetShown(playerCurrentMachine, true);
        SetShown(thisMachine, false);
    }
    if (twoHandAnim) playerAnim->SetController(animatorController);
}

void EnableVacuum::OnStart() {
    StackManager::Instance()->SetIsVacuumEnabled(true);
    MetaManager::Instance()->SetPlayerSpeedMultiplier(1.5f);
}

void Test101::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::PlayerRoot)) return;
    ShowVacuum(true);
    // Without a parent, the body no longer moves along with the player; leaving the trigger
    // attaches it again.
    vacObject->SetParent({});
}

void Test101::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::PlayerRoot)) return;
    vacObject->SetParent(other->Owner());
    ShowVacuum(false);
}

void Test101::ShowVacuum(bool shown) {
    for (const Ref<Object>& part : {playerVac, obiSolver, vacObject}) SetShown(part, shown);
}

void CurvedStack::OnStart() { lastLink = Get<RigidBody>(); }

void CurvedStack::AddToStack(Ref<Object> collectedObject) {
    const auto body = collectedObject->Get<RigidBody>();
    if (const auto hinge = collectedObject->Get<HingeJoint>(); hinge && body) {
        hinge->SetConnectedBody(lastLink);
        body->AddTorque(AxisY * curveForce);
    }
    // A body without a hinge is not joined to the chain, yet the next one hangs from it.
    lastLink = body;
}

}  // namespace game

/*
 * Makes pieces of litter and the vacuum that removes them. A piece is a light rigid body whose
 * model flies into the nozzle on contact with the suction. AddVacuum builds a parking place, a
 * handle and a body joined by a hose, and LendVacuumAt adds a component that hands this vacuum to
 * the player near a heap and takes it back afterwards.
 */
#include "content/templates/Litter.h"

#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/templates/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Rope.h"
#include "engine/tween/Tween.h"
#include "player/StackManager.h"
#include "player/VaccumObi.h"
#include "restaurant/cleaning/VacuumSound.h"

namespace content {
namespace {

constexpr float HandleHeight = 0.85f;
// The negative height cancels the lift of the handle, so the body stands on the floor.
const Vec3 BodyOffset{0.9f, -HandleHeight, -0.9f};

/// Whirls a piece's model into the nozzle, in the moment that it has left.
class SuckedIn final : public Component {
public:
    Ref<Object> model;

private:
    void OnTriggerEnter(Ref<Collider> suction) override {
        constexpr float Flight = 0.2f;
        // Only the model is moved and shrunk, not the piece with its collider and rigid body.
        Tween::Move(model, suction->Position(), Flight).Ease(Ease::InQuad);
        Tween::Scale(model, 0.2f, Flight).Ease(Ease::InQuad);
    }
};

class VacuumLender final : public Component {
public:
    VacuumParts vacuum;
    Ref<Object> heap;

private:
    // Taking back needs a greater distance than lending, so a player who lingers at the edge does
    // not gain and lose the vacuum in turn. At 3.5 nothing changes either way.
    static constexpr float TakeWithin = 3;
    static constexpr float DropBeyond = 4;

    void OnFrame() override {
        const bool needed = heap->ActiveInHierarchy();
        vacuum.parking->SetActive(needed);
        // With the heap gone but the vacuum still lent, the frame must go on so that it can be
        // taken back.
        if (!needed && !lent) return;
        const auto stack = StackManager::Instance();
        const float distance = glm::distance(stack->Position(), Position());
        // The loan also ends when the stack holds another vacuum's handle or when washing begins.
        if (lent &&
            (!needed || distance > DropBeyond || stack->vacuumObi != vacuum.handle || stack->IsWashingEnabled())) {
            TakeBack(*stack);
        } else if (!lent && distance < TakeWithin && !stack->IsVacuumEnabled() && !stack->IsWashingEnabled()) {
            Lend(*stack);
        }
    }

    void Lend(StackManager& stack) {
        lent = true;
        // The stack must know this vacuum's parts before the cleaner is switched on.
        stack.vacuumObi = vacuum.handle;
        stack.vacuumObject = vacuum.body;
        stack.vacuumObiOriginalParent = vacuum.parking;
        stack.EnableVaccumCleaner(true);
        StartVacuumSound();
    }

    void TakeBack(StackManager& stack) {
        lent = false;
        // A dirty zone nearby may have put its own vacuum into the player's hands meanwhile.
        if (stack.vacuumObi == vacuum.handle) {
            stack.TakeVacuum();
            EndVacuumSound();
        }
        // Restores the nesting that AddVacuum made, handle under parking and body under handle,
        // before the pose is reset.
        vacuum.handle->SetParent(vacuum.parking);
        vacuum.body->SetParent(vacuum.handle);
        vacuum.pose->ResetPosition();
    }

    bool lent = false;
};

Ref<Object> MakeLitter(int look) {
    const Ref<Object> piece = Object::Create("Litter");
    const auto shape = piece->Add<BoxCollider>();
    // A cube that encloses a ball of LitterRadius.
    shape->size = Vec3(2 * LitterRadius);
    shape->layer = Layer::Litter;
    shape->meets = Layer::Ground | Layer::Solid | Layer::Suction;
    const auto body = piece->Add<RigidBody>();
    body->mass = 0.02f;
    body->drag = 1;
    piece->Add<SuckedIn>()->model = piece->Attach(MakeLitterModel(look));
    return piece;
}

}  // namespace

std::vector<Template> LitterTemplates() {
    std::vector<Template> all;
    for (int look = 0; look < LitterLookCount; ++look) all.emplace_back([look] { return MakeLitter(look); });
    return all;
}

VacuumParts AddVacuum(Ref<Object> parent, Vec3 at) {
    VacuumParts parts;
    // The parts are nested, so hiding the parking also hides a vacuum that stands there.
    parts.parking = parent->AddChild("VacuumParking", at);
    parts.handle = parts.parking->Attach(MakeVacuumHandleModel(), AxisY * HandleHeight);
    parts.body = parts.handle->Attach(MakeVacuumBodyModel(), BodyOffset);

    const auto hose = parts.handle->Add<Rope>();
    hose->from = parts.handle;
    // The hose ends at a socket on the body, while the body as a whole is what it tows.
    hose->to = parts.body->AddChild("HoseSocket", {0, 0.4f, 0.3f});
    hose->towed = parts.body;
    hose->length = 2.4f;
    hose->color = Rgb(0x46505e);

    parts.pose = parts.handle->Add<VaccumObi>();
    parts.pose->vacuumHandle = parts.handle;
    parts.pose->vacuumObject = parts.body;
    return parts;
}

void LendVacuumAt(Ref<Object> site, Ref<Object> heap) {
    // The distance to the player is measured from `site`, whereas `heap` decides by being active
    // whether a vacuum is needed at all.
    const auto lender = site->Add<VacuumLender>();
    lender->vacuum = AddVacuum(site, {1.2f, 0, -1.8f});
    lender->heap = heap;
}

}  // namespace content

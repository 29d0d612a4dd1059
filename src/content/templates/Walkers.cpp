/*
 * Sets up people who walk on their own. AddAssistant hides the block's grow-in effect, puts the
 * post and the walker into its building, then fills the Assistant's fields from parts hung on that
 * walker, so animator, stack and effects all move with it.
 */
#include "content/templates/Walkers.h"

#include "content/models/Furniture.h"
#include "content/models/Parts.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/Assistant.h"

namespace content {

Ref<NavAgent> AddAgent(Ref<Object> walker, float speed) {
    const auto agent = walker->Add<NavAgent>();
    agent->speed = speed;
    return agent;
}

Ref<Assistant> AddAssistant(const Piece& piece, Ref<Object> blockObject, Job job, Theme theme) {
    const auto block = blockObject->Get<Block>();
    block->scaleUpOnCreate = false;
    block->building->Attach(MakeCleanerPostModel(theme));

    // The walker is a child of the building, not of the block's own object, so it shares the
    // building's place and visibility.
    const Ref<Object> walker = block->building->AddChild(piece.name + "Walker");
    walker->SetEuler({0, 180, 0});
    walker->tag = Tags::AssistantSwimmer;
    AddAgent(walker);
    AddPresence(walker, Layer::Staff);

    const auto assistant = walker->Add<Assistant>();
    assistant->anim = walker->Attach(MakeStaffModel(job, theme))->Get<Animator>();
    assistant->stackParent = walker->AddChild("Stack", BackStackPoint);
    // Plan zones count from 1 and ZoneName from 0: a piece in zone 2 gives the value 1.
    assistant->workingZone = static_cast<ZoneName>(piece.zone - 1);
    assistant->speedParticle = AddEffect(walker, Effect::SpeedTrail);
    assistant->upgradeVFX = AddEffect(walker, Effect::LevelUp);
    return assistant;
}

Sprite StaffIcon(Job job, Theme theme) {
    // Job number and theme both go into the name, so each pairing has its own picture. The lambda
    // copies both, so it can run after this call has returned.
    return Sprite::OfModel(Themed(fmt::format("Staff{}_", static_cast<int>(job)), theme),
                           [=] { return MakeStaffModel(job, theme); }, {.pixels = 160});
}

}  // namespace content

/*
 * Litters a table while it is active, hands the landed pieces to visitors with room for them, and
 * then times the washing. OnFrame produces pieces, drops vanished visitors and advances the wash,
 * while the HandOver routine gives pieces away one at a time; both work on the same stack and list
 * of visitors. Washing waits until the block is not busy, the stack is empty and the table is not
 * yet washed. MakeClean ends the round, and SetIsWashed(false) lets the next one begin.
 */
#include "restaurant/cleaning/TrashGenerator.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/Tags.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "player/Carrying.h"
#include "player/GiverType.h"
#include "player/ITrashTaker.h"
#include "player/IWorker.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"

namespace game {

namespace {
constexpr float IdleSeconds = 0.2f;
constexpr float CleanSoundDelay = 0.2f;
constexpr float MostTextureOffset = 2;
constexpr int FramesPerCheck = 10;
}  // namespace

void TrashGenerator::OnCreate() {
    block = GetInParent<Block>();
    for (const auto& stain : dirtyPlanes) {
        if (!changeDirtyPlaneOffset) break;
        stain->material.textureOffset = {Random::Range(-MostTextureOffset, MostTextureOffset),
                                         Random::Range(-MostTextureOffset, MostTextureOffset)};
    }
    // Matches the initial state, in which the table counts as washed.
    ClearStains();
}

void TrashGenerator::OnEnable() { Run(HandOver()); }

void TrashGenerator::OnStart() {
    intervalValue = overrideInterval ? interval : GameManager::Instance()->trashGeneratorInterval;
}

void TrashGenerator::OnDisable() {
    // Visitors are forgotten here and have to enter again, since the list is filled only by
    // OnTriggerEnter.
    objectTakers.clear();
    collidedCharacter = nullptr;
}

void TrashGenerator::OnFrame() {
    Produce();
    if (!objectTakers.empty()) ForgetVanishedVisitors();
    if (isDusty) Wash();
    if (Time::FrameCount() % FramesPerCheck == 0) RefreshSigns();
}

// Trash

void TrashGenerator::Active(bool active, bool /*isVip*/) {
    isActive = active;
    if (const Ref<Station> station = block ? block->Station() : nullptr) station->SetHasCustomer(active);
}

void TrashGenerator::Produce() {
    // The timer also runs while the table is inactive, so the first piece may come in the very
    // frame in which it becomes active.
    generatorTimer += Time::Delta();
    const int places = isActive ? block->CustomerCapacity() : 0;
    if (places == 0) return;
    // More places make trash faster: an interval of 2 s, 4 places and a multiplier of 1 give a
    // piece after each 0.5 s.
    if (generatorTimer <=
        intervalValue / static_cast<float>(places) * MetaManager::Instance()->TrashGeneratorMultiplier())
        return;
    generatorTimer = 0;
    GenerateTrash();
}

void TrashGenerator::GenerateTrash() {
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    if (TrashCount() >= TrashCapacity) {
        isActive = false;
        return;
    }
    const Ref<Trash> piece = Trash::FromPool(block->foodType, block->isVIPTable);
    const Ref<Object> body = piece->Owner();
    body->SetParent(Owner(), Keep::Local);
    body->SetLocalPosition(Vec3(0));
    body->SetRotation(Random::Rotation());
    // The two distances are drawn separately, yet the landing point stays between minRange and
    // range from the middle. With direction (0.6, 0.8) and 0.5 to 1, x lies in 0.3 to 0.6 and z in
    // 0.4 to 0.8.
    const Vec3 landing{direction.x * Random::Range(minRange, range), 0, direction.y * Random::Range(minRange, range)};
    // The piece joins the stack only when it has landed, so it is neither counted nor given away
    // in mid-hop.
    HopTo(body, landing).OnComplete(this, [this, piece] { trashStack.push_back(piece); });
}

Routine TrashGenerator::HandOver() {
    while (true) {
        if (trashStack.empty() || objectTakers.empty()) {
            co_await Seconds(IdleSeconds);
        } else {
            GiveOnePiece();
        }
        co_await Seconds(GameManager::MoveObjectsInterval);
    }
}

void TrashGenerator::GiveOnePiece() {
    // The first visitor in order of arrival who has room gets the piece that landed last. Workers
    // who take no trash have a null taker and are passed over, and when all are full the stack
    // stays as it is.
    for (const Visitor& visitor : objectTakers) {
        const Ref<ITrashTaker> taker = visitor.taker;
        if (!taker || taker->GetCurrentStackCount() >= taker->GetCapacity()) continue;
        const Ref<Trash> piece = trashStack.back();
        trashStack.pop_back();
        return taker->TakeTrash(piece, GiverType::Other);
    }
}

// Visitors

void TrashGenerator::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::StackFront)) return;
    const Visitor visitor{other, other->Get<ITrashTaker>(), other->Get<IWorker>(), other->Get<Assistant>()};
    if (!visitor.taker && !visitor.worker) return;
    if (std::ranges::count(objectTakers, other, &Visitor::collider) == 0) objectTakers.push_back(visitor);
    // Whoever comes in washes, when nobody does yet; not somebody who was already there.
    TakeAsWasher(visitor);
}

void TrashGenerator::OnTriggerExit(Ref<Collider> other) {
    // The visitor leaves the list before DismissWasher runs, or ChooseWasher could pick the one
    // who is just going. Colliders that were never listed are ignored.
    if (std::erase_if(objectTakers, [&](const Visitor& visitor) { return visitor.collider == other; }) == 0) return;
    if (other == collidedCharacter) DismissWasher();
    if (WaitsForWashing()) MakeDusty(true);
}

// A collider that is switched off or destroyed sends no exit.
void TrashGenerator::ForgetVanishedVisitors() {
    const auto vanished = [](Ref<Collider> collider) { return !collider || !collider->ActiveAndEnabled(); };
    if (std::erase_if(objectTakers, [&](const Visitor& visitor) { return vanished(visitor.collider); }) == 0) return;
    // This also holds when there is no washer, so the disappearance of one visitor gives those who
    // remain a chance to wash.
    if (vanished(collidedCharacter)) DismissWasher();
}

bool TrashGenerator::TakeAsWasher(const Visitor& visitor) {
    // An assistant has to work at this block; a worker without an Assistant, such as the player,
    // may wash at any table.
    if (collidedCharacter || !visitor.worker || (visitor.assistant && !visitor.assistant->WorksAt(block))) return false;
    collidedCharacter = visitor.collider;
    assistant = visitor.assistant;
    if (assistant) assistant->StopAgent(true);
    washingTime = visitor.worker->GetWashingTime();
    // A new washer starts from zero and does not inherit the progress of the one before.
    ResetWashing();
    return true;
}

// As though everybody still inside came in again, in the order in which they first came.
void TrashGenerator::ChooseWasher() {
    for (const Visitor& visitor : objectTakers) {
        if (TakeAsWasher(visitor)) return;
    }
}

void TrashGenerator::DismissWasher() {
    // Has to come before ChooseWasher, because TakeAsWasher refuses while somebody holds the
    // place.
    collidedCharacter = nullptr;
    ResetWashing();
    HideSuds();
    ChooseWasher();
}

// Washing

bool TrashGenerator::WaitsForWashing() const { return !block->IsBusy() && trashStack.empty() && !isWashed; }

void TrashGenerator::Wash() {
    if (isWashed) return MakeDusty(false);
    // Whoever stays on after a wash is chosen again only on the way back in.
    if (!collidedCharacter) return;

    washingTimeCounter += Time::Delta();
    // Until then the bar shows the share done: 0.5 s of a 2 s wash fills it to 0.25.
    if (washingTimeCounter >= washingTime) {
        collidedCharacter = nullptr;
        return MakeClean(!assistant);
    }
    if (washingProgress) washingProgress->SetFill(washingTimeCounter / washingTime);
    if (washingVFX && !washingVFX->IsPlaying()) washingVFX->Play();
    SetShown(sponge, true);
}

void TrashGenerator::ResetWashing() {
    washingTimeCounter = 0;
    if (washingProgress) washingProgress->SetFill(0);
}

void TrashGenerator::HideSuds() {
    if (washingVFX && washingVFX->IsPlaying()) washingVFX->Stop();
    SetShown(sponge, false);
}

void TrashGenerator::MakeDusty(bool dusty) {
    // The bar restarts only when the prompt newly appears and nobody is washing, so repeated calls
    // from RefreshSigns leave a running wash alone.
    if (dusty && !isDusty && !collidedCharacter) ResetWashing();
    isDusty = dusty;
    SetShown(washingBox, dusty);
    if (!dusty) HideSuds();
}

void TrashGenerator::MakeClean(bool isMainPlayer) {
    // Set first, because WaitsForWashing then fails and RefreshSigns, which may follow in the same
    // frame, does not bring the prompt back.
    isWashed = true;
    ResetWashing();
    MakeDusty(false);
    ClearStains();
    if (cleanVFX) cleanVFX->Play();
    if (isMainPlayer) CallAfter(CleanSoundDelay, &TrashGenerator::PlayCleanSFX);
    if (const Ref<UpgradableTable> vipTable = block->isVIPTable ? GetInParent<UpgradableTable>() : nullptr)
        vipTable->GenerateMoney(isMainPlayer);
    if (const auto station = block->Station()) {
        for (const auto& spot : station->customerDestinations) spot->TidyChair();
    }
}

void TrashGenerator::PlayCleanSFX() { AudioManager::Play(&AudioManager::washEnd, &AudioManager::midAudioSource); }

void TrashGenerator::RefreshSigns() {
    const bool littered = !trashStack.empty() && !block->IsBusy();
    SetShown(dirtySign, littered);
    // Trash goes first: while pieces lie on a free table the sign shows and the washing prompt is
    // taken away.
    if (immediateWashing && WaitsForWashing()) {
        MakeDusty(true);
    } else if (littered) {
        MakeDusty(false);
    }
    // The first stain speaks for all of them: if it is more than half visible on a washed table,
    // every stain is wiped.
    if (isWashed && !dirtyPlanes.empty() && dirtyPlanes.front()->color.a > 0.5f) ClearStains();
    if (isActive && activeCustomersCount == 0) Active(false, false);
}

void TrashGenerator::FadeStainsIn(float seconds) {
    for (const auto& stain : dirtyPlanes) Tween::Fade(stain, 1, seconds);
}

void TrashGenerator::ClearStains() {
    for (const auto& stain : dirtyPlanes) {
        Tween::KillAll(stain);
        stain->color.a = 0;
    }
}

}  // namespace game

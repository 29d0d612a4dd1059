/*
 * Grows a snake of bags from two sources, the fall in the remaining dirt and the pieces handed to
 * `Take`, and empties it into whatever taker the trigger meets. Both sources go through `AddBag`,
 * which links a bag to the one before it so that `SnakeNode` can trail it. Capacity gates both: a
 * full snake switches the cleaning collider off until bags leave. Unloading is a routine that
 * starts on entering the bin and is stopped on leaving it.
 */
#include "player/adscenes/SnakeStackManager.h"

#include "core/AudioManager.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/adscenes/SnakeNode.h"

namespace game {
namespace {

constexpr int FirstCapacity = 4;
constexpr int UpgradedCapacity = 100;
constexpr int FramesPerCheck = 10;
/// The share of the floor that fills a bag.
constexpr float DirtPerBag = 0.01f;
constexpr int PiecesBeforeBag = 50;
/// From this place on, the bags that pieces make ride beside the vacuum.
constexpr int FirstRidingPlace = 7;

constexpr float GrowSeconds = 0.2f;
constexpr float UnloadInterval = 0.12f;
constexpr float PuffDelay = 0.3f;
constexpr float MoneyDelay = 0.5f;

constexpr Color BodyYellow{0.95f, 0.92f, 0.23f, 1};
constexpr Color WarningRed{1, 0, 0, 1};

float ScaleOfPlace(int place) { return place < 5 ? 0.6f : place < 8 ? 0.9f : 1.2f; }

}  // namespace

void SnakeStackManager::OnStart() {
    ShowVacuumLevel(levels, upgradeLevel);
    prevChannelCounter = channelCounter->Ratio();
}

int SnakeStackManager::GetCapacity() const {
    return collectingLevel == TrashLevel::Level1 ? FirstCapacity : UpgradedCapacity;
}

void SnakeStackManager::OnFrame() {
    if (Time::FrameCount() % FramesPerCheck != 0) return;
    levels.at(upgradeLevel - 1).collider->SetActive(HasCapacity());
    ShowWhetherFull();
    if (!HasCapacity()) return;

    const float dirtLeft = channelCounter->Ratio();
    // A baseline of 0 counts as not yet taken, so the current reading replaces it. After that, a
    // fall from 0.800 to 0.785 makes one bag and moves the baseline to 0.785. A larger fall still
    // makes only one bag per check.
    if (prevChannelCounter == 0) prevChannelCounter = dirtLeft;
    if (prevChannelCounter - dirtLeft > DirtPerBag) {
        prevChannelCounter = dirtLeft;
        AddBag(1);
    }
}

void SnakeStackManager::ShowWhetherFull() {
    if (HasCapacity()) {
        vacMat->color = BodyYellow;
        tw.Pause();
        fullImage->SetActive(false);
    } else if (!std::exchange(isColorChanging, true)) {
        fullImage->SetActive(true);
        tw = Tween::Tint(vacMat, WarningRed, 0.5f).Loops(Tween::Forever, Loop::Yoyo);
    }
}

Ref<Object> SnakeStackManager::AddBag(float scale) {
    const Ref<Object> bag = Instantiate(snakeNodePrefab, CharacterMovement::Instance()->Position());
    const auto node = bag->Get<SnakeNode>();
    // The count and the last node must be read before the push below. Otherwise the bag would get
    // the next place and follow itself. The first bag follows the vacuum.
    node->index = GetCurrentStackCount();
    node->previousBag = LastNode();
    Tween::Scale(bag, scale, GrowSeconds);
    bag->SetPosition(Position() - AxisZ * (stackCellSize * static_cast<float>(node->index)));
    objectStack.push_back(bag);
    AudioManager::Play(&AudioManager::pop, &AudioManager::highAudioSource);
    return bag;
}

void SnakeStackManager::Take(Ref<Object> obj, GiverType /*giver*/) {
    if (!HasCapacity()) return;
    Destroy(obj);
    if (++trashCount <= PiecesBeforeBag) return;
    trashCount = 0;

    const int place = GetCurrentStackCount();
    const Ref<Object> bag = AddBag(ScaleOfPlace(place));
    if (place >= FirstRidingPlace) {
        // The parent comes first because the position is local to it. Place 7 gets x = -2, place 8
        // gets -3. At the default speed such places have a pace of 0, so their nodes don't pull
        // them away.
        bag->SetParent(Owner());
        bag->SetLocalPosition({5 - place, 0, 1});
    }
}

void SnakeStackManager::EnableVac(int level) {
    ShowVacuumLevel(levels, level);
    upgradeVac->Play();
    AudioManager::Play(&AudioManager::upgradeVac);
    upgradeLevel = level;
    collectingLevel = level == 2 ? TrashLevel::Level2 : TrashLevel::Level3;
    // A pulse that began in the middle of another would leave the vacuum too large for good.
    if (!pulse.IsActive()) pulse = Tween::Scale(Owner()->Parent(), 1.3f, 0.1f).Loops(2, Loop::Yoyo);
}

void SnakeStackManager::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::TakeObject)) return;
    // Stopping the earlier routine keeps two unloading loops from running at once.
    StopAllRoutines();
    Run(UnloadInto(other->Get<ITaker>()));
}

void SnakeStackManager::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::TakeObject)) return;
    StopAllRoutines();
    TrashBinAnim->SetBool("Scale", false);
}

Routine SnakeStackManager::UnloadInto(Ref<ITaker> objectTaker) {
    // The loop goes on with an empty snake, so a bag made while the vacuum stands at the bin is
    // unloaded too.
    while (objectTaker) {
        TrashBinAnim->SetBool("Scale", !objectStack.empty());
        if (!objectStack.empty()) {
            const Ref<Object> bag = objectStack.back();
            objectStack.pop_back();
            // Without a predecessor the node stops steering, which leaves the bag's movement to
            // the taker. Bags leave from the tail, so no remaining bag loses the one it follows.
            bag->Get<SnakeNode>()->previousBag = {};
            objectTaker->Take(bag, GiverType::Other);
            CallAfter(PuffDelay, &SnakeStackManager::Puff);
            if (objectStack.empty()) CallAfter(MoneyDelay, &SnakeStackManager::MoneyParticle);
        }
        co_await Seconds(UnloadInterval);
    }
}

void SnakeStackManager::Puff() { puffVFX->Play(); }

}  // namespace game

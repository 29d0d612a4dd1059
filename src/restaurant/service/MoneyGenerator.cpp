/*
 * Builds a pile by adding pieces to two pillars in turn, from the initial stock, a timer, tips or
 * a split reward. Every route ends in GenerateMoney, which enforces the capacity and records the
 * piece. The trigger then empties that record into the player's stack, each piece at the value
 * held at that moment.
 */
#include "restaurant/service/MoneyGenerator.h"

#include "core/AudioManager.h"
#include "core/RotatorX.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "player/StackManager.h"
#include "progression/meta/MetaManager.h"

namespace game {

namespace {
constexpr float SlideSeconds = 0.2f;
}

void MoneyGenerator::OnCreate() {
    moneyPillar1()->SetLocalPosition({0, 0, colsSpace});
    moneyPillar2()->SetLocalPosition({0, 0, -colsSpace});
    for (const auto& rotator : {pillar1Rotator, pillar2Rotator}) {
        if (pillarRotateActive && rotator) rotator->SetEnabled(true);
    }
    for (int i = 0; i < initialMoneyCount; ++i) GenerateMoney(0);
}

void MoneyGenerator::OnStart() { speed = Prefs::GetFloat("MGSpeed", initialSpeed); }

void MoneyGenerator::OnFrame() {
    if (!autoGenerate) return;
    generatorTimer += Time::Delta();
    if (generatorTimer <= speed) return;
    generatorTimer = 0;
    DropTip(2);
}

void MoneyGenerator::DropTip(int pieces) {
    for (int i = 0; i < pieces; ++i) GenerateMoney(SlideSeconds);
}

void MoneyGenerator::GenerateMoney(float delay) {
    if (PieceCount() >= moneyCapacity) {
        // Nothing here switches the timer back on after the pile is collected.
        if (stopAutoGenerateAfterCapacityIsFull) autoGenerate = false;
        return;
    }
    const Ref<Object> pillar = isPillar1 ? moneyPillar1() : moneyPillar2();
    // Posed in the pillar's space: the building around the pile may be at scale zero.
    const Ref<Object> piece = Instantiate(moneyPrefab, pillar);
    piece->SetRotation(usePillarRotation ? pillar->Rotation() : piece->LocalRotation());

    // Two pieces share a layer: with 5 in the pile, the next goes to layer 2, at height 0.4 for
    // the default cell size.
    const int layer = PieceCount() / 2;
    const Vec3 place{target->LocalPosition().x, static_cast<float>(layer) * cellYSize, pillar->LocalPosition().z};
    if (delay > 0) {
        piece->SetPosition(Position());
        Tween::LocalMove(piece, place, delay);
    } else {
        piece->SetLocalPosition(place);
    }
    moneyQ.push_back(piece);
    isPillar1 = !isPillar1;
}

void MoneyGenerator::GenerateMonies(int count) {
    if (count < 1) return;
    // The fraction is dropped: a reward of 100 over 30 pieces gives 3 each. The new value also
    // applies to pieces already lying in the pile.
    moneyValue = MetaManager::Instance()->CalculateFreeMoneyReward() / count;
    Run(AddPieces(count));
}

Routine MoneyGenerator::AddPieces(int count) {
    for (int i = 0; i < count; ++i) {
        GenerateMoney(SlideSeconds);
        co_await Seconds(generateMoneyInterval);
    }
}

void MoneyGenerator::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::StackFront) || moneyQ.empty()) return;
    // Starting below zero delays the next timed pair by a second: at a speed of 2, it takes more
    // than 3 seconds.
    generatorTimer = -1;
    if (const auto audio = AudioManager::Instance()) audio->PlayOneTime(audio->coin);
    for (; !moneyQ.empty(); moneyQ.pop_back())
        StackManager::Instance()->TakeMoney(moneyQ.back(), moneyValue, currencyType);
}

}  // namespace game

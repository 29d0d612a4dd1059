/*
 * Refills the container in batches from a routine that ticks once a second, not from `Work`. The
 * level sets both the capacity and the number of stands shown.
 */
#include "restaurant/producers/StackBasedProducer.h"

#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"

namespace game {

namespace {
constexpr float SecondsPerItem = 0.1f;
constexpr float ProgressEasing = 5;
}  // namespace

void StackBasedProducer::OnCreate() { ClaimInstanceOrDestroy(); }

void StackBasedProducer::OnStart() {
    ApplyLevel();
    Run(Refill());
}

void StackBasedProducer::OnFrame() {
    if (!timeProgress || generatorInterval <= 0) return;
    // The counter moves in whole seconds, so the bar eases towards it.
    timeProgress->SetFill(
        Lerp(timeProgress->Fill(), generatorCounter / generatorInterval, ProgressEasing * Time::Delta()));
}

void StackBasedProducer::ApplyLevel() {
    const int level = Level();
    takerGiver->capacity = level;
    for (int i = 0; i < std::ssize(bases); ++i) bases[i]->SetActive(i < level);
}

void StackBasedProducer::OnLevelRaised() {
    ApplyLevel();
    // The routine finds the timer full at its next tick and fills the new place within about a
    // second.
    generatorCounter = generatorInterval;
    OnUpgradeProducerEvent.Raise();
}

Routine StackBasedProducer::Refill() {
    while (true) {
        if (generatorCounter >= generatorInterval) {
            // Nothing is given away during a batch, which ends at the first item that cannot be
            // made.
            takerGiver->SetIsGivingBusy(true);
            while (MakeItem()) co_await Seconds(SecondsPerItem);
            takerGiver->SetIsGivingBusy(false);
            generatorCounter = 0;
        }
        // The wait starts with the first free place; taking more items does not restart it.
        generatorCounter = HasRoom() ? generatorCounter + 1 : 0;
        co_await Seconds(1);
    }
}

}  // namespace game

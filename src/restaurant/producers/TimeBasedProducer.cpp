/*
 * Makes items with the shared timer at an interval that depends on the level. With the default
 * values, level 1 takes 2.9 seconds and level 3 takes 1.7.
 */
#include "restaurant/producers/TimeBasedProducer.h"

#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"

namespace game {

void TimeBasedProducer::OnCreate() { ClaimInstanceOrDestroy(); }

void TimeBasedProducer::OnStart() {
    takerGiver->capacity = capacity;
    // Not a raise: it works out the first interval from the current level.
    OnLevelRaised();
}

void TimeBasedProducer::OnLevelRaised() {
    generatorInterval = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
}

bool TimeBasedProducer::IsBuilt() const {
    const auto block = GetInParent<Block>();
    return block && block->IsBuildingUnlocked();
}

}  // namespace game

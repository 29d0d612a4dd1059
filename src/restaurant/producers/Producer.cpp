/*
 * Starts with a full timer if `hasItemAtFirst`, so the first item comes without the usual wait.
 */
#include "restaurant/producers/Producer.h"

#include "player/TakerGiver.h"

namespace game {

void Producer::OnStart() {
    takerGiver->capacity = capacity;
    if (hasItemAtFirst) generatorCounter = GeneratorInterval;
}

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

class Station;

/// The fittings of one food type's queue. Only the two stations are needed.
struct CustomerManagerData {
    /// Of type `CustomerQ`. The end point of its first spot is the queue's head, and the line runs from there along the
    /// +x axis of the block that holds the station. Customers queue before the cashier is built, so that spot stands
    /// outside the block's building.
    Ref<Station> customerQStation;
    /// Of type `Entrance`, with one spot; both lie on the navigation mesh, inside the `EntranceManager`'s trigger.
    Ref<Station> entrance;
    Ref<Animator> receptionist;
    /// Both signs start hidden.
    Ref<Image> noSeatImage;
    Ref<Image> dustyFloorImage;
    Ref<ParticleSystem> moneyVFX;
};

}  // namespace game

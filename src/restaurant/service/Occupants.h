#pragma once

#include "core/Game.h"

namespace game {

/// The colliders inside a trigger. One that was switched off or destroyed there sends no exit, and is forgotten when
/// the next one leaves.
class Occupants {
public:
    void Enter(Ref<Collider> collider);
    /// Answers whether the trigger is empty now.
    bool Leave(Ref<Collider> collider);

private:
    std::vector<Ref<Collider>> inside;
};

}  // namespace game

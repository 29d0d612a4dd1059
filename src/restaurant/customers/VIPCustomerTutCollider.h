#pragma once

#include "core/Game.h"

namespace game {

/// A tutorial marker with a trigger, which hides its object when the collider tagged "StackFront" reaches it.
class VIPCustomerTutCollider final : public Component {
public:
    bool completeEventStep = true;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game

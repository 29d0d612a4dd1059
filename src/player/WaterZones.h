#pragma once

#include "core/Game.h"

// Triggers that tell swimmers whether they are in water. Where they overlap, the dry floor wins.
namespace game {

/// Over the water. For the tags "Swimmer", "AssistantSwimmer" and "Customer".
class Water final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

/// Over the dry floor beside it: whoever leaves it is in the water. It ignores assistants.
class WalkableArea final : public Component {
private:
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that destroys whatever touches it, and itself 2 s after the first.
class TrashDestroyer final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game

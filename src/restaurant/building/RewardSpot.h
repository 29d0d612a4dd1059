#pragma once

#include "core/Game.h"

namespace game {

/// A floor spot that grants the reward of the nearest `IAd` above it to a player who stands still there. It needs a
/// trigger on its object that meets the collider tagged "Player".
class RewardSpot : public Component {
protected:
    bool PlayerStandsHere() const;
    /// Once for each visit.
    void Grant();

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    virtual void OnPlayerLeft() {}

    bool startFill = false;
};

}  // namespace game

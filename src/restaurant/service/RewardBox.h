#pragma once

#include "core/Game.h"

namespace game {

enum class RewardType { Skin, Pet, Car };

/// A present that opens a panel at the first contact of its trigger with any collider.
class RewardBox final : public Component {
public:
    RewardType rewardType = RewardType::Skin;
    Ref<Object> skinPanel;
    Ref<Object> petPanel;
    Ref<Object> carPanel;
    Ref<ParticleSystem> vfx;
    /// The model, a child with a rotator on it; it is destroyed.
    Ref<Object> box;
    /// It spins and rises before it opens.
    bool rotateFX = true;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    void Burst();
    void ShowPanel();

    bool isTaken = false;
};

}  // namespace game

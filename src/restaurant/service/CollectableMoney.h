#pragma once

#include "core/Game.h"

namespace game {

/// A loose coin, drawn to the collider tagged "Magnet" and collected by the one tagged "PlayerRoot".
class CollectableMoney final : public Component {
public:
    /// Its trigger, which is off for the coin's first moments.
    Ref<BoxCollider> boxCollider;

    bool PauseSFX() const { return pauseSFX; }
    void SetPauseSFX(bool value) { pauseSFX = value; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void EnableCollider();

    bool pauseSFX = false;
};

}  // namespace game

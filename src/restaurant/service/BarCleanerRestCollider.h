#pragma once

#include "core/Game.h"

namespace game {

/// A trigger at the bar cleaner's resting place, which turns it to face the camera. Any collider sets it off.
class BarCleanerRestCollider final : public Component {
public:
    Ref<Object> barCleaner;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    void Rotate();
};

}  // namespace game

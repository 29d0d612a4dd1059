#pragma once

#include "core/Game.h"
#include "engine/tween/Tween.h"

namespace game {

/// On a trigger in the world: pops `ui` up while the player is inside, and keeps it hidden otherwise.
class UIPopupOpener final : public Component {
public:
    Ref<Object> ui;

private:
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override { Shrink(); }

    void Shrink();

    Vec3 originalScale{1};
    Tween scaling;
};

}  // namespace game

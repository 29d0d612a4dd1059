#pragma once

#include "core/Game.h"

namespace game {

/// A trigger in which the runner camera turns, and a button upgrades the snake's vacuum.
class UpgradeZone final : public Component {
public:
    /// Starts hidden. Its `Animator` takes the trigger "Click".
    Ref<Object> upgradeButton;
    Ref<Text> btnText;

    /// The scene binds the button to this.
    void OnUpgradeBtnClicked();

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override { OnCrossed(other, true); }
    void OnTriggerExit(Ref<Collider> other) override { OnCrossed(other, false); }
    void OnCrossed(Ref<Collider> other, bool inside);

    Ref<Animator> btnAnim;
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that moves the tutorial on. Every entry of the player raises the step, whatever the step is, so it either
/// destroys itself then or stands on a layer that does not meet the player.
class TutorialCollider final : public Component {
public:
    bool destroyOnPlayerEnter = false;
    bool destroyOnPlayerExit = false;
    bool destroyOnCustomerEnter = false;
    bool destroyOnCustomerExit = false;
    bool StepPlusCustomerEnter = false;
    bool StepPlusCustomerExit = false;
    /// The last step that needs it. Started later than that, it hides.
    int minTutorialStep = 0;

private:
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void Retire();
};

}  // namespace game

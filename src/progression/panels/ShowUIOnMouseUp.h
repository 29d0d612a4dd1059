#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that destroys its object once the player lets go of the joystick inside it.
class ShowUIOnMouseUp final : public Component {
public:
    static constexpr float buyInterval = 0.05f;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    Routine AwaitRelease();

    RoutineHandle check;
};

}  // namespace game

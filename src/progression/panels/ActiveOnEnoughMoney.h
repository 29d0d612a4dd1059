#pragma once

#include "core/Game.h"

namespace game {

class Builder;

/// Reveals an object, once, when the player can afford a build spot. A spot that was never shown costs nothing yet, so
/// this belongs on or under the spot's object.
class ActiveOnEnoughMoney final : public Component {
public:
    Ref<Builder> builder;
    Ref<Object> activeObject;

private:
    void OnCreate() override { activeObject->SetActive(false); }
    void OnStart() override { Run(RevealWhenAffordable()); }

    Routine RevealWhenAffordable();
};

}  // namespace game

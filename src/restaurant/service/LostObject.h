#pragma once

#include "core/Game.h"

namespace game {

class RotatorX;

/// Something to find, which flies to the HUD's counter when the collider tagged "Player" enters its trigger. The
/// rotator on its object starts disabled.
class LostObject final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<RotatorX> rot;
};

/// A trigger that counts and destroys the objects tagged "LostObject" that reach it.
class Roof final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game

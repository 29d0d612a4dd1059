#pragma once

#include "core/Instanced.h"

namespace game {

/// A player that only walks, at a fixed speed and with a stick of its own. Beside a `CharacterController`.
class CharacterSimpleMove final : public Instanced<CharacterSimpleMove> {
public:
    float RunSpeed = 7;
    float rotationSpeed = 10;
    Ref<Joystick> joystick;
    Ref<Animator> anim;
    /// The squared length of the last input.
    float speed = 0;

    bool IsPointerUp() const;
    void StopMovement(bool value);
    void InitSkin() {}
    void InitPet();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<CharacterController> characterController;
    Ref<Camera> mainCamera;
    bool stop = false;
};

}  // namespace game

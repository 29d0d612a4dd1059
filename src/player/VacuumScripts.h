#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

// Other ways for a scene to hand the player a vacuum, and to let what it collects trail behind.
namespace game {

/// A trigger that swaps the player's machine, once, for the one that stands here.
class TakeMachine final : public Component {
public:
    /// All that the player may be holding. With none listed, nothing is shown or hidden.
    std::vector<Ref<Object>> machines;
    Ref<Object> playerCurrentMachine;
    Ref<Object> thisMachine;
    /// Whether `playerAnim` gets `animatorController`.
    bool twoHandAnim = false;
    Ref<Animator> playerAnim;
    AnimatorControllerPtr animatorController;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// The player starts with the vacuum in hand, and faster.
class EnableVacuum final : public Component {
private:
    void OnStart() override;
};

/// A trigger inside which the player's vacuum is shown.
class Test101 final : public Component {
public:
    /// The body, the part in the player's hands, and the hose.
    Ref<Object> vacObject;
    Ref<Object> playerVac;
    Ref<Object> obiSolver;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    void ShowVacuum(bool shown);
};

/// Hinges each collected body to the one before it, starting with its own.
class CurvedStack final : public Component {
public:
    float curveForce = 10;

    void AddToStack(Ref<Object> collectedObject);

private:
    void OnStart() override;

    Ref<RigidBody> lastLink;
};

}  // namespace game

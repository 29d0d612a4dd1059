#pragma once

#include "core/Game.h"

// Small scripts on characters' models.
namespace game {

/// Puts on one accessory at random, at its own origin.
class AccessoriesHandler final : public Component {
public:
    std::vector<Template> objects;

private:
    void OnStart() override;
};

/// Puts the player into another, faster car. It hides its own object, so that this happens once.
class CarChange final : public Component {
public:
    std::vector<Ref<Object>> oldCar;
    std::vector<Ref<Object>> newCar;
    Ref<Animator> anim;

    void ChangeCar();
};

// Receivers for the footfalls of an animation, which make no sound in this edition.

class PlayerAnimation final : public Component {
public:
    void FootSteps() {}
};

class NPCAnimation final : public Component {
public:
    void FootSteps() {}
};

}  // namespace game

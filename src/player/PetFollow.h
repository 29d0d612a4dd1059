#pragma once

#include "core/Game.h"

namespace game {

/// Keeps a pet at the player's heels. Beside a `NavAgent`, which sets its pace and distance, and an `Animator`.
class PetFollow final : public Component {
public:
    void EnableAgent();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Animator> anim;
    Ref<NavAgent> agent;
    bool isWalking = false;
};

}  // namespace game

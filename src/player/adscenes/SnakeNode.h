#pragma once

#include "core/Game.h"

namespace game {

/// One bag of the snake. It keeps its distance from the link before it, in the direction in which the vacuum stands
/// from the player.
class SnakeNode final : public Component {
public:
    /// Empty once it is detached.
    Ref<Object> previousBag;
    /// Its place in the snake, from 0.
    int index = 0;
    /// Each of the first five places takes 2 off this, so the tail moves only when it is above 10.
    float speed = 10;
    float space = 2;

private:
    void OnAfterFrame() override;
};

}  // namespace game

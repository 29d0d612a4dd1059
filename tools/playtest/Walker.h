#pragma once

#include <functional>
#include <optional>

#include "playtest/FloorMap.h"

namespace playtest {

class Playtest;

/// A place on the screen where nothing lies over the joystick; nothing while a panel is open.
std::optional<engine::Vec2> FreePlaceOnJoystick();

/// A thumb on the joystick.
class Walker {
public:
    enum class Outcome { Arrived, Interrupted, NoWay, Stuck };

    /// Steers to the end of the route, and keeps the thumb down. `interrupt` is asked before every frame.
    Outcome GoTo(Playtest& game, engine::Vec3 point, const std::function<bool()>& interrupt);
    /// Runs one frame. Without a heading the player stands, and no build spot takes that for consent.
    void Push(Playtest& game, engine::Vec3 heading = engine::Vec3(0));
    /// Runs a frame if the thumb was down.
    void LetGo(Playtest& game);

    FloorMap& Map() { return map; }

private:
    FloorMap map;
    std::optional<engine::Vec2> pressedAt;
};

}  // namespace playtest

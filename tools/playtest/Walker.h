#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/Navigation.h"

namespace playtest {

class Playtest;

/// Along the floor.
inline float FloorDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

/// Where the player can walk just now: round what is solid at this moment, so also over what is not built yet.
class FloorMap {
public:
    /// The corners of the way to the point, or to the edge of the thing that stands on it. Empty when it is shut off.
    std::vector<engine::Vec3> RouteTo(engine::Vec3 point);

private:
    void Refresh();

    engine::Ref<engine::CharacterController> body;
    /// Whatever can stop the player in this scene, and those of them that the mesh goes round.
    std::vector<engine::Ref<engine::Collider>> solids;
    std::vector<engine::Ref<engine::Collider>> mapped;
    float mappedGirth = 0;
    std::unique_ptr<engine::NavMesh> mesh;
};

/// A thumb on the joystick.
class Walker {
public:
    enum class Outcome { Arrived, Interrupted, NoWay, Stuck };

    /// Steers until the player is within `near` of the route's end, and keeps the thumb down. `interrupt` is asked
    /// before every frame.
    Outcome GoTo(Playtest& game, engine::Vec3 point, const std::function<bool()>& interrupt, float near = Exactly);
    /// Runs a frame if the thumb was down.
    void LetGo(Playtest& game);

    FloorMap& Map() { return map; }

    static constexpr float Exactly = 0.15f;

private:
    /// Runs one frame.
    void Push(Playtest& game, engine::Vec3 heading);

    FloorMap map;
    std::optional<engine::Vec2> pressedAt;
};

}  // namespace playtest

#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh. On arrival the path is dropped and the velocity is exactly zero; a
/// standing agent is never pushed. While it is disabled its object can be moved freely. Enabling it, or setting its
/// object's position, puts it on the nearest point of the mesh. It keeps its place in the world when its parent moves.
///
/// Walking agents step aside for each other, but never wait: no crowd can keep one from arriving.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 720;
    float stoppingDistance = 0;
    float radius = 0.3f;

    /// The path exists at once. It leads as near as the mesh allows. Answers false, and changes nothing, when the
    /// agent is not on the mesh.
    bool SetDestination(Vec3 point);
    void ResetPath();
    bool HasPath() const;
    float RemainingDistance() const;
    Vec3 Velocity() const;
    bool IsMoving() const { return Velocity() != Vec3(0); }

    /// A stopped agent stands still at once and keeps its path.
    void SetStopped(bool value);
    /// False while it is disabled or hidden, and when no mesh is near.
    bool IsOnNavMesh() const;

    /// The engine's step.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsWalking() const { return HasPath() && !stopped; }
    bool WasMovedFromOutside() const;
    void FollowOutsideMove();
    void Plan();
    void Walk(float seconds, float urgeToTheRight);
    void PlaceObject();

    std::vector<Vec3> corners;  ///< Those still ahead, the next one last.
    Vec3 destination{0};
    Vec3 onPath{0};
    Vec3 place{0};  ///< Beside `onPath` while it steps aside.
    Vec3 sidestep{0};
    Vec3 heading{0};
    float pace = 0;
    bool stopped = false;
    bool onMesh = false;

    // How it left its object, to tell when somebody else has moved it.
    Vec3 leftAt{0};
    Ref<Object> leftUnder;
    uint32_t leftVersion = 0;
};

}  // namespace engine

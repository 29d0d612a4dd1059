#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh. On arrival the path is dropped and the velocity is exactly zero; a
/// standing agent is never pushed. While it is disabled its object can be moved freely. Enabling it, or setting its
/// object's position, puts it on the nearest point of the mesh.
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
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    float RemainingDistance() const;
    Vec3 Velocity() const;
    bool IsMoving() const { return Velocity() != Vec3(0); }

    /// A stopped agent stands still at once and keeps its path.
    bool IsStopped() const;
    void SetStopped(bool stopped);
    /// False while it is disabled or hidden, and when no mesh is near.
    bool IsOnNavMesh() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

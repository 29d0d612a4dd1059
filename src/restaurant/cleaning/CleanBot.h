#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/base/Color.h"

namespace game {

class RotatorX;

/// The robot vacuum, which patrols from seat to seat. Its object is tagged "CleanBot" and carries a `BoxCollider` and a
/// `NavAgent`, which starts disabled. Its home is where it stands when it is first shown.
class CleanBot final : public Component {
public:
    /// They start disabled.
    std::vector<Ref<RotatorX>> rotators;
    /// The lamp, which blinks in the colour that it starts with.
    Ref<MeshRenderer> body;
    Ref<PaintSphere> paintSphere;
    /// Optional; plays on colliders tagged "Carpet".
    Ref<ParticleSystem> soapVFX;

    Ref<BoxCollider> BotCollider() const;
    /// Patrols, or drives home.
    void ActiveBot(bool active);
    void ActiveAgent(bool active);
    void ActiveRotators(bool active);
    /// Leaves the navigation mesh and glides into its dock.
    void Dock();
    /// The same at once.
    void Park();
    void OnUpgradeSpeed();
    void OnUpgradeRange();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override;

    Routine Patrol();
    void PickDestination();
    void SetLight(bool lit);

    RoutineHandle patrol;
    Vec3 home{0};
    std::optional<Color> lightColor;
    bool isWorking = false;
};

}  // namespace game

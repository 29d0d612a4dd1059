#pragma once

#include "core/Instanced.h"
#include "player/IWaterAnim.h"

namespace game {

class DirectionIndicator;
class UpgradeManager;

/// The player. Its object also carries a `CharacterController` and the player's `UpgradeManager`.
class CharacterMovement final : public Instanced<CharacterMovement>, public IWaterAnim {
public:
    /// Seconds of breath.
    static constexpr float UnderWaterMaxTime = 5;

    float rotationSpeed = 10;
    /// Replaced by the one on the skin's root.
    Ref<Animator> anim;
    /// Starts at scale 0, and grows while the player treads water.
    Ref<Object> foam;
    Ref<DirectionIndicator> directionIndicator;
    Ref<Object> skate;
    /// Where the clean-up's money flies to.
    Ref<Object> magnet;
    /// Holds the skin and nothing else.
    Ref<Object> skinParent;
    Ref<ParticleSystem> dumbellVFX;
    float speedMultiplier = 1;
    /// Needs a `KeyboardMove` in the scene.
    bool useKeyboard = false;
    bool initSkin = true;
    /// The squared length of the last input; 0 while frozen.
    float speed = 0;

    float RunSpeed() const;
    float SwimSpeed() const;
    /// True while no finger holds the joystick.
    bool IsPointerUp() const;
    bool IsMoving() const;
    bool IsBoosted() const;
    /// With a machine, or with a stack in front.
    bool HasHandsFull() const;
    bool InWater() const override { return inWater; }
    void SetInWater(bool value) override { inWater = value; }

    bool Stop() const { return stop; }
    /// Not counted: the last call wins.
    void StopMovement(bool value);
    void DeactiveStopMovement() { StopMovement(false); }

    /// Celebrates for two seconds, if there was an upgrade since the last call.
    void CheckIfPlayerUpgraded();
    void InitSkin();
    void InitPet();
    void GoToNextAreaAnimation();
    void ShowDirectionIndicator(Vec3 target);
    void HideDirectioinIndicator();
    void OnMouseUpHandler() {}

    // One frame's worth of the breath meter.
    void IncreaseUnderWaterProgress();
    void DecreaseUnderWaterProgress();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Vec2 ReadInput() const;
    void PoseMoving();
    void PoseIdle();
    void UpdateFoam();
    void ShowBreath() const;
    Routine PointAtTargets(std::vector<Ref<TargetMarker>> tutorialTargets);

    Ref<CharacterController> characterController;
    Ref<Camera> mainCamera;
    Ref<UpgradeManager> upgradeManager;
    float underWaterTimer = 0;
    bool isFoamActive = false;
    bool stop = false;
    bool underwaterStop = false;
    bool inWater = false;
};

}  // namespace game

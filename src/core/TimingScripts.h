#pragma once

#include "core/Game.h"

// Small scripts that show, hide, delay or remove their own object.
namespace game {

/// Hides its object `activeTime` seconds after each showing.
class ActiveTimer final : public Component {
public:
    int activeTime = 20;
    /// Empties as the time runs out; may be absent.
    Ref<Image> progress;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowTimeLeft(float fraction) const;

    float timer = 0;
};

/// Destroys its object some seconds after it is first shown.
class DestroyOnTime final : public Component {
public:
    float destroyTime = 1;

private:
    void OnEnable() override { Destroy(Owner(), destroyTime); }
};

/// Destroys its object some seconds after its `Trigger2D` is touched.
class DestroyOnTrigger final : public Component {
public:
    float destroyTime = 0;

private:
    void OnTrigger2DEnter(Ref<Object> /*other*/) override { Destroy(Owner(), destroyTime); }
};

/// With some luck, shows one of its children.
class RandomChildActive final : public Component {
public:
    int childActivePercent = 0;

private:
    void OnStart() override;
};

/// Starts the animator beside it up to two seconds late, so that copies of a model do not move in step.
class AnimDelay final : public Component {
public:
    void EnableAnim();

private:
    void OnStart() override;
};

class SlowmoToggler final : public Component {
public:
    void Slowmo(bool slowmo) { Time::SetScale(slowmo ? 0.25f : 1); }
};

}  // namespace game

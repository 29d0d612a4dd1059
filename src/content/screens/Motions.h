#pragma once

#include "content/Content.h"

// Movements that are only for looks. They run in unscaled time.
namespace content::ui {

/// Springs to the scale it was assembled with whenever it is shown.
class PopIn final : public Component {
private:
    void OnCreate() override { fullScale = Owner()->LocalScale(); }
    void OnEnable() override;
    void OnFrame() override;

    void Show();

    Vec3 fullScale{1};
    float progress = 0;
};

/// Swings its rectangle from where it was assembled to `reach` and back.
class Bob final : public Component {
public:
    Vec2 reach{0, 14};
    float seconds = 0.9f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<UIRect> rect;
    Vec2 rest{0};
};

/// Turns clockwise in the plane of its canvas.
class Spin final : public Component {
public:
    float degreesPerSecond = 18;

private:
    void OnFrame() override { Owner()->Rotate(AxisZ, -degreesPerSecond * Time::UnscaledDelta()); }
};

}  // namespace content::ui

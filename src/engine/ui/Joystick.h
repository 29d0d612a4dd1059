#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/UIControl.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// An on-screen stick that appears under the finger, anywhere on its rectangle. It follows one finger and always gets
/// its release, also when it is covered or hidden meanwhile. The direction keys deflect it as a finger would.
class Joystick final : public UIControl {
public:
    /// A floating stick stays where it appeared; a dynamic one is dragged along by a finger that leaves its rim.
    enum class Kind { Floating, Dynamic };

    Kind kind = Kind::Dynamic;
    Ref<UIRect> background;
    /// A child of the background.
    Ref<UIRect> handle;
    /// On every press, after `IsPointerUp` has turned false.
    Event<> OnMouseDownEvent;

    /// The first one to wake.
    static Ref<Joystick> Instance();

    /// At most 1 long.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool IsPointerUp() const { return pointerUp; }

private:
    friend class TouchRouter;

    void OnCreate() override;
    void OnDisable() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;

    /// A zero direction lets go. A finger on the stick has the last word.
    void SteerByKeys(Vec2 keys, Vec2 restingPoint);
    void Appear(Vec2 point);
    void MoveCenter(Vec2 point);
    void Deflect(Vec2 value);
    /// In canvas units.
    float Radius() const;

    /// In screen pixels.
    Vec2 center{0};
    Vec2 direction{0};
    bool pointerUp = true;
};

}  // namespace engine

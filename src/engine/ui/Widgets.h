#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Tinted.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIControl.h"
#include "engine/ui/UIRect.h"

// What a canvas shows. Each needs a `UIRect` on its object, and every public field may change at any time.
namespace engine {

class Image final : public Tinted {
public:
    enum class FillMode { None, Horizontal, Vertical, Radial };

    /// Without one, a plain rectangle.
    Sprite sprite;
    /// From the left, from the bottom, or clockwise from the top.
    FillMode fillMode = FillMode::None;
    /// Emoji and pictures of models always keep their shape.
    bool preserveAspect = false;
    /// Canvas units for each pixel of a nine-sliced border.
    float borderScale = 1;
    /// Keeps touches from whatever is drawn beneath it.
    bool blocksTouches = false;
    /// With `blocksTouches`: a finger that comes down on it, or on what of it takes no touches, and the direction keys
    /// steer a joystick beneath instead. For what the player may walk away from.
    bool letsJoystickThrough = false;

    float Fill() const { return fill; }
    /// Held within 0..1.
    void SetFill(float value) { fill = Clamp01(value); }

private:
    float fill = 1;
};

/// UTF-8 text, Chinese and colour emoji included. It shrinks rather than overflow its rectangle.
class Text final : public Tinted {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 40;
    Align align = Align::Center;
    bool wraps = false;
    bool bold = true;
    /// Fades with the text.
    Color outlineColor = Black;
    float outlineWidth = 0;
};

/// Takes the touches on its rectangle, and is clicked when the finger lifts there.
class Button final : public UIControl {
public:
    Event<> onClick;
    /// When false it still blocks touches, and it and everything under it are drawn grey.
    bool interactable = true;
    /// How far it is drawn lower while pressed.
    float sink = 6;

    bool IsPressed() const { return interactable && IsHeld() && fingerInside; }

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnClick() override;

    bool fingerInside = false;
};

/// One editable line. A touch gives it the keyboard.
class InputField final : public UIControl {
public:
    /// Holds and shows the text.
    Ref<Text> label;
    Event<const std::string&> onEndEdit;

    /// The one that has the keyboard; may be empty.
    static Ref<InputField> Focused();

private:
    friend class TouchRouter;

    void OnPress(Vec2 point) override;
    void OnDisable() override;
    void TakeKeys();
    void EndEdit();
};

/// Passes on the raw touches on its rectangle.
class TouchArea final : public UIControl {
public:
    Event<> onDown;
    Event<> onDrag;
    Event<> onUp;

private:
    void OnPress(Vec2) override { onDown.Raise(); }
    void OnDrag(Vec2) override { onDrag.Raise(); }
    void OnRelease() override { onUp.Raise(); }
};

}  // namespace engine

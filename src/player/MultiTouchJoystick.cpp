/*
 * Turns raw touches into a direction by tracking one finger from its landing on the background
 * until it lifts. While `fingerId` is taken, other fingers are ignored; lifting the tracked one
 * resets the knob and the vector.
 */
#include "player/MultiTouchJoystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

namespace game {

void MultiTouchJoystick::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        const auto background = joystickBg->Get<UIRect>();
        const auto knob = joystick->Get<UIRect>();
        const Vec2 offset = touch.position - background->AnchoredPosition();

        if (touch.phase == TouchPhase::Began && fingerId == NoFinger &&
            background->ContainsScreenPoint(touch.position)) {
            fingerId = touch.fingerId;
            knob->SetAnchoredPosition(offset);
            joystick->SetEnabled(true);
        } else if (touch.phase == TouchPhase::Moved && touch.fingerId == fingerId) {
            const float radius = background->Size().x / 2;
            // Clamps the knob to the rim: with a radius of 100, an offset of (300, 0) is held at
            // (100, 0) and gives the input (1, 0).
            const Vec2 held = MoveTowards(Vec2(0), offset, radius);
            knob->SetAnchoredPosition(held);
            // A background without width would otherwise divide by zero.
            inputVector = radius > 0 ? held / radius : Vec2(0);
        } else if (touch.phase == TouchPhase::Ended && touch.fingerId == fingerId) {
            fingerId = NoFinger;
            inputVector = Vec2(0);
            knob->SetAnchoredPosition(Vec2(0));
            joystick->SetEnabled(false);
        }
    }
}

}  // namespace game

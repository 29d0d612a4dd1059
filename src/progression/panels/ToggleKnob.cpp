/*
 * Puts a switch's knob on its side, at once or with a slide; a missing knob is skipped.
 */
#include "progression/panels/ToggleKnob.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace game {

namespace {

float KnobX(bool on) { return on ? 50 : -50; }

}  // namespace

void ToggleKnob::Place(Ref<UIRect> knob, bool on) {
    if (knob) knob->SetAnchoredPosition({KnobX(on), 0});
}

// Only x is animated, over 0.2 seconds; `Place` also sets y to 0.
void ToggleKnob::Slide(Ref<UIRect> knob, bool on) {
    if (knob) Tween::AnchoredMoveX(knob, KnobX(on), 0.2f);
}

}  // namespace game

#pragma once

#include "core/Game.h"

/// The knob of a switch, which stands at the anchored x of 50 for on and -50 for off.
namespace game::ToggleKnob {

void Place(Ref<UIRect> knob, bool on);
void Slide(Ref<UIRect> knob, bool on);

}  // namespace game::ToggleKnob

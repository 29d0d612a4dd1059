#pragma once

#include <optional>

#include "content/Content.h"

namespace game {
class UIManager;
}

// The standing widgets, which `AddScreens` puts on a layer of the game's canvas and hands to the `UIManager`.
namespace content {

/// The wallet and the meters along the top, and the icons that fly into them.
void AddHudMeters(Ref<UIManager> hud, Ref<Object> layer);
/// The two columns of buttons, and the timers and hints beneath them.
void AddHudButtons(Ref<UIManager> hud, Ref<Object> layer);

/// The counter of finds, hidden until the first: it takes its turn in a row of notices, so that it never lies under
/// another.
void AddLostObjects(Ref<UIManager> hud, Ref<Object> row);

/// Fills the box with a bar in a white rim, and answers the image that fills.
Ref<Image> AddMeter(Ref<Object> box, Color color, std::optional<Color> trough = {});

}  // namespace content

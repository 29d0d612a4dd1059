#pragma once

#include "content/Content.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/UpgradeOffer.h"

namespace content {

struct UpgradeTrack {
    /// Its buttons are named after it: "SpeedButton" and "SpeedAdButton".
    std::string name;
    std::string title;
    Sprite icon;
};

struct UpgradeMenuParts {
    /// The place to stand on, with the `UIPopupOpener`.
    Ref<Object> pad;
    /// A world canvas.
    Ref<Object> ui;
    /// One for each track. The caller binds the buttons.
    std::vector<UpgradeOffer::Widgets> rows;
};

/// The small menu that pops up over a pad while the player stands on it. Both are children of `parent`.
UpgradeMenuParts AddUpgradeMenu(Ref<Object> parent, Vec3 padAt, const std::vector<UpgradeTrack>& tracks);

/// A dashed square on the floor. Its child "Icon" shows the icon.
Ref<Object> AddPadDecal(Ref<Object> parent, Vec3 at, Sprite icon, Color color, float width);

/// Such a square, with a trigger on its object that meets the player's back stack.
Ref<Object> AddPad(Ref<Object> parent, std::string name, Vec3 at, Sprite icon, Color color, float width = 1.6f);

}  // namespace content

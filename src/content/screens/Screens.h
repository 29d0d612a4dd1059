#pragma once

#include "content/scenes/Site.h"

namespace game {
class Loader;
}

namespace content {

/// The fade and the loading text, on a canvas of their own under the loader.
void AddLoaderScreen(Ref<Loader> loader);
/// The floating notice of "Prefabs/UI/NotifyText".
Ref<Object> MakeNotice();

// The steps of `AddScreens` that follow the HUD.

/// Upgrades, settings, the map, the character choice, quitting and the developer panels.
void AddMenuPanels(Site& site);
/// The shop, the store, offers, rewards, quests and the panels of the day's events.
void AddRewardPanels(Site& site);

}  // namespace content

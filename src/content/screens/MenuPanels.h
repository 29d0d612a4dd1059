#pragma once

#include "content/scenes/Site.h"

// The windows of `AddMenuPanels` that have files of their own. Each is dormant, and still to be hidden.
namespace content {

Ref<Object> MakeUpgradePanel(const Site& site);
Ref<Object> MakeMapPanel();
Ref<Object> MakeSettingsPanel();
Ref<Object> MakeDebugPanel();

}  // namespace content

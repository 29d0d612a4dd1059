/*
 * Uses the channel's exit dialog where the interface supports one, and otherwise activates the
 * first "ExitPanel" found under each canvas, hidden canvases included.
 */
#include "platform/sdk/PayManager.h"

#include "engine/ui/UIRect.h"
#include "platform/sdk/PayAndroid.h"
#include "platform/sdk/Sys.h"

namespace game::Orvo {

void PayManager::init() { CreateInterface<PayAndroid>(); }

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) return OpenExitGame();
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>(Hidden::Include)) {
        if (const Ref<Object> panel = Sys::FindChild(canvas->Owner(), "ExitPanel")) panel->SetActive(true);
    }
}

}  // namespace game::Orvo

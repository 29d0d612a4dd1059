/*
 * Hides its content until a saved flag is set; when that flag is found on creation, the same
 * unlock runs again.
 */
#include "restaurant/building/Zone.h"

#include "core/IfPresent.h"

namespace game {

SavedValue<bool> Zone::Flag() const { return {"Zone_" + zone->name + "_Unlocked"}; }

bool Zone::IsUnlocked() const { return Flag().Get(); }

void Zone::OnCreate() {
    if (IsUnlocked()) return UnlockBuilding();
    zone->SetActive(false);
    SetShown(builder, true);
}

void Zone::UnlockBuilding() {
    zone->SetActive(true);
    Flag().Set(true);
    Destroy(builder);
}

std::function<void()> Zone::UnlockInSave() const {
    // The action holds its own copy of the flag and does not touch this object.
    return [flag = Flag()] { flag.Set(true); };
}

}  // namespace game

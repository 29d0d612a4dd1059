#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

class DirtyZone;

/// Offers to clean a whole dirty zone for an advertisement. It starts hidden; the scene binds both methods.
class CleanZoneInstantlyPanel final : public GamePanel {
public:
    /// Set by the HUD before it queues the panel.
    Ref<DirtyZone> dirtyZone;

    CleanZoneInstantlyPanel();

    void CleanInstantly();
    void CloseSelf();

private:
    void OnAdReward();
};

}  // namespace game

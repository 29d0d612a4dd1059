#pragma once

#include "core/Game.h"

namespace game {

class Block;
class CleanerUpgrade;
class UpgradeManager;

/// Shows an assistant's level-up spot whenever there is a level to gain. It stands beside the assistant's `Block` and
/// `UpgradeManager`.
class CleanerUpgradeManager final : public Component {
public:
    Ref<CleanerUpgrade> cleanerUpgrade;
    /// Leaves the first showing of the spot to the scene.
    bool activeManuallyAtFirst = false;

    void ActiveUpgradeModule();

private:
    void OnStart() override;
    void OnAssistantHired();
    void ShowSpotLater();

    Ref<UpgradeManager> upgradeManager;
    Ref<Block> block;
};

}  // namespace game

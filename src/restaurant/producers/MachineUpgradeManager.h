#pragma once

#include "core/Game.h"

namespace game {

class MachineUpgradeBuilder;

/// Offers a producer's upgrade module whenever a level can be bought. It is on the machine's block, with the producer.
class MachineUpgradeManager final : public Component {
public:
    Ref<MachineUpgradeBuilder> machineUpgradeBuilder;
    /// At level 1 the module is left hidden for somebody else to show, after a restart too.
    bool activeManuallyAtFirst = false;

    /// Shows the module with the next price if the machine is built and below its maximum, and hides it otherwise.
    void ActiveUpgradeModule();

private:
    void OnStart() override;

    void OnBuildingUnlocked();
    void OnUpgradeModuleBuildingUnlocked();
};

}  // namespace game

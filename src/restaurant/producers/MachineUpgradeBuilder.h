#pragma once

#include "core/Game.h"

namespace game {

/// An upgrade module: a block that raises the producer above it when it is paid, and can then be paid again.
///
/// It is on the module's block, whose object starts hidden under the machine's block, outside the building. That block
/// is `visibleFromScrach`, has no building and no `parent`, and gives no stars; its `Builder` takes no multiplier.
class MachineUpgradeBuilder final : public Component {
public:
    Ref<Text> levelText;

    /// Asks the price of the next level, or what is left of it.
    void Init();

private:
    void OnCreate() override;

    void OnPaid();
};

}  // namespace game

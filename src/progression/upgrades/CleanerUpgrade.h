#pragma once

#include "core/Game.h"

namespace game {

class Block;
class UpgradeManager;

/// A free build spot beside an assistant, which raises it by a whole level and can then be used again.
/// Its object starts shown, so that it hears of its block's completion before `CleanerUpgradeManager` does.
class CleanerUpgrade final : public Component {
public:
    Ref<Text> levelText;
    /// The assistant's.
    Ref<UpgradeManager> upgradeManager;
    /// The spot's own.
    Ref<Block> block;

    int Cost() const { return cost; }
    void Init();

private:
    void OnCreate() override;
    void OnCompleted();

    int cost = 0;
};

}  // namespace game

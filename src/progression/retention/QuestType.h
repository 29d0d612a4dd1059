#pragma once

namespace game {

/// Saved by number.
enum class QuestType {
    RelaxPosition,
    UpgradePlayer,
    UpgradeAssistant,
    NewZone,
    UnlockVIPZone,
    UpgradeVIPZone,
    HireAssistant,
    CollectTrash,
    BuyPet,
    BuyNewSkin,
};

}  // namespace game

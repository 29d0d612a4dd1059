#pragma once

#include "core/Game.h"

namespace game {

class UIQuestRow;

/// Lists the day's quests and pays for the finished ones. It starts hidden. It binds the rows' claim buttons itself;
/// the scene binds `closeButton` to `OnCloseButtonClicked`.
class DailyQuestPanel final : public Component {
public:
    /// With a `UIQuestRow` on its root.
    Template rowPrefab;
    Ref<Button> closeButton;
    /// Holds nothing but the rows, and lays them out.
    Ref<Object> rowsParent;
    Ref<Text> newOfferTimer;

    void InstantiateRows();
    void UpdateUI();
    void OnCloseButtonClicked();

private:
    void OnEnable() override;
    Ref<UIQuestRow> MakeRow(size_t slot);
    void Claim(size_t slot);

    /// By slot; empty where the slot is.
    std::vector<Ref<UIQuestRow>> questRows;
};

}  // namespace game

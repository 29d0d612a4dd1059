#pragma once

#include "core/Game.h"

namespace game {

class DailyRewardItem;

/// The reward calendar. It starts hidden. The scene binds `claimButton` to `ClaimReward`, `nextDayButton` to
/// `NextDayForDebug`, and a close control to `ClosePanel`.
class DailyRewardPopup final : public Component {
public:
    bool isDebug = false;
    Ref<Button> nextDayButton;
    /// Exactly one of the two is shown.
    Ref<Button> claimButton, receivedButton;
    std::vector<Ref<DailyRewardItem>> rewardItems;

    void UpdateUI();
    void ClaimReward();
    void NextDayForDebug();
    void ClosePanel() { SetActive(false); }
    void InitAfterShow() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowButtons();
};

}  // namespace game

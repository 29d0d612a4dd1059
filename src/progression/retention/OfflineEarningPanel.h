#pragma once

#include "core/RestaurantName.h"
#include "progression/panels/GamePanel.h"

namespace game {

/// Pays the current restaurant's offline earnings. It starts hidden. The scene binds `claimButton` to `OnGetClicked`
/// and the advertisement button to `OnMoreGetClicked`.
class OfflineEarningPanel final : public GamePanel {
public:
    Ref<Text> rewardValue;
    Ref<Button> claimButton;
    /// The badge of the tripling unlock.
    Ref<Image> x3Box;
    /// On the advertisement button, not under `x3Box`.
    Ref<Text> x3Txt;

    OfflineEarningPanel();

    void OnGetClicked();
    void OnMoreGetClicked();

private:
    void OnShown() override;
    void EnableClaimButton();
};

}  // namespace game

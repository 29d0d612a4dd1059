#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

/// The choice at a dusty floor: the robot for an advertisement, or else washing by hand when the floor is dirty and
/// declining when it is not. It starts hidden and releases the player when it closes. The scene binds the three
/// methods; `btnManual` and `btnNoThanks` are never shown together.
class CleanBotPanel final : public GamePanel {
public:
    Ref<Object> btnManual;
    Ref<Object> btnNoThanks;
    Ref<Text> activeTimeText;

    CleanBotPanel();

    void OnAutomatic();
    void OnManual();
    void OnNoThanks();

private:
    static void OnRewardAd(Ref<CleanBotPanel> panel);
    static void CheckForTut();

    void OnShown() override;
    void OnHidden() override;
    void ActiveBtnManual();
    void ActiveNoThanks();
};

}  // namespace game

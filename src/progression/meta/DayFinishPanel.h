#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

/// Begins the night, and offers to spend it cleaning. It starts hidden. The scene binds the watch button to
/// `OnCleanButtonClicked` and `skipButton` to `OnNoThanksButtonClicked`, and gives it no other way out: only these two
/// lead to a new day.
class DayFinishPanel final : public GamePanel {
public:
    Ref<Button> skipButton;

    DayFinishPanel();

    void OnCleanButtonClicked();
    void OnNoThanksButtonClicked();
    void ZoomOut();

private:
    void OnShown() override;
    void EnableSkipButton();
    void BeginCleaningNight();
};

}  // namespace game

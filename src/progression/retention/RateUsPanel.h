#pragma once

#include "progression/panels/SlidingPanel.h"

namespace game {

/// Asks for one to five stars. It starts hidden. The scene binds a button for each star, counted from 1, and the send
/// and close buttons.
class RateUsPanel final : public SlidingPanel {
public:
    /// The filled stars, which are shown and hidden: each lies over its button.
    std::vector<Ref<Image>> starsImage;

    RateUsPanel() : SlidingPanel({.role = Role::Plain}) {}

    void OnStarClicked(int starNum);
    void OnSendClicked();
    void OnCloseClicked() { SlideOut(); }

private:
    void OnShown() override;

    int currentStar = 0;
};

}  // namespace game

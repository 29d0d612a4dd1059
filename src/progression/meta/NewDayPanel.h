#pragma once

#include "progression/panels/SlidingPanel.h"

namespace game {

/// Ends a cleaning night. It starts hidden; the scene binds its one button to `OnGoButtonClicked`.
class NewDayPanel final : public SlidingPanel {
public:
    NewDayPanel() : SlidingPanel(Traits{}) {}

    void OnGoButtonClicked();
    void ZoomIn();

private:
    void OnSlidOut() override;
};

}  // namespace game

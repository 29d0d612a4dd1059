#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

/// A panel whose body drops in from above and leaves the same way.
class SlidingPanel : public GamePanel {
public:
    /// Where the scene puts `popup`, as a local height. It rests at 0.
    static constexpr float AwayHeight = 1500;

    Ref<Object> popup;

protected:
    using GamePanel::GamePanel;

    void OnShown() override;
    /// Hides the panel at the end of the slide. Answers false when it is on its way already.
    bool SlideOut();

private:
    virtual void OnSlidOut() {}

    bool leaving = false;
};

}  // namespace game

/*
 * Moves `popup` between its resting height and its height out of view, half a second each way.
 * `leaving` is shared by both directions and lets one showing slide out only once.
 */
#include "progression/panels/SlidingPanel.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void SlidingPanel::OnShown() {
    // An override of `OnShown` must call this one, or the flag stays set from the last showing and
    // `SlideOut` refuses.
    leaving = false;
    Tween::LocalMoveY(popup, 0, SlideSeconds).Ease(Ease::OutBack);
}

bool SlidingPanel::SlideOut() {
    if (std::exchange(leaving, true)) return false;
    Tween::LocalMoveY(popup, AwayHeight, SlideSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        // Hiding comes first, so `OnSlidOut` runs once the panel is already inactive.
        Hide();
        OnSlidOut();
    });
    return true;
}

}  // namespace game

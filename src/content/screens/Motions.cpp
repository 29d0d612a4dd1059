/*
 * Moves things for show, working each pose out from the one saved in OnCreate and not from the
 * last frame, so rounding errors don't pile up.
 */
#include "content/screens/Motions.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace content::ui {

void PopIn::OnEnable() {
    progress = 0;
    Show();
}

void PopIn::OnFrame() {
    constexpr float Seconds = 0.22f;
    if (progress == 1) return;
    // The clamp makes progress land on exactly 1, which the test above relies on to stop.
    progress = Clamp01(progress + Time::UnscaledDelta() / Seconds);
    Show();
}

void PopIn::Show() {
    constexpr float Smallest = 0.75f;
    Owner()->SetLocalScale(fullScale * std::lerp(Smallest, 1.f, progress == 1 ? 1 : Eased(Ease::OutBack, progress)));
}

void Bob::OnCreate() {
    rect = Get<UIRect>();
    rest = rect->AnchoredPosition();
}

void Bob::OnFrame() {
    // The phase runs from 0 to 1 in each swing: the offset is none at 0, the full reach at 0.5 and
    // none again at 1.
    const auto phase = static_cast<float>(std::fmod(Time::UnscaledNow() / seconds, 1));
    rect->SetAnchoredPosition(rest + reach * (0.5f - 0.5f * std::cos(2 * Pi * phase)));
}

}  // namespace content::ui

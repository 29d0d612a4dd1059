/*
 * Keeps the resting colours of the star and its bar, and plays a pulse that returns to them at
 * each touch.
 */
#include "progression/panels/StarProgress.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"

namespace game {

void StarProgress::OnCreate() {
    image = Get<Image>();
    // The colours are read once, before any pulse. Read at a touch, they could be the half-tinted
    // ones of a pulse still running, and the icon would settle on those.
    originalColor = image->color;
    progressOriginalColor = progressImage->color;
}

void StarProgress::OnTrigger2DEnter(Ref<Object> /*other*/) {
    constexpr float HalfPulse = 0.2f;
    constexpr Color Yellow = Rgb(0xFFEB04);
    const Tween pulse = Tween::Sequence(this);
    // `Append` waits for the step before it, and the two `Join`s run beside the scaling. Two steps
    // of 0.2 seconds make a pulse of 0.4.
    const auto append = [&](float scale, Color star, Color bar) {
        pulse.Append(Tween::Scale(Owner(), scale, HalfPulse))
            .Join(Tween::Tint(image, star, HalfPulse))
            .Join(Tween::Tint(progressImage, bar, HalfPulse));
    };
    append(1.2f, White, Yellow);
    append(1, originalColor, progressOriginalColor);
}

}  // namespace game

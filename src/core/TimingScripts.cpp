/*
 * Small scripts that act on their own object, its children or its animator, either by a running
 * clock or by a single random draw at the start.
 */
#include "core/TimingScripts.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

namespace game {

void ActiveTimer::OnEnable() {
    timer = 0;
    ShowTimeLeft(1);
}

// The bar is filled again on hiding as well as on showing.
void ActiveTimer::OnDisable() { ShowTimeLeft(1); }

void ActiveTimer::OnFrame() {
    const auto limit = static_cast<float>(activeTime);
    timer += Time::Delta();
    if (timer > limit) {
        SetActive(false);
    } else if (limit > 0) {
        // The limit is tested first, so a limit of 0 never becomes a divisor.
        ShowTimeLeft(1 - timer / limit);
    }
}

void ActiveTimer::ShowTimeLeft(float fraction) const {
    if (progress) progress->SetFill(fraction);
}

void RandomChildActive::OnStart() {
    const std::vector<Ref<Object>> children = Owner()->Children();
    // Nothing is hidden beforehand, so children that are already active stay so.
    if (Random::Range(0, 100) < childActivePercent && !children.empty()) Random::Pick(children)->SetActive(true);
}

void AnimDelay::OnStart() {
    Get<Animator>()->SetEnabled(false);
    CallAfter(Random::Range(0.0f, 2.0f), &AnimDelay::EnableAnim);
}

void AnimDelay::EnableAnim() { Get<Animator>()->SetEnabled(true); }

}  // namespace game

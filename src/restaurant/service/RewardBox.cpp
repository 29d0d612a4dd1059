/*
 * Opens once, either at once or after a spin and rise that runs as a chain of callbacks. Both
 * routes destroy the model with a burst and show the panel for the reward type.
 */
#include "restaurant/service/RewardBox.h"

#include <array>
#include <utility>

#include "core/IfPresent.h"
#include "core/RotatorX.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float SpinSpeed = 1000;
constexpr float RiseSeconds = 0.5f;
constexpr float RiseHeight = 5;
constexpr float RisenScale = 2;
constexpr float PanelDelay = 0.4f;
}  // namespace

void RewardBox::OnTriggerEnter(Ref<Collider> /*other*/) {
    // Later contacts must not restart the tweens or use the destroyed box.
    if (std::exchange(isTaken, true)) return;
    if (!rotateFX) {
        Burst();
        return ShowPanel();
    }
    if (const auto rotator = GetInChildren<RotatorX>()) rotator->speed = SpinSpeed;
    Tween::Scale(box, RisenScale, RiseSeconds);
    Tween::MoveY(box, RiseHeight, RiseSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
        Burst();
        // The panel appears about 0.9 seconds after contact: 0.5 of rising plus this delay.
        CallAfter(PanelDelay, &RewardBox::ShowPanel);
    });
}

void RewardBox::Burst() {
    if (vfx) vfx->Play();
    Destroy(box);
}

void RewardBox::ShowPanel() {
    // The order must match RewardType, whose value is the index.
    const std::array panels{skinPanel, petPanel, carPanel};
    SetShown(panels.at(static_cast<size_t>(rewardType)), true);
}

}  // namespace game

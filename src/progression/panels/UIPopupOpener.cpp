/*
 * Scales a popup up from nothing when the player enters and back down when the player leaves or
 * the opener is disabled. Both directions share the `scaling` handle, and each kills the other's
 * tween before starting its own.
 */
#include "progression/panels/UIPopupOpener.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

constexpr float PopSeconds = 0.2f;

}  // namespace

void UIPopupOpener::OnStart() {
    // A popup that the scene has already scaled to 0 keeps the default of 1; taking over the 0
    // would make it pop up invisible.
    if (ui->LocalScale() != Vec3(0)) originalScale = ui->LocalScale();
    ui->SetLocalScale(0);
    ui->SetActive(false);
}

void UIPopupOpener::OnTriggerEnter(Ref<Collider> other) {
    if (!ui || !other->HasTag(Tags::Player)) return;
    // Without this, a shrink still under way would reach its completion and deactivate the popup
    // just opened again.
    scaling.Kill();
    ui->SetActive(true);
    scaling = Tween::Scale(ui, originalScale, PopSeconds).Ease(Ease::OutBack);
}

void UIPopupOpener::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) Shrink();
}

void UIPopupOpener::Shrink() {
    if (!ui) return;
    scaling.Kill();
    // The completion is tied to `ui` and holds its own `Ref` to it, not to this component.
    // `OnDisable` also starts this tween, and the popup must still be hidden when the opener is
    // gone.
    scaling =
        Tween::Scale(ui, 0, PopSeconds).Ease(Ease::InBack).OnComplete(ui, [shrunk = ui] { shrunk->SetActive(false); });
}

}  // namespace game

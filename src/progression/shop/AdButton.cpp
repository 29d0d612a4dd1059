/*
 * Switches the button between its own look and the skip look, depending on whether `SkipItAmount`
 * is at least 1, and looks again every tenth frame.
 */
#include "progression/shop/AdButton.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"

namespace game {

void AdButton::OnCreate() {
    btnImage = Get<Image>();
    adBtn = Get<Button>();
    // The scene's sprites must be kept before `OnFrame` first replaces them, or they could not be
    // put back once the amount falls to 0.
    if (btnImage) enableBGSprite = btnImage->sprite;
    if (icon) originalIconSprite = icon->sprite;
}

void AdButton::OnFrame() {
    constexpr int RefreshFrames = 10;
    if (Time::FrameCount() % RefreshFrames != 0) return;

    const bool hasSkipIt = GameManager::Instance()->SkipItAmount() >= 1;
    if (icon) icon->sprite = hasSkipIt ? skipitIconSprite : originalIconSprite;
    if (btnImage) btnImage->sprite = hasSkipIt ? skipitButtonSprite : enableBGSprite;
    if (adBtn) adBtn->interactable = true;
    if (replaceName && !hasSkipIt) SetLabel(title, "免费");
}

}  // namespace game

#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace game {

/// Dresses a rewarded button, whose `Button` and `Image` are on the same object: as a skip-it while the wallet holds
/// one. It keeps the button enabled.
class AdButton final : public Component {
public:
    Ref<Text> title;
    Ref<Image> icon;
    Sprite skipitIconSprite, skipitButtonSprite;
    /// Keeps writing "免费" into the title.
    bool replaceName = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> btnImage;
    Ref<Button> adBtn;
    Sprite enableBGSprite, originalIconSprite;
};

}  // namespace game

#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

struct ShopItem;

/// Presents one skin. It starts hidden, and shows one of its two buttons. The scene binds the two buttons to their
/// methods, and makes the close control hide the panel.
class SkinOfferPanel final : public GamePanel {
public:
    Ref<Image> skinIcon;
    Ref<Object> speedBox, incomeBox, stackBox;
    Ref<Text> txtSpeed, txtIncome, txtStack;
    Ref<Button> btnFree, btnFreeTutorial;
    /// On the close control's object.
    Ref<Image> closePanel;

    SkinOfferPanel();

    /// Before it is shown. An `Event` skin is owned from this moment. Without an item only the buttons are set.
    void Init(const ShopItem* item, bool isTutorial);
    void OnBtnFreeClicked();
    void OnBtnFreeTutorialClicked();

private:
    void OnShown() override;
    void ActiveClosePanel();
};

}  // namespace game

#pragma once

#include "engine/base/Color.h"
#include "progression/panels/GamePanel.h"
#include "progression/shop/ShopItem.h"

namespace game {

class IShopItem;

/// The window of skins and pets. A copy is made for each visit, and its template starts shown.
///
/// It fills the two pages with cells itself. The template binds the tab buttons, `btnSelect`, `btnBuyWithCoin`,
/// `btnGetWithAd` and a close control (`DestroyPopup`); the other buttons do nothing. `btnGetWithAd` or `btnDisableAd`
/// can be shown beside `btnBuyWithCoin` or `btnDisabledBuy`, and any other is shown alone.
class ShopPopup final : public GamePanel {
public:
    Ref<Object> skinTab, petTab;
    /// They lay out the cells.
    Ref<Object> skinTabContent, petTabContent;
    /// Each carries the `Image` that is tinted.
    Ref<Button> btnSkinTab, btnPetTab;
    Ref<Text> btnSkinTabText, btnPetTabText;
    Color activeBtnTabColor, deactiveBtnTabColor;
    /// With a `ShopItemPrefab` on the root.
    Template shopItemSkinPrefab, shopItemPetPrefab;
    /// Holds the previewed model, 0.4 above itself, and nothing else. Without it no details are shown either.
    Ref<Object> Item3DParent;
    Ref<Text> txtMoneyAmount;
    Ref<Object> descriptionBox, speedBox, incomBox, stackBox, selectedStatus;
    Ref<Text> txtDescription, txtSpeed, txtIncome, txtStack;
    Ref<Text> txtCoinPrice, txtCoinPriceDisabled, txtGemPrice, txtRealMoneyPrice, txtAdCount;
    Ref<Button> btnBuyWithCoin, btnBuyWithGem, btnGetWithAd, btnBuyWithRealMoney, btnSelect;
    Ref<Button> btnDisabledSelect, btnDisabledBuy, btnDisableAd;

    ShopPopup();

    void OnSkinTabButtonClicked() { OpenTab(ShopItemType::Skin); }
    void OnPetTabButtonClicked() { OpenTab(ShopItemType::Pet); }
    void OnBtnSelectClicked();
    void OnBtnBuyWithCoin();
    void OnBtnAd();
    void DestroyPopup();

private:
    void OnShown() override;
    void OnStart() override;
    void OnFrame() override;
    void OnHidden() override;

    void OpenTab(ShopItemType type);
    void OnSelectionChanged();
    void ShowPreview(const ShopItem& item);
    void ShowDetails(const ShopItem& item);
    void ShowButtons(const ShopItem& item);

    std::vector<Ref<IShopItem>> itemPrefabs;
    /// The pet that the player came in with.
    VersionName currentPet = VersionName::None;
};

}  // namespace game

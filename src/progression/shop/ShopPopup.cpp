/*
 * Lets the player browse, choose and obtain skins and pets. Nearly everything goes through
 * `ShopItemSelectionChanged`: tabs, cells and buttons change the manager's `selectedItem` or the
 * saved state and then raise it, and the window answers by rebuilding the preview, the details and
 * the buttons. What was chosen reaches the player when the window is hidden, through
 * `OnShopClosed`.
 */
#include "progression/shop/ShopPopup.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/MyExtensions.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "player/PetFollow.h"
#include "progression/panels/Rewards.h"
#include "progression/shop/BonusLabels.h"
#include "progression/shop/ShopItemPrefab.h"
#include "progression/shop/ShopManager.h"

namespace game {

namespace {

constexpr int CoinLabelFrames = 5;
constexpr float TabFadeSeconds = 0.2f;
constexpr float PreviewHeight = 0.4f;

const ShopItem* ChosenItem() { return ShopManager::Instance()->selectedItem; }

bool CanAfford(const ShopItem& item) { return GameManager::Instance()->CoinAmount() >= static_cast<float>(item.price); }

// Marks the item as owned and puts it on, but raises no event: the caller must raise
// `ShopItemSelectionChanged` for the window and cells to redraw.
void Obtain(const ShopItem& item) {
    item.SetIsActive(true);
    item.SetSelected();
    // Counted after the item is marked, so the total includes it, along with pets and items owned
    // by default.
    const auto owned = std::ranges::count_if(ShopManager::Instance()->shopItems, &ShopItem::IsActive);
    OrvoAnalysis::OnTjCustom("self_unlock", "skin", std::to_string(owned));
}

}  // namespace

ShopPopup::ShopPopup() : GamePanel({.role = Role::FullScreen}) {}

void ShopPopup::OnShown() {
    const auto shop = ShopManager::Instance();
    // Taken before the player can choose, since `OnHidden` compares the later choice with it.
    currentPet = shop->SelectedPetVersion();
    shop->ShopItemSelectionChanged.Add(this, &ShopPopup::OnSelectionChanged);
    Rewards::ShowInterstitial("activity_fail");
}

void ShopPopup::OnStart() {
    for (const ShopItem& item : ShopManager::Instance()->shopItems) {
        const Ref<Object> object = item.type == ShopItemType::Skin ? Instantiate(shopItemSkinPrefab, skinTabContent)
                                                                   : Instantiate(shopItemPetPrefab, petTabContent);
        object->name = item.Name();
        const auto cell = object->Get<ShopItemPrefab>();
        cell->Init(&item);
        itemPrefabs.push_back(cell);
    }
    // Done last, because it raises the event that redraws the finished cells and fills in the
    // details.
    OnSkinTabButtonClicked();
}

void ShopPopup::OnFrame() {
    // The balance is polled on every fifth frame, so the label may trail a purchase by a few
    // frames.
    if (Time::FrameCount() % CoinLabelFrames != 0) return;
    SetLabel(txtMoneyAmount, UIManager::NumberToDisplayText(GameManager::Instance()->CoinAmount()));
}

void ShopPopup::OnHidden() {
    const auto shop = ShopManager::Instance();
    // The manager may already be gone, and then there is nothing to unsubscribe from or to dress.
    if (!shop) return;
    shop->ShopItemSelectionChanged.Remove(this, &ShopPopup::OnSelectionChanged);
    shop->OnShopClosed(currentPet);
}

void ShopPopup::DestroyPopup() {
    Hide();
    for (const Ref<IShopItem>& cell : itemPrefabs) cell->UnAsignShopItemSelectionChangedEvent();
    if (const auto hud = UIManager::Instance()) hud->UpdateShopHint();
    Destroy(Owner());
}

void ShopPopup::OpenTab(ShopItemType type) {
    const auto draw = [this](Ref<Object> page, Ref<Button> button, Ref<Text> label, bool open) {
        SetShown(page, open);
        if (const auto face = button ? button->Get<Image>() : nullptr) {
            face->color = open ? activeBtnTabColor : deactiveBtnTabColor;
        }
        if (label) Tween::Fade(label, open ? 1 : 0.5f, TabFadeSeconds);
    };
    draw(skinTab, btnSkinTab, btnSkinTabText, type == ShopItemType::Skin);
    draw(petTab, btnPetTab, btnPetTabText, type == ShopItemType::Pet);

    const auto shop = ShopManager::Instance();
    // Goes back to the item in use, so a cell that was clicked but not chosen is forgotten when a
    // tab opens.
    shop->selectedItem = type == ShopItemType::Skin ? shop->SelectedSkinItem() : shop->SelectedPetItem();
    shop->ShopItemSelectionChanged.Raise();
}

void ShopPopup::OnSelectionChanged() {
    const ShopItem* item = ChosenItem();
    if (!Item3DParent || !item) return;
    ShowPreview(*item);
    ShowDetails(*item);
}

void ShopPopup::ShowPreview(const ShopItem& item) {
    MyExtensions::Clear(Item3DParent);
    const bool isPet = item.type == ShopItemType::Pet;
    // The old model is already cleared, so the choice of no pet leaves the stand empty.
    if (!item.prefab || (isPet && item.version == VersionName::None)) return;

    // Still dormant, so that a pet never sets off after the player.
    const Ref<Object> model = item.prefab();
    if (isPet) model->SetLocalScale(1);
    if (const auto follow = model->Get<PetFollow>()) follow->SetEnabled(false);
    if (const auto agent = model->Get<NavAgent>()) agent->SetEnabled(false);
    Item3DParent->Attach(model)->SetLocalPosition({0, PreviewHeight, 0});
    if (const auto animator = model->GetInChildren<Animator>(); animator && !isPet) animator->SetBool("Happy", true);
}

void ShopPopup::ShowDetails(const ShopItem& item) {
    // The text tells about a locked item, so the box goes once the item is unlocked, even if it
    // isn't owned yet.
    SetShown(descriptionBox, !item.description.empty() && !item.IsUnlocked());
    SetLabel(txtDescription, item.description);
    BonusLabels{speedBox, incomBox, stackBox, txtSpeed, txtIncome, txtStack}.Describe(item);
    for (const auto& label : {txtCoinPrice, txtCoinPriceDisabled})
        SetLabel(label, UIManager::NumberToDisplayText(item.price));
    for (const auto& label : {txtGemPrice, txtRealMoneyPrice}) SetLabel(label, std::to_string(item.price));
    SetLabel(txtAdCount, fmt::format("{}/{}", item.WatchedAd(), item.requiredAd));
    ShowButtons(item);
}

void ShopPopup::ShowButtons(const ShopItem& item) {
    const bool owned = item.IsActive();
    const auto awaits = [&](ActiveMethod method) { return !owned && item.activeMethod == method; };
    // An unlocked item costing 500 with 300 coins in hand is `forSale` but not `buyable`: the
    // disabled buy button and the advertisement button show. With 500 coins the real buy button
    // replaces the disabled one. A locked coin item gets both disabled buttons.
    const bool forSale = awaits(ActiveMethod::Coin) && item.IsUnlocked();
    const bool buyable = forSale && CanAfford(item);
    const bool forAds = forSale || awaits(ActiveMethod::Ad);

    SetShown(selectedStatus, owned && item.IsSelected());
    SetShown(btnSelect, owned && !item.IsSelected());
    SetShown(btnDisabledSelect, awaits(ActiveMethod::Event));
    SetShown(btnBuyWithRealMoney, awaits(ActiveMethod::RealMoney));
    SetShown(btnBuyWithGem, awaits(ActiveMethod::Gem));
    SetShown(btnBuyWithCoin, buyable);
    SetShown(btnDisabledBuy, awaits(ActiveMethod::Coin) && !buyable);
    SetShown(btnGetWithAd, forAds);
    SetShown(btnDisableAd, awaits(ActiveMethod::Coin) && !forSale);
    // Reported at each redraw that offers the advertisement, so one visit can report it many
    // times.
    if (forAds) EventManager::RewardedAdSuggested("Skin");
}

void ShopPopup::OnBtnSelectClicked() {
    if (const ShopItem* item = ChosenItem()) item->SetSelected();
    ShopManager::Instance()->ShopItemSelectionChanged.Raise();
}

void ShopPopup::OnBtnBuyWithCoin() {
    const ShopItem* item = ChosenItem();
    // Checked again on the click, because the buttons are drawn at selection events and the
    // balance may have changed since.
    if (!item || item->IsActive() || !CanAfford(*item)) return;

    GameManager::Instance()->DecreaseCoinAmount(item->price);
    Obtain(*item);
    ShopManager::Instance()->ShopItemSelectionChanged.Raise();
}

void ShopPopup::OnBtnAd() {
    if (!ChosenItem()) return;
    // The item is copied, so the reward goes to the one that was clicked even if another is
    // selected or the window is gone by then. The copy works on the same saved state, since the
    // keys come from its kind and version.
    Rewards::WatchAd("skin_mfzs", [window = Ref(this), item = *ChosenItem()] {
        const bool isOpen = window && window->ActiveAndEnabled();
        item.AdWatched(1);
        // With `requiredAd` at 3, the first two advertisements end here and refresh the count, and
        // the third goes on. An item that became owned meanwhile also ends here and isn't selected
        // again.
        if (item.WatchedAd() < item.requiredAd || item.IsActive()) {
            if (isOpen && ChosenItem()) window->ShowDetails(*ChosenItem());
            return;
        }

        const auto shop = ShopManager::Instance();
        // Read before `Obtain`, which may select a new pet and so hide the difference from
        // `OnShopClosed`.
        const VersionName petBefore = shop->SelectedPetVersion();
        Obtain(item);
        shop->ShopItemSelectionChanged.Raise();
        // An open window does this itself when it is hidden; without one the new skin or pet must
        // be applied now.
        if (!isOpen) shop->OnShopClosed(petBefore);
    });
}

}  // namespace game

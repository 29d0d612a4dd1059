/*
 * Draws one cell of the grid and keeps it in step with the item's saved state. `Init` binds the
 * item and subscribes `Refresh` to the manager's selection event; a click raises that same event,
 * so the subscribed cells redraw together.
 */
#include "progression/shop/ShopItemPrefab.h"

#include <array>

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/shop/ShopManager.h"

namespace game {

void ShopItemPrefab::Init(const ShopItem* item) {
    shopItem = item;
    itemBG = Get<Image>();
    Refresh();
    if (!item) return;

    SetLabel(price, std::to_string(item->price));
    if (itemImage) itemImage->sprite = item->image;
    if (unlockIcon) unlockIcon->sprite = item->icon;
    ShopManager::Instance()->ShopItemSelectionChanged.Add(this, &ShopItemPrefab::Refresh);
}

void ShopItemPrefab::UnAsignShopItemSelectionChangedEvent() {
    if (const auto shop = ShopManager::Instance())
        shop->ShopItemSelectionChanged.Remove(this, &ShopItemPrefab::Refresh);
}

ShopItemPrefab::UIType ShopItemPrefab::State() const {
    // Tested first, so the selected item is drawn as selected whatever its other flags say.
    if (shopItem->IsSelected()) return UIType::Selected;
    if (!shopItem->IsUnlocked()) return UIType::Locked;
    return shopItem->IsActive() ? UIType::Active : UIType::Unlocked;
}

void ShopItemPrefab::Refresh() {
    if (!shopItem || !itemBG)
        return Log::Error("Null Reference: the cell {} lacks its item or background", Owner()->name);

    const UIType state = State();
    // The backgrounds stand in the order of `UIType`: `Active` is 2 and picks the third, `active`.
    // Change both together.
    itemBG->sprite = std::array{locked, unlocked, active, selected}[static_cast<size_t>(state)];
    SetShown(itemImage, true);
    SetShown(checkImage, state == UIType::Selected);
    SetShown(lockImage, state == UIType::Locked);
    SetShown(unlockIcon, state == UIType::Locked);
    SetShown(priceBox, false);
    SetShown(adBox, false);
}

void ShopItemPrefab::OnItemClicked() {
    const auto shop = ShopManager::Instance();
    // Picks the item for the details and does not wear it, so the clicked cell need not turn
    // `Selected`.
    shop->selectedItem = shopItem;
    shop->ShopItemSelectionChanged.Raise();
}

}  // namespace game

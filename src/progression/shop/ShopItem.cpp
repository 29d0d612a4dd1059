/*
 * Reads and writes an item's unlocked, owned and advertisement state through saved values, keyed
 * by its kind and version. Which item is selected is kept by `ShopManager`, so it must exist
 * before the selection is asked for or changed.
 */
#include "progression/shop/ShopItem.h"

#include "core/SavedValue.h"
#include "progression/shop/ShopManager.h"

namespace game {

namespace {

// Version 3 of a skin uses "SkinVersion3IsUnlocked". Players' progress hangs on these suffixes:
// with another one the earlier value is no longer found.
SavedValue<bool> Unlocked(const ShopItem& item) { return item.Name() + "IsUnlocked"; }
SavedValue<bool> Owned(const ShopItem& item) { return item.Name() + "IsActive"; }
SavedValue<int> AdCount(const ShopItem& item) { return item.Name() + "AdWatchedCount"; }

}  // namespace

std::string ShopItem::Name() const {
    const std::string kind = type == ShopItemType::Skin ? "Skin" : "Pet";
    // The enum's number becomes part of the key, so renumbering `VersionName` would hand saved
    // state to other items.
    return kind + (version == VersionName::None ? "None" : fmt::format("Version{}", static_cast<int>(version)));
}

bool ShopItem::IsUnlocked() const { return Unlocked(*this).Get(); }
void ShopItem::SetIsUnlocked(bool value) const { Unlocked(*this).Set(value); }
bool ShopItem::IsActive() const { return Owned(*this).Get(); }
void ShopItem::SetIsActive(bool value) const { Owned(*this).Set(value); }
int ShopItem::WatchedAd() const { return AdCount(*this).Get(); }
void ShopItem::AdWatched(int count) const { AdCount(*this).Add(count); }

bool ShopItem::IsSelected() const {
    const auto shop = ShopManager::Instance();
    return version == (type == ShopItemType::Skin ? shop->SelectedSkinVersion() : shop->SelectedPetVersion());
}

void ShopItem::SetSelected() const {
    const auto shop = ShopManager::Instance();
    type == ShopItemType::Skin ? shop->SetSelectedSkinVersion(version) : shop->SetSelectedPetVersion(version);
}

}  // namespace game

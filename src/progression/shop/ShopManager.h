#pragma once

#include "core/Instanced.h"
#include "core/SavedValue.h"
#include "progression/shop/ShopItem.h"

namespace game {

/// The catalogue of skins and pets, and which of them the player wears and keeps. It stands in the loader scene.
/// Items are handed out as pointers into `shopItems`, which must not change once the manager is awake; null is none.
class ShopManager final : public Instanced<ShopManager> {
public:
    static constexpr float ProgressAmount = 0.2f;

    /// Needs a skin of version `None`, and a pet of that version for the choice of no pet.
    std::vector<ShopItem> shopItems;
    Event<> ShopItemSelectionChanged;
    /// The one whose details the shop window shows.
    const ShopItem* selectedItem = nullptr;

    /// A saved version that the catalogue lacks reads as `None`.
    VersionName SelectedSkinVersion() const;
    void SetSelectedSkinVersion(VersionName version);
    VersionName SelectedPetVersion() const;
    void SetSelectedPetVersion(VersionName version);
    const ShopItem* SelectedSkinItem() const;
    const ShopItem* SelectedPetItem() const;
    /// Skins only.
    const ShopItem* GetItem(VersionName version) const;
    const ShopItem* GetRandomSkin() const;

    bool ShopHasBuyableItems() const;
    void UnlockCurrentAreaSkins();
    /// Dresses the player anew, and brings the pet if it is no longer that one.
    void OnShopClosed(VersionName prePetVersion);

    SAVED_PROPERTY(float, CurrentItemProgress, "CurrentItemProgress", 0)

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override;

    const ShopItem* Find(ShopItemType type, VersionName version) const;
    const ShopItem* Selected(ShopItemType type, const char* key) const;
    void CreatePet();

    std::vector<const ShopItem*> skins;
};

}  // namespace game

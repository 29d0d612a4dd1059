/*
 * Looks up catalogue items, saves which skin and pet are chosen, and applies that choice to the
 * player when the shop closes. Selections are saved as versions and turned back into items at each
 * query. A new pet isn't created at once: the camera is sent to its spot, and the zoom's end event
 * creates it.
 */
#include "progression/shop/ShopManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/MyExtensions.h"
#include "player/CharacterMovement.h"
#include "player/ZoomManager.h"

namespace game {

namespace {

constexpr char SkinKey[] = "SelectedSkin";
constexpr char PetKey[] = "SelectedPet";

VersionName VersionOf(const ShopItem* item) { return item ? item->version : VersionName::None; }

}  // namespace

void ShopManager::OnStart() {
    for (const ShopItem& item : shopItems) {
        // Saved again at each start, so default items count as owned even on a fresh save.
        if (item.activeMethod == ActiveMethod::DefaultActive) {
            item.SetIsUnlocked(true);
            item.SetIsActive(true);
        }
        if (item.type == ShopItemType::Skin) skins.push_back(&item);
    }
}

const ShopItem* ShopManager::Find(ShopItemType type, VersionName version) const {
    const auto found = std::ranges::find_if(
        shopItems, [&](const ShopItem& item) { return item.type == type && item.version == version; });
    return found != shopItems.end() ? &*found : nullptr;
}

const ShopItem* ShopManager::Selected(ShopItemType type, const char* key) const {
    const ShopItem* saved = Find(type, SavedValue<VersionName>(key).Get());
    // The fallback can itself be null if the catalogue has no `None` item of this type;
    // `VersionOf` then reads it as `None`.
    return saved ? saved : Find(type, VersionName::None);
}

const ShopItem* ShopManager::SelectedSkinItem() const { return Selected(ShopItemType::Skin, SkinKey); }
const ShopItem* ShopManager::SelectedPetItem() const { return Selected(ShopItemType::Pet, PetKey); }
VersionName ShopManager::SelectedSkinVersion() const { return VersionOf(SelectedSkinItem()); }
VersionName ShopManager::SelectedPetVersion() const { return VersionOf(SelectedPetItem()); }
void ShopManager::SetSelectedSkinVersion(VersionName version) { SavedValue<VersionName>(SkinKey).Set(version); }
void ShopManager::SetSelectedPetVersion(VersionName version) { SavedValue<VersionName>(PetKey).Set(version); }
const ShopItem* ShopManager::GetItem(VersionName version) const { return Find(ShopItemType::Skin, version); }
const ShopItem* ShopManager::GetRandomSkin() const { return skins.empty() ? nullptr : Random::Pick(skins); }

bool ShopManager::ShopHasBuyableItems() const {
    const float coins = GameManager::Instance()->CoinAmount();
    return std::ranges::any_of(shopItems, [coins](const ShopItem& item) {
        // An item priced 500 counts from exactly 500 coins on. Free, locked and owned items don't
        // count.
        return item.activeMethod == ActiveMethod::Coin && item.price > 0 && coins >= static_cast<float>(item.price) &&
               item.IsUnlocked() && !item.IsActive();
    });
}

void ShopManager::UnlockCurrentAreaSkins() {
    for (const ShopItem& item : shopItems) {
        // Matches the current area alone; items of earlier areas are left as they are.
        if (item.unlockRestaurant == GameManager::Instance()->CurrentArea()) item.SetIsUnlocked(true);
    }
}

void ShopManager::OnShopClosed(VersionName prePetVersion) {
    // A shop that goes down with its scene leaves nobody to dress.
    const auto player = CharacterMovement::Instance();
    if (!player || !player->Owner()->ActiveInHierarchy()) return;
    player->InitSkin();

    const Ref<Object> petSpot = GameManager::Instance()->petParent;
    // The same pet as before stays where it is, without a new camera trip.
    if (SelectedPetVersion() == prePetVersion || !petSpot) return;
    // Cleared before the check for `None`, so that choosing no pet removes the old one.
    MyExtensions::Clear(petSpot);
    if (SelectedPetVersion() == VersionName::None) return;

    const auto camera = ZoomManager::Instance();
    camera->zoomArray.push_back(petSpot);
    // Added if absent, so closing the shop again before the zoom ends does not make one event
    // create two pets.
    if (const Callback<> onArrival(this, &ShopManager::CreatePet); !camera->ZoomEndEvent.Contains(onArrival)) {
        camera->ZoomEndEvent.Add(onArrival);
    }
}

void ShopManager::CreatePet() {
    // The choice is read anew on arrival, as it may have changed since. A missing item also reads
    // as `None`, so `SelectedPetItem` is not null below.
    if (SelectedPetVersion() == VersionName::None) return;
    const auto root = GameManager::Instance();
    root->PlayPuffParticle(root->petParent->Position());
    Instantiate(SelectedPetItem()->prefab, root->petParent)->SetLocalPosition(Vec3(0));
}

}  // namespace game

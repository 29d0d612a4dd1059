#include "content/screens/PlayerPictures.h"

#include <algorithm>

#include "content/models/People.h"
#include "content/screens/rewards/RewardArt.h"
#include "progression/shop/ShopManager.h"

namespace content::ui {

void PlayerPictures::OnAfterFrame() {
    const auto image = Get<Image>();
    const auto shop = game::ShopManager::Instance();
    if (!image || !shop) return;
    // Whoever changes the picture changes it to a stand-in, or to something that is not the player at all.
    if (!shown || image->sprite != dressed) {
        const auto look = std::ranges::find(looks, image->sprite, &Look::standIn);
        // Points into looks, so the list must not be changed once frames run.
        shown = look != looks.end() ? &*look : nullptr;
        wornBy = nullptr;
    }
    const game::ShopItem* skin = shop->SelectedSkinItem();
    if (!shown || !skin || skin == wornBy) return;
    wornBy = skin;
    image->sprite = dressed = shown->dress(*skin);
}

namespace {

constexpr ModelView PortraitView{.pitch = 10, .pixels = 384};

}  // namespace

Sprite PlayerPortrait() { return Sprite::OfModel("Upgrades/Player", SkinModel("boy"), PortraitView); }

Sprite PlayerPortrait(const game::ShopItem& skin) {
    return Sprite::OfModel("Upgrades/Player" + skin.Name(), skin.prefab, PortraitView);
}

void DressAsPlayer(Ref<Image> image) {
    const auto pictures = image->Owner()->Add<PlayerPictures>();
    pictures->looks = {
        {PlayerPortrait(), [](const game::ShopItem& skin) { return PlayerPortrait(skin); }},
        {SkaterPicture(), [](const game::ShopItem& skin) { return SkaterPicture(&skin); }},
        {CarrierPicture(), [](const game::ShopItem& skin) { return CarrierPicture(&skin); }},
    };
}

}  // namespace content::ui

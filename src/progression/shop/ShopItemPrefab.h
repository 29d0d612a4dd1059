#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"
#include "progression/shop/IShopItem.h"

namespace game {

struct ShopItem;

/// One cell of the shop's grid. Its own object carries the background `Image` and a button, which the template binds to
/// `OnItemClicked`.
class ShopItemPrefab final : public Component, public IShopItem {
public:
    enum class UIType { Locked, Unlocked, Active, Selected };

    Ref<Image> itemImage, checkImage, lockImage, unlockIcon;
    /// Optional, and always hidden: the window's details show the price.
    Ref<Text> price;
    Ref<Image> priceBox;
    Ref<Object> adBox;
    /// The backgrounds.
    Sprite selected, unlocked, active, locked;

    void Init(const ShopItem* item);
    void OnItemClicked();
    void UnAsignShopItemSelectionChangedEvent() override;

private:
    void OnDestroy() override { UnAsignShopItemSelectionChangedEvent(); }

    UIType State() const;
    void Refresh();

    const ShopItem* shopItem = nullptr;
    Ref<Image> itemBG;
};

}  // namespace game

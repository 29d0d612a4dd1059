#pragma once

#include "content/screens/Kit.h"
#include "progression/shop/ShopItem.h"

// The large pictures of the offers and rewards.
namespace content::ui {

/// `size` is 0, 1 or 2, from a handful to a hoard.
Sprite CoinsPicture(int size);
Sprite GemsPicture(int size);
Sprite SunPicture();
Sprite MoonPicture();

/// The player on a skateboard, and carrying two stacks of plates: in the first two skins, or in that one.
Sprite SkaterPicture(const game::ShopItem* skin = nullptr);
Sprite CarrierPicture(const game::ShopItem* skin = nullptr);
Sprite RobotPicture();
Sprite VacuumPicture();
Sprite CourierPicture();
Sprite ChefPicture();
Sprite GiftPicture();
Sprite MoneyBagPicture();

}  // namespace content::ui

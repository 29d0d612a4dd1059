#pragma once

#include "content/screens/Kit.h"

// The large pictures of the offers and rewards.
namespace content::ui {

/// `size` is 0, 1 or 2, from a handful to a hoard.
Sprite CoinsPicture(int size);
Sprite GemsPicture(int size);
Sprite SunPicture();
Sprite MoonPicture();

Sprite SkaterPicture();
Sprite CarrierPicture();
Sprite RobotPicture();
Sprite VacuumPicture();
Sprite CourierPicture();
Sprite ChefPicture();
Sprite GiftPicture();
Sprite MoneyBagPicture();

}  // namespace content::ui

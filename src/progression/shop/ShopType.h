/*
 * Values by which `OfferPanel` picks what it offers.
 */
#pragma once

namespace game {

enum class ShopType { Money1, Money2, Money3, Skateboard, DoubleCapacity, Cleanbot, SpecialOffer };

}  // namespace game

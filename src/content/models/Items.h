#pragma once

#include "content/Content.h"
#include "player/ServiceType.h"
#include "restaurant/customers/FoodType.h"

// Small things, each a single mesh.
namespace content {

/// A tray with a meal, 0.6 by 0.45. A VIP meal is a richer dish on gold.
Ref<Object> MakeMealModel(FoodType food, bool vip = false);
/// What the player carries in front: at most 0.45 across and `ItemHeight` tall. In the diner, pizza is toilet paper.
inline constexpr float ItemHeight = 0.36f;
Ref<Object> MakeItemModel(ServiceType item, Theme theme);

/// What guests leave behind: about 0.4 across and 0.2 tall, so that it stacks; centred on its origin.
inline constexpr int LeftoverLookCount = 3;
Ref<Object> MakeLeftoverModel(FoodType food, bool vip, int look);
/// What lies about a derelict room: about 0.45 across, centred on its origin.
inline constexpr int LitterLookCount = 8;
Ref<Object> MakeLitterModel(int look);

/// These three are centred on their origin; the coin lies flat.
Ref<Object> MakeCoinModel();
/// 0.7 by 0.18 by 0.4.
Ref<Object> MakeBanknotesModel();
Ref<Object> MakeGemModel();
/// About 0.9 across.
Ref<Object> MakeGiftBoxModel();
Ref<Object> MakeMoneyBagModel();
/// Something a guest has lost, about 0.45 across and standing on its origin. Looks repeat.
inline constexpr int LostThingLooks = 4;
Ref<Object> MakeLostThingModel(int look);
/// Points down at its origin; about 1.2 tall. It is flat and faces the camera, so keep it unturned.
Ref<Object> MakePointerModel();

}  // namespace content

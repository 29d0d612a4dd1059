#pragma once

#include <vector>

#include "content/data/Catalogues.h"
#include "progression/shop/ShopType.h"

// The windows of `AddRewardPanels`. Each is dormant and shown, with its component on its root.
namespace content {

// Offers.cpp
Ref<Object> MakeBoosterPanel();
Ref<Object> MakeBoostOffer(ShopType boost);
Ref<Object> MakeSpecialOffer();
/// Whatever its headline, the card presents the skin that it is given, and its button opens the shop.
Ref<Object> MakeSkinOfferPanel(std::string name = "SkinOfferPanel", std::string headline = "🎁 送给你！");
Ref<Object> MakeCleanBotPanel();
Ref<Object> MakeInstantCleanPanel();
Ref<Object> MakeDeliverySkipPanel();
Ref<Object> MakeDayFinishPanel();

// Payouts.cpp
Ref<Object> MakeNewDayPanel();
Ref<Object> MakeOfflineEarningPanel();
Ref<Object> MakeDeliveryPanel();
Ref<Object> MakeTicketPanel();
Ref<Object> MakeFreeRewardPanel();
Ref<Object> MakeRateUsPanel();

// CalendarScreen.cpp
Ref<Object> MakeCalendar(const std::vector<DailyGift>& gifts);
Ref<Object> MakeClaimedRewardPanel();

Ref<Object> MakeQuestPanel();
Ref<Object> MakeShop();
Ref<Object> MakeStore();

}  // namespace content

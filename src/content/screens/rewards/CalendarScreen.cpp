/*
 * Builds the calendar of daily gifts and the panel for a gift just claimed. MakeCalendar turns the
 * list of gifts into tiles in order, counting days from 1, and collects them in the
 * DailyRewardPopup, whose methods the buttons call. A gift reaches its tile in two forms, as a
 * list of rewards and as a function that builds its display, so that another display of the same
 * gift can be made later. The claimed reward panel has an empty, enlarged group where its picture
 * would be.
 */
#include <fmt/format.h>

#include "content/screens/KitArt.h"
#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardArt.h"
#include "content/screens/rewards/RewardPanels.h"
#include "progression/retention/ClaimedRewardPopup.h"
#include "progression/retention/DailyRewardItem.h"
#include "progression/retention/DailyRewardPopup.h"

namespace content {

using namespace ui;

namespace {

constexpr int Columns = 3;
const Vec2 TileSize{264, 320};
const Vec2 TilePitch{288, 346};
constexpr float FirstRow = -320;

/// The heaps grow through the week.
Ref<Object> MakeGiftDisplay(DailyGift gift, int day) {
    constexpr float ApartWhenBoth = 130;
    // Days 1 and 2 give 0, days 3 and 4 give 1, and from day 5 on it stays at 2.
    const int heap = std::min((day - 1) / 2, 2);
    const auto display = MakeGroup("Content", {{0, -28}});
    const auto add = [&](const char* name, int amount, Sprite picture, float x) {
        // A gift may lack coins or gems. The other picture then stands in the middle instead of
        // 130 to the side.
        if (amount == 0) return;
        AddIcon(display, name, {{x, 32}, Vec2(176)}, std::move(picture));
        AddCaption(display, "Amount", {{x, -84}, {220, 68}}, std::to_string(amount));
    };
    add("Coins", gift.coins, CoinsPicture(heap), gift.gems > 0 ? -ApartWhenBoth : 0);
    add("Gems", gift.gems, GemsPicture(heap), gift.coins > 0 ? ApartWhenBoth : 0);
    return display;
}

/// The last day has a row to itself.
Ref<DailyRewardItem> AddDay(Ref<Object> card, int day, DailyGift gift) {
    const bool last = day == Catalogues::CalendarDays;
    // Columns run from -1 to 1 and rows count down from 0. Day 5 gives 4 % 3 - 1 = 0 and -(4 / 3)
    // = -1, so it lies at (0, -320 - 346) = (0, -666). The last day is centred and 264 + 2 * 288 =
    // 840 wide, so it has to begin a new row or it would cover its neighbours.
    const Vec2 cell(last ? 0 : (day - 1) % Columns - 1, -((day - 1) / Columns));
    const Vec2 size = TileSize + Vec2(last ? (Columns - 1) * TilePitch.x : 0, 0);
    const auto background = AddIcon(card, fmt::format("Day{}", day), {Vec2(0, FirstRow) + cell * TilePitch, size, Top},
                                    TileSprite(last ? Lighter(Purple, 0.65f) : Sand));
    const auto object = background->Owner();
    const auto tile = object->Add<DailyRewardItem>();
    tile->day = day;
    tile->background = background;
    tile->todayBG = TileSprite(Lighter(Gold, 0.35f));
    tile->titleTodayBG = ButtonSprite(Green);
    tile->titleBGImage = AddIcon(object, "Heading", {{0, -44}, {210, 72}, Top}, ButtonSprite(last ? Purple : Pink));
    tile->dayText = AddCaption(tile->titleBGImage->Owner(), "DayText", {{0, 5}, {170, 46}}, "");

    using Type = DailyRewardRewards::RewardsType;
    // Leaves out zero amounts just as MakeGiftDisplay does, so the rewards agree with the picture.
    if (gift.coins > 0) tile->rewards.push_back({Type::Coin, gift.coins});
    if (gift.gems > 0) tile->rewards.push_back({Type::Gem, gift.gems});
    // Captures by value, since the function outlives this call. The tile's own display comes from
    // running it once, right below.
    tile->content = [gift, day] { return MakeGiftDisplay(gift, day); };
    object->Attach(tile->content());
    if (last) {
        for (const float x : {-330.f, 330.f}) AddIcon(object, "Gift", {{x, -10}, Vec2(140)}, GiftPicture());
    }

    // Added after the display so that it veils it.
    tile->disableLayer = AddPlate(object, "Claimed", {{0, 0}, size - 8.f}, Cream.WithAlpha(0.5f))->Owner();
    AddIcon(tile->disableLayer, "Tick", {{-62, 120}, Vec2(104), BottomRight}, TickIcon());
    tile->disableLayer->SetActive(false);
    return tile;
}

}  // namespace

Ref<Object> MakeCalendar(const std::vector<DailyGift>& gifts) {
    const auto panel = MakePanel("DailyRewardPanel", {960, 1440}, Pink, "每日签到", Sticker("🎁"));
    const auto calendar = panel.root->Add<DailyRewardPopup>();
    for (int day = 1; const DailyGift& gift : gifts) calendar->rewardItems.push_back(AddDay(panel.card, day++, gift));

    const Box place{{0, 136}, {520, 150}, Bottom};
    // Takes the same place as the received button below, so the two would cover each other if both
    // were shown; the popup is given both.
    calendar->claimButton = AddButton(panel.card, "ClaimButton", place, Green, "领取", Sticker("🎁"))
                                .OnClick(calendar, &DailyRewardPopup::ClaimReward)
                                .button;
    calendar->receivedButton = AddButton(panel.card, "ReceivedButton", place, Grey, "明天再来", Sticker("⏰")).button;
    // A notice in the shape of a button: it gets no click handler and cannot be pressed.
    calendar->receivedButton->interactable = false;
    calendar->nextDayButton =
        AddRoundButton(panel.card, "NextDayButton", {{-110, 136}, Vec2(110), BottomRight}, Orange, Sticker("⏩"))
            .OnClick(calendar, &DailyRewardPopup::NextDayForDebug)
            .button;
    AddCloseButton(panel.card).OnClick(calendar, &DailyRewardPopup::ClosePanel);
    return panel.root;
}

Ref<Object> MakeClaimedRewardPanel() {
    const OfferCard card("ClaimedRewardPanel", {Pink, "🎁", "签到奖励", {}, "🎉 恭喜获得", "⏰ 明天还有新奖励"},
                         OfferCard::Ways::One);
    // The pitch has no picture, so the image is hidden, and the group made next hangs under the
    // same parent in its stead.
    card.picture->SetActive(false);
    AddGroup(card.picture->Owner()->Parent(), "Content", {{0, 50}})->SetLocalScale(1.6f);
    const auto claim = card.AddMain("ClaimButton", "领取", Sticker("🎁"));
    // Captures the root and not the card, which is a local and gone by the time of the click.
    claim.OnClick(card.root, [root = card.root] { root->SetActive(false); });
    card.root->Add<ClaimedRewardPopup>()->claimButton = claim.button;
    return card.root;
}

}  // namespace content

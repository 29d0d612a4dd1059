/*
 * Builds the panels that greet the player or hand something over: new day, offline earnings,
 * delivery order, tickets, area reward and rating request. Except for the delivery card, each is
 * an OfferCard whose root carries the panel component. A function makes the widgets, gives the
 * component references to those it needs, such as the headline or a button, and binds clicks to
 * its handlers. The finished root is returned to the caller, and after that the component works
 * only through those references and handlers.
 */
#include <fmt/format.h>

#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardArt.h"
#include "content/screens/rewards/RewardPanels.h"
#include "core/UIManager.h"
#include "progression/meta/NewDayPanel.h"
#include "progression/panels/DeliveryCustomerPanel.h"
#include "progression/panels/TicketPanel.h"
#include "progression/panels/UIShake.h"
#include "progression/retention/OfflineEarningPanel.h"
#include "progression/retention/RateUsPanel.h"
#include "progression/shop/FreeRewardPanel.h"

namespace content {

using namespace ui;

namespace {

// The component goes on the root, while the card is handed to it as the part that moves. The card
// is parked at the away height instead of its layout position, and nothing here brings it back, so
// only panels that slide their popup in should be built this way.
template <class Panel>
Ref<Panel> AddSliding(const PanelParts& parts) {
    const auto panel = parts.root->Add<Panel>();
    panel->popup = parts.card;
    parts.card->SetLocalPosition(AxisY * SlidingPanel::AwayHeight);
    return panel;
}

}  // namespace

Ref<Object> MakeNewDayPanel() {
    const OfferCard card("NewDayPanel", {Orange, "🐓", "新的一天", SunPicture(), "早上好！", "🔔 客人们就要来了"},
                         OfferCard::Ways::One);
    const auto panel = AddSliding<NewDayPanel>(card.panel);
    card.AddMain("OpenUpButton", "开始营业", Sticker("🔔")).OnClick(panel, &NewDayPanel::OnGoButtonClicked);
    return card.root;
}

Ref<Object> MakeOfflineEarningPanel() {
    // The shared pitch supplies the texts and colours, and only the picture is replaced in this
    // local copy.
    Pitch pitch = OfflineEarningsPitch();
    pitch.picture = CoinsPicture(2);
    const OfferCard card("OfflineEarningPanel", pitch);
    const auto panel = card.root->Add<OfflineEarningPanel>();
    panel->rewardValue = card.headline;
    // The badge hangs on the picture and its "x3" is a child of the badge, so switching x3Box
    // takes the caption with it. x3Txt is a different text: the label of the watch button, which
    // starts as "x2".
    panel->x3Box = AddIcon(card.picture->Owner(), "TripleBadge", {{240, -150}, Vec2(150)}, BadgeSprite(Red));
    AddCaption(panel->x3Box->Owner(), "Factor", {{0, 6}, {110, 84}}, "x3");
    panel->x3Txt = card.AddWatch("x2").OnClick(panel, &OfflineEarningPanel::OnMoreGetClicked).label;
    panel->claimButton =
        card.AddLesser("CollectButton", "领取", CoinIcon()).OnClick(panel, &OfflineEarningPanel::OnGetClicked).button;
    return card.root;
}

// It is shown while the player walks, so it has no backdrop and hangs between the button columns, clear of the thumb.
Ref<Object> MakeDeliveryPanel() {
    // The root and the card share this size. PopIn sits on the inner card, apart from the root
    // that holds the position on the screen and the panel component.
    const Vec2 cardSize{710, 310};
    const auto root = MakeGroup("DeliveryPanel", {{0, -440}, cardSize, Top});
    const auto panel = root->Add<DeliveryCustomerPanel>();
    const auto card = AddGroup(root, "Card", {{0, 0}, cardSize});
    // The paper is larger than the card by one margin on each side, hence twice the margin in its
    // size.
    AddIcon(card, "Paper", {{0, 0}, cardSize + 2 * CardMargin}, CardSprite());
    card->Add<PopIn>();

    AddIcon(card, "Halo", {{-220, 2}, Vec2(200)}, DiscSprite())->color = Lighter(Green, 0.6f);
    AddIcon(card, "Picture", {{-220, 8}, Vec2(250)}, CourierPicture());
    AddLabel(card, "Title", {{105, 90}, {400, 52}}, "🛵 外卖订单");
    panel->progressFill = AddBar(card, "Order", {{105, 18}, {400, 64}}, Green);
    panel->orderCount = AddCaption(card, "OrderCount", {{105, 18}, {300, 52}}, "");
    AddIcon(card, "Coin", {{0, -66}, Vec2(80)}, CoinIcon());
    panel->rewardMoney = AddCaption(card, "DeliveryReward", {{175, -66}, {250, 84}}, "");
    // Left alignment starts the amount right beside the coin however many digits it has: the coin
    // ends at x = 40 and the text box begins at 175 - 250 / 2 = 50.
    panel->rewardMoney->align = Text::Align::Left;

    // Both buttons hang below the card: a centre 76 under its bottom edge and a height of 130
    // leave 11 units between card and button. Their centres are 352 apart, so 22 units stay free
    // between them.
    const Vec2 size{330, 130};
    // A lambda is used because OnGetButton takes an argument; this button passes false, and the
    // watch button has a handler of its own.
    panel->getButton = AddButton(card, "CollectDeliveryButton", {{-176, -76}, size, Bottom}, Green, "领取", CoinIcon())
                           .OnClick(panel, [panel] { panel->OnGetButton(false); })
                           .button;
    panel->get2xButton = AddWatchButton(card, "DoubleDeliveryButton", {{176, -76}, size, Bottom}, "x2")
                             .OnClick(panel, &DeliveryCustomerPanel::On2xGetButton)
                             .button;
    return root;
}

Ref<Object> MakeTicketPanel() {
    const OfferCard card("TicketPanel", {Pink, "🎉", "获得奖券", TicketIcon(), "", "🎁 送你一份小礼物"},
                         OfferCard::Ways::One);
    const auto panel = card.root->Add<TicketPanel>();
    panel->textTicketAmount = card.headline;
    // The counter is switched on before the handler runs, so that it is already active when the
    // collecting starts.
    card.AddMain("CollectButton", "领取", TicketIcon()).OnClick(panel, [panel] {
        // The HUD has no ticket counter until a ticket needs somewhere to fly.
        UIManager::Instance()->ticketBox->SetActive(true);
        panel->OnCollectButtonClicked();
    });
    return card.root;
}

Ref<Object> MakeFreeRewardPanel() {
    const OfferCard card("FreeRewardPanel", {Green, "🏆", "区域完成", CoinsPicture(2), "", "🎉 干得漂亮！"},
                         OfferCard::Ways::One);
    const auto panel = card.root->Add<FreeRewardPanel>();
    panel->txtRewardAmount = card.headline;
    panel->buttonCollect = card.AddMain("CollectButton", "领取", CoinIcon())
                               .OnClick(panel, &FreeRewardPanel::OnCollectButtonClicked)
                               .button;
    return card.root;
}

Ref<Object> MakeRateUsPanel() {
    constexpr int Stars = 5;
    constexpr float StarSide = 136;
    const OfferCard card("RateUsPanel", {Pink, "💖", "喜欢吗？", ChefPicture(), "", "⭐ 给我们打个分吧"},
                         OfferCard::Ways::One);
    const auto panel = AddSliding<RateUsPanel>(card.panel);
    for (int star = 1; star <= Stars; ++star) {
        // Centres the row on the headline: star 1 lies at 136 * (1 - 3) = -272, star 3 at 0 and
        // star 5 at 272. The float divisor keeps the middle exact for an even number of stars too.
        const Box box{{StarSide * (static_cast<float>(star) - (Stars + 1) / 2.f), 0}, Vec2(StarSide)};
        // The pale socket is both the button and the backdrop, and remains visible when the bright
        // star above it is hidden.
        const auto socket = AddIcon(card.headline->Owner(), fmt::format("Star{}Button", star), box, StarIcon());
        socket->color = Rgb(0x6b6b8a, 0.4f);
        // The star number is captured by value, so each button reports its own number, from 1 to
        // 5.
        socket->Owner()->Add<Button>()->onClick.Add(panel, [panel, star] { panel->OnStarClicked(star); });
        // Stars are appended from left to right, so the image of star n is at index n - 1, while
        // the click handler receives n itself.
        panel->starsImage.push_back(AddIcon(socket->Owner(), "Star", {{0, 0}, box.size}, StarIcon()));
        panel->starsImage.back()->Owner()->Add<PopIn>();
    }
    card.AddMain("SendButton", "提交", Sticker("💌")).OnClick(panel, &RateUsPanel::OnSendClicked);
    AddCloseButton(card.panel.card).OnClick(panel, &RateUsPanel::OnCloseClicked);
    return card.root;
}

}  // namespace content

/*
 * Builds the panels that offer a boost, a skin or a shortcut. The functions follow one path: make
 * an OfferCard from a Pitch, add the panel's component to the card's root, add buttons whose
 * clicks call that component, and return the root. Widgets that the component has to reach later
 * are stored in its fields on the way. MakeOffer holds the part that the boost offers and the
 * special offer share. A function that adds a lesser or a decline button needs a card with two
 * ways, which is the constructor's default.
 */
#include <fmt/format.h>

#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardArt.h"
#include "content/screens/rewards/RewardPanels.h"
#include "engine/ui/Layout.h"
#include "progression/meta/BoosterPanel.h"
#include "progression/meta/DayFinishPanel.h"
#include "progression/panels/CleanBotPanel.h"
#include "progression/panels/CleanZoneInstantlyPanel.h"
#include "progression/panels/DeliverySkipTimePanel.h"
#include "progression/shop/OfferPanel.h"
#include "progression/shop/SkinOfferPanel.h"

namespace content {

using namespace ui;

namespace {

BoosterItem BoosterRow(BoosterType type, const Pitch& pitch) {
    // Takes over the title, headline and picture; the colour, glyph and note of the pitch are not
    // used, as the booster panel's card has its own.
    return {type, pitch.title, pitch.headline, pitch.picture};
}

Ref<Object> MakeOffer(const OfferCard& card, ShopType type, void (OfferPanel::*watch)()) {
    const auto offer = card.root->Add<OfferPanel>();
    offer->shopType = type;
    // The label starts as "0/2" and is handed over as the count of advertisements. The handler
    // depends on the caller: GetReward for a boost, GetDoubleReward for the special offer.
    offer->adCountTxt = card.AddWatch("0/2").OnClick(offer, watch).label;
    offer->directRewardButton =
        card.AddLesser("CollectButton", fmt::format("+{}", OfferPanel::DirectReward), CoinIcon())
            .OnClick(offer, &OfferPanel::GetDirectReward)
            .object;
    // Starts hidden, so the place beneath the main button is empty until the object is switched
    // on.
    offer->directRewardButton->SetActive(false);
    AddCloseButton(card.panel.card).OnClick(offer, &OfferPanel::OnClose);
    return card.root;
}

}  // namespace

Ref<Object> MakeBoosterPanel() {
    // Picture and headline are left empty because this one card serves several boosters. The
    // title, headline and picture widgets go to the component below, together with the list of
    // what they can show.
    const OfferCard card("BoosterPanel", {Orange, "🎁", "限时道具", {}, "", "🎬 看一段视频即可获得"},
                         OfferCard::Ways::One);
    const auto panel = card.root->Add<BoosterPanel>();
    panel->title = card.panel.title;
    panel->description = card.headline;
    panel->icon = card.picture;
    panel->activeTime = card.AddDuration("");
    // Climbs from the text to the capsule around it: the text's owner is a child of the capsule,
    // which carries the image.
    panel->icon2Min = panel->activeTime->Owner()->Parent()->Get<Image>();
    panel->boosters = {
        BoosterRow(BoosterType::Skateboard, SkateboardPitch()),
        BoosterRow(BoosterType::Stack2X, DoubleCapacityPitch()),
        {BoosterType::FreeMoney, "免费金币", "", CoinsPicture(2)},
    };
    card.AddWatch().OnClick(panel, &BoosterPanel::OnActiveButtonClicked);
    panel->closePanel = AddCloseButton(card.panel.card).OnClick(panel, &BoosterPanel::CloseSelf).face;
    return card.root;
}

Ref<Object> MakeBoostOffer(ShopType boost) {
    // A type other than the first two gets the robot's card, while MakeOffer still receives the
    // type as it was given.
    const OfferCard card = boost == ShopType::Skateboard       ? OfferCard("SkateboardOffer", SkateboardPitch())
                           : boost == ShopType::DoubleCapacity ? OfferCard("DoubleCapacityOffer", DoubleCapacityPitch())
                                                               : OfferCard("CleanBotOffer", RobotPitch());
    card.AddDuration(WholeDay);
    return MakeOffer(card, boost, &OfferPanel::GetReward);
}

Ref<Object> MakeSpecialOffer() {
    // Comes from the same constant as the direct reward, so the two amounts stay in step: a
    // DirectReward of 100 would give +200 here and +100 on the lesser button.
    const std::string doubled = fmt::format("💰 +{}", 2 * OfferPanel::DirectReward);
    const OfferCard card("SpecialOffer", {Red, "🧧", "惊喜礼包", GiftPicture(), doubled, "🎬 看一段视频，金币 x2"});
    return MakeOffer(card, ShopType::SpecialOffer, &OfferPanel::GetDoubleReward);
}

Ref<Object> MakeSkinOfferPanel(std::string name, std::string headline) {
    const OfferCard card(std::move(name), {Purple, "👕", "新装扮", {}, std::move(headline)}, OfferCard::Ways::One);
    const auto panel = card.root->Add<SkinOfferPanel>();
    panel->skinIcon = card.picture;
    card.headline->fontSize = 76;

    // The pitch has no note, so its empty label serves as the place for the bonuses. Three chips
    // of 250 with 10 between them take 770 of the 800.
    const auto bonuses = AddGroup(card.note->Owner(), "Bonuses", {{0, 0}, {800, 76}});
    // The chips are all made at the same spot and would lie on top of one another without this
    // layout.
    const auto row = bonuses->Add<LayoutGroup>();
    row->kind = LayoutGroup::Kind::Row;
    row->spacing = {10, 0};
    row->centered = true;
    const BonusLabels chips = AddBonusChips(bonuses, 250);
    panel->speedBox = chips.speedBox;
    panel->incomeBox = chips.incomeBox;
    panel->stackBox = chips.stackBox;
    panel->txtSpeed = chips.txtSpeed;
    panel->txtIncome = chips.txtIncome;
    panel->txtStack = chips.txtStack;

    // The try-on button and the one after it fill the same place on the card but call different
    // handlers, so the component is given both and one at a time can be shown.
    panel->btnFree =
        card.AddMain("TryOnButton", "去试穿", Sticker("👕")).OnClick(panel, &SkinOfferPanel::OnBtnFreeClicked).button;
    panel->btnFreeTutorial = card.AddMain("TakeSkinButton", "领取", Sticker("🎁"))
                                 .OnClick(panel, &SkinOfferPanel::OnBtnFreeTutorialClicked)
                                 .button;
    panel->closePanel = AddPlainCloseButton(card.panel).face;
    return card.root;
}

Ref<Object> MakeCleanBotPanel() {
    const OfferCard card("CleanBotPanel", RobotPitch());
    const auto panel = card.root->Add<CleanBotPanel>();
    panel->activeTimeText = card.AddDuration("");
    card.AddWatch().OnClick(panel, &CleanBotPanel::OnAutomatic);
    // Shares the lesser place with the decline button below; the component gets both objects and
    // can switch them.
    panel->btnManual =
        card.AddLesser("ManualButton", "自己动手", Sticker("🧹")).OnClick(panel, &CleanBotPanel::OnManual).object;
    panel->btnNoThanks = card.AddDecline().OnClick(panel, &CleanBotPanel::OnNoThanks).object;
    return card.root;
}

Ref<Object> MakeInstantCleanPanel() {
    const OfferCard card("InstantCleanPanel",
                         {Teal, "🧹", "一键清洁", VacuumPicture(), "✨ 100% ✨", "🧹 整个区域立刻变干净"});
    const auto panel = card.root->Add<CleanZoneInstantlyPanel>();
    // The component is handed no widgets here, just the clicks of the two buttons.
    card.AddWatch().OnClick(panel, &CleanZoneInstantlyPanel::CleanInstantly);
    card.AddDecline().OnClick(panel, &CleanZoneInstantlyPanel::CloseSelf);
    return card.root;
}

Ref<Object> MakeDeliverySkipPanel() {
    const OfferCard card("DeliverySkipPanel",
                         {Green, "🛵", "呼叫外卖", CourierPicture(), "⏩ 马上就到", "🛵 不用再等外卖员"});
    const auto panel = card.root->Add<DeliverySkipTimePanel>();
    // Made empty, for the component to write the time into.
    panel->timerText = card.AddDuration("");
    card.AddWatch().OnClick(panel, &DeliverySkipTimePanel::OnSkipTime);
    panel->btnNoThanks = card.AddDecline().OnClick(panel, &DeliverySkipTimePanel::OnNoThanks).object;
    return card.root;
}

Ref<Object> MakeDayFinishPanel() {
    const OfferCard card("DayFinishPanel", {NightBlue, "🌙", "打烊啦", MoonPicture(), "⚡x1.8 💪MAX",
                                            "🧹 趁夜里没客人，来一次大扫除"});
    const auto panel = card.root->Add<DayFinishPanel>();
    // Passing a text keeps replaceName false, unlike the calls that leave it out and get the
    // default word.
    card.AddWatch("大扫除").OnClick(panel, &DayFinishPanel::OnCleanButtonClicked);
    const auto skip = card.AddDecline().OnClick(panel, &DayFinishPanel::OnNoThanksButtonClicked);
    // AddDecline has fixed words, so the label is rewritten once the button exists.
    skip.label->text = "⏩ 跳过 🌞";
    panel->skipButton = skip.button;
    return card.root;
}

}  // namespace content

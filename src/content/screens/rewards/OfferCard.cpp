/*
 * Lays out the card that offers and rewards share, along with the buttons, badges and chips that
 * go on it. The OfferCard constructor makes the panel and fills in the picture, headline and note
 * from a Pitch; the caller then adds the buttons it wants with the Add methods. Positions are
 * depths below the card's top edge, which FromTop turns into offsets from the centre. The card
 * holds references to the objects it made, so a caller can let it go and keep the root.
 */
#include "content/screens/rewards/OfferCard.h"

#include "content/screens/KitArt.h"
#include "content/screens/PlayerPictures.h"
#include "content/screens/rewards/RewardArt.h"
#include "progression/shop/AdButton.h"

namespace content::ui {

namespace {

constexpr float CardWidth = 860;
const Vec2 MainSize{580, 160};
const Vec2 LesserSize{440, 116};

// From the card's top edge.
constexpr float PictureDepth = 400;
constexpr float HeadlineDepth = 720;
constexpr float NoteDepth = 826;
constexpr float MainDepth = 976;
constexpr float LesserDepth = 1140;

Ref<Text> AddBonusChip(Ref<Object> parent, const std::string& name, const std::string& glyph, Color color,
                       float width) {
    const auto chip = AddIcon(parent, name, {{0, 0}, {width, 76}}, CapsuleSprite());
    chip->color = color;
    AddIcon(chip->Owner(), "Icon", {{40, 2}, Vec2(64), Left}, Sticker(glyph));
    // Narrower than the chip by 88 and moved right by 28 to make room for the icon: a chip of 250
    // leaves 162 for the text.
    const auto label = AddCaption(chip->Owner(), name + "Text", {{28, 0}, {width - 88, 48}}, "");
    label->outlineColor = Deeper(color, 0.6f);
    return label;
}

}  // namespace

Pitch SkateboardPitch() {
    return {Orange, "🛹", "极速滑板", SkaterPicture(), "⚡ 速度 x1.8", "🛹 踩上滑板，跑得飞快"};
}

Pitch DoubleCapacityPitch() {
    return {Purple, "💪", "双倍容量", CarrierPicture(), "💪 容量 x2", "🗑 一次收走两倍的垃圾"};
}

Pitch RobotPitch() { return {Teal, "🤖", "扫地机器人", RobotPicture(), "✨ 自动清洁", "🤖 地板交给机器人"}; }

Pitch OfflineEarningsPitch() {
    return {NightBlue, "💤", "离线收益", MoneyBagPicture(), "💤 离线收益 x3", "💤 你不在时，餐厅也在赚钱"};
}

ButtonParts AddWatchButton(Ref<Object> parent, std::string name, const Box& box, std::string text) {
    // Has to be read before the text is moved away in the next call. It also sets replaceName, so
    // a button with words of its own, such as "0/2", is not marked for replacement.
    const bool saysFree = text.empty();
    const auto parts = AddButton(parent, std::move(name), box, Blue, saysFree ? "免费" : std::move(text), VideoIcon());
    const auto dress = parts.object->Add<AdButton>();
    dress->title = parts.label;
    dress->icon = parts.icon;
    dress->skipitIconSprite = TicketIcon();
    dress->skipitButtonSprite = ButtonSprite(Purple);
    dress->replaceName = saysFree;
    return parts;
}

Ref<Text> AddDurationBadge(Ref<Object> parent, Vec2 at, std::string text) {
    const auto badge = AddIcon(parent, "Duration", {at, {230, 72}}, CapsuleSprite());
    badge->color = Red;
    AddIcon(badge->Owner(), "Clock", {{8, 4}, Vec2(92), Left}, Sticker("⏰"));
    const auto label = AddCaption(badge->Owner(), "DurationText", {{22, 0}, {160, 52}}, std::move(text));
    label->outlineColor = Deeper(Red, 0.6f);
    return label;
}

Ref<Text> AddPurse(Ref<Object> parent, const Box& box) {
    const auto pill = AddPill(parent, "Purse", box);
    // At 1.3 times the height of the box, the icon sticks out above and below the pill.
    AddIcon(pill, "Icon", {{14, 0}, Vec2(box.size.y * 1.3f), Left}, CoinIcon());
    return AddCaption(pill, "PurseAmount", {{24, 0}, box.size - Vec2(90, 14)}, "");
}

BonusLabels AddBonusChips(Ref<Object> parent, float width) {
    const auto speed = AddBonusChip(parent, "SpeedBonus", "⚡", Blue, width);
    const auto income = AddBonusChip(parent, "IncomeBonus", "💰", Green, width);
    const auto capacity = AddBonusChip(parent, "CapacityBonus", "💪", Purple, width);
    // Filled by position: three capsules, then their texts, both in the order speed, income,
    // capacity. Swapping two of the same type would compile and mislabel a bonus.
    return {speed->Owner()->Parent(), income->Owner()->Parent(), capacity->Owner()->Parent(), speed, income, capacity};
}

// Two ways give a height of 1140 + 110 = 1250, one way gives 976 + 144 = 1120. The height is set
// before the body runs, because FromTop depends on it.
OfferCard::OfferCard(std::string name, const Pitch& pitch, Ways ways)
    : height(ways == Ways::Two ? LesserDepth + 110 : MainDepth + 144) {
    panel = MakePanel(std::move(name), {CardWidth, height}, pitch.color, pitch.title, Sticker(pitch.glyph));
    root = panel.root;
    // Added before the picture, so that it lies behind it.
    AddIcon(panel.card, "Halo", {FromTop(PictureDepth), Vec2(440)}, DiscSprite())->color = Lighter(pitch.color, 0.7f);
    picture = AddShowpiece(panel.card, {FromTop(PictureDepth), Vec2(400)}, pitch.picture);
    // Grows the picture from the 400 it was made with to 470, wider than the halo of 440.
    picture->Get<UIRect>()->SetSizeDelta(Vec2(470));
    DressAsPlayer(picture);
    headline = AddCaption(panel.card, "Headline", {FromTop(HeadlineDepth), {740, 124}}, pitch.headline);
    headline->color = Gain;
    note = AddLabel(panel.card, "Note", {FromTop(NoteDepth), {740, 54}}, pitch.note);
}

// On a card 1250 high, a depth of 400 becomes 625 - 400 = 225 above the centre.
Vec2 OfferCard::FromTop(float depth) const { return {0, height / 2 - depth}; }

ButtonParts OfferCard::AddWatch(std::string text) const {
    return AddWatchButton(panel.card, "WatchButton", {FromTop(MainDepth), MainSize}, std::move(text));
}

ButtonParts OfferCard::AddMain(std::string name, std::string text, Sprite icon) const {
    return AddButton(panel.card, std::move(name), {FromTop(MainDepth), MainSize}, Green, std::move(text),
                     std::move(icon));
}

ButtonParts OfferCard::AddLesser(std::string name, std::string text, Sprite icon) const {
    // A depth of 1140 lies below the bottom edge of a card with one way, which is 1120 high, so
    // this method and AddDecline need a card made with Ways::Two.
    const Box box{FromTop(LesserDepth), LesserSize};
    return AddButton(panel.card, std::move(name), box, Green, std::move(text), std::move(icon));
}

ButtonParts OfferCard::AddDecline() const { return AddDeclineButton(panel.card, FromTop(LesserDepth), "✖ 不，谢谢"); }

Ref<Text> OfferCard::AddDuration(std::string text) const {
    // Sits at the lower right of the picture. The badge is 230 wide and ends at 260 + 115 = 375,
    // inside the card's half width of 430.
    return AddDurationBadge(panel.card, FromTop(PictureDepth) + Vec2(260, -180), std::move(text));
}

}  // namespace content::ui

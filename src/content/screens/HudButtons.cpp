/*
 * Builds the buttons, timers, hints and tips of the HUD and stores in the UIManager the ones that
 * it changes later. Positions come from Slot, which counts places down from a top corner. The
 * first three places of each side belong to the columns and the fourth to notices and delivery.
 * Timers and hints stand in a centred row instead. Whatever appears only at times is created at
 * once but inactive, so the UIManager has just to switch it on.
 */
#include "content/screens/Hud.h"
#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "core/UIManager.h"
#include "engine/ui/Layout.h"

namespace content {
using namespace ui;
namespace {

// Offsets are to a widget's centre: 76 less half a button leaves 16 to the screen's edge. The
// pitch leaves 36 between buttons.
constexpr float ColumnInset = 76;
constexpr float FirstSlot = -322;
constexpr float SlotPitch = 156;
constexpr float ButtonSide = 120;
/// Below the buttons of either column.
constexpr int NoticeSlot = 3;

/// World labels keep off it.
Ref<Object> Clear(Ref<Object> widget) {
    widget->Add<KeepClear>();
    return widget;
}

// Hands the parts back, so that OnClick can follow in the same expression.
ButtonParts Clear(ButtonParts button) {
    Clear(button.object);
    return button;
}

/// A place in the column that hangs from that top corner.
Box Slot(Vec2 corner, int index) {
    // The inset points inwards from either corner. Slots 0 to 3 lie at y -322, -478, -634 and
    // -790.
    const float inset = corner == TopLeft ? ColumnInset : -ColumnInset;
    return {{inset, FirstSlot - SlotPitch * static_cast<float>(index)}, Vec2(ButtonSide), corner};
}

// The closing loop moves each button to the front in turn, which reverses them: upgrade, shop,
// store become store, shop, upgrade. The upper button then lies over the lower ones.
void AddLeftColumn(Ref<UIManager> hud, Ref<Object> layer) {
    const auto column = hud->leftButtons = AddCover(layer, "LeftButtons");
    const auto upgrades = Clear(AddRoundButton(column, "UpgradeButton", Slot(TopLeft, 0), Green, ArrowIcon(), "升级"));
    // The HUD keeps the dot's object here, but for the shop the result of AddHintDot itself.
    hud->upgradeHintImage = AddHintDot(upgrades.OnClick(hud, &UIManager::ShowUpgradePopup).object)->Owner();
    const auto shop = Clear(AddRoundButton(column, "ShopButton", Slot(TopLeft, 1), Purple, Sticker("👕"), "装扮"));
    hud->shopHint = AddHintDot(shop.OnClick(hud, &UIManager::ShowShop).object);
    Clear(AddRoundButton(column, "StoreButton", Slot(TopLeft, 2), Red, Sticker("💰"), "商店"))
        .OnClick(hud, &UIManager::ShowStore);
    // A tutorial's hand hangs down from its button, over the ones below.
    for (const Ref<Object>& button : column->Children()) button->SetSiblingIndex(0);
}

void AddRightColumn(Ref<UIManager> hud, Ref<Object> layer) {
    const auto column = hud->rightButtons = AddCover(layer, "RightButtons");
    Clear(AddRoundButton(column, "QuestButton", Slot(TopRight, 0), Orange, Sticker("📋"), "任务"))
        .OnClick(hud, &UIManager::ShowDailyQuestPanel);

    const auto daily =
        Clear(AddRoundButton(column, "DailyRewardButton", Slot(TopRight, 1), Rgb(0xff7fb0), Sticker("🎁"), "签到"))
            .OnClick(hud, &UIManager::OpenDailyRewardPanel);
    hud->dailyRewardTimer = AddCaption(daily.object, "DailyRewardTimer", {{0, -10}, {150, 34}, Top}, "✅已领");
    hud->dailyRewardTimer->SetActive(false);

    // The HUD keeps both sprites along with the icon, so the picture can change without a new
    // button. It starts with zoomOut.
    hud->zoomIn = ZoomIcon(true);
    hud->zoomOut = ZoomIcon(false);
    hud->zoomImage = Clear(AddRoundButton(column, "ZoomButton", Slot(TopRight, 2), Blue, hud->zoomOut, "视野"))
                         .OnClick(hud, &UIManager::OnZoomBtnClicked)
                         .icon;
}

/// A speech bubble beside the notice slot of a column, hidden at first.
Ref<Object> AddTip(Ref<Object> layer, std::string name, Vec2 corner, std::string text) {
    const Vec2 size{280, 128};
    const float inwards = corner == TopLeft ? 1 : -1;
    // On the left the slot is at x 76 and the bubble's centre at 76 + 140 + 104 = 320, so it
    // begins at 180, 44 beyond the button's edge. The right side mirrors this.
    const Vec2 at = Slot(corner, NoticeSlot).at + Vec2(inwards * (size.x / 2 + 104), 0);
    const auto bubble = AddSideBubble(layer, std::move(name), {at, size, corner}, corner == TopLeft)->Owner();
    AddLabel(bubble, "Text", {{0, 0}, size - 32.f}, std::move(text))->fontSize = 38;
    // Sways inwards by 14, away from the button it points to.
    bubble->Add<Bob>()->reach = {inwards * 14, 0};
    bubble->SetActive(false);
    return Clear(bubble);
}

// What a caller needs of one countdown: the box to show or hide, the icon and the text.
struct Timer {
    Ref<Object> box;
    Ref<Image> icon;
    Ref<Text> text;
};

// The badge fills the left 88 of the box and covers the end of the pill. The caption is shifted by
// 18 so that it starts just where the badge ends.
Timer AddTimer(Ref<Object> list, const std::string& name, Sprite icon, Color color) {
    const auto box = Clear(AddGroup(list, name + "Box", {{0, 0}, {240, 88}}));
    const auto pill = AddPill(box, "Pill", {{20, 0}, {198, 58}});
    const auto text = AddCaption(pill, name + "Text", {{18, 0}, {140, 42}}, "");
    const auto badge = AddIcon(box, "Badge", {{44, 0}, Vec2(88), Left}, BadgeSprite(color))->Owner();
    box->SetActive(false);
    return {box, AddIcon(badge, "Icon", {{0, 3}, Vec2(60)}, std::move(icon)), text};
}

void AddTimers(Ref<UIManager> hud, Ref<Object> list) {
    // Set before the timers, because two of the unlocks below take their icons from these fields.
    hud->playerSpeedSprite = Sticker("🛹");
    hud->unlimitedStackSprite = Sticker("💪");
    hud->lessTrashSprite = Sticker("♻");
    hud->nightBoosterSprite = Sticker("🌙");

    // The one timer whose icon the HUD keeps.
    const Timer booster = AddTimer(list, "BoosterTimer", Sticker("⚡"), Purple);
    hud->boosterTimerBox = booster.box;
    hud->boosterTimerText = booster.text;
    hud->boosterIcon = booster.icon;

    // Writes the box and the text straight into the HUD's fields through the references. The icon
    // is dropped, since each unlock has one of its own.
    const auto addUnlock = [&](const std::string& name, Sprite icon, Ref<Object>& box, Ref<Text>& text) {
        const Timer timer = AddTimer(list, name, std::move(icon), Blue);
        box = timer.box;
        text = timer.text;
    };
    addUnlock("SkateboardTimer", hud->playerSpeedSprite, hud->skateboardTimerBox, hud->skateboardTimerText);
    addUnlock("DoubleCapacityTimer", hud->unlimitedStackSprite, hud->stackX2DayBox, hud->stackX2DayTimerText);
    addUnlock("CleanBotTimer", Sticker("🤖"), hud->cleanBotTimerBox, hud->cleanBotTimerText);
}

/// Not a button: the map opens at the taxi stop.
Ref<Image> AddMapHint(Ref<Object> list) {
    const auto hint = AddIcon(list, "MapHint", {{0, 0}, {240, 160}}, {});
    Clear(hint->Owner());
    // The image draws nothing itself. It gives the hint its size and is the handle the HUD holds,
    // while the badge beneath it is what shows.
    hint->color = Transparent;
    const auto badge = AddIcon(hint->Owner(), "Badge", {{52, 12}, Vec2(ButtonSide), Left}, BadgeSprite(Gold))->Owner();
    AddIcon(badge, "Icon", {{0, 10}, Vec2(88)}, Sticker("🚕"));
    AddCaption(badge, "Label", {{0, 8}, {170, 40}, Bottom}, "新餐厅");
    // Stays on for good, and shows only when the hint does, since its parent is inactive.
    AddHintDot(badge)->SetActive(true);
    hint->SetActive(false);
    return hint;
}

/// A row under the meters, between the button columns, so that it covers nothing near the player.
void AddNotices(Ref<UIManager> hud, Ref<Object> layer) {
    // Three entries of 240 with two gaps of 8 take 736 of the 760.
    const auto list = AddGroup(layer, "Notices", {{0, -320}, {760, 160}, Top});
    const auto row = list->Add<LayoutGroup>();
    row->kind = LayoutGroup::Kind::Row;
    row->centered = true;
    row->spacing = {8, 0};
    // The order of these calls is the order in the row: map, finds, then timers. The tip belongs
    // to the layer, not to the row, because it has a fixed place beside the left column.
    hud->mapHint = AddMapHint(list);
    AddLostObjects(hud, list);
    AddTimers(hud, list);
    hud->mapTutBox = AddTip(layer, "MapTip", TopLeft, "🎉 新餐厅解锁\n🚕 去门口打车");
}

// The ready and the waiting button share the slot below the right column, so only one of them may
// show at a time. Only the ready one carries a dot.
void AddDelivery(Ref<UIManager> hud, Ref<Object> layer) {
    const Box slot = Slot(TopRight, NoticeSlot);
    hud->deliveryEnabledButton = Clear(AddRoundButton(layer, "DeliveryButton", slot, Green, Sticker("🛵"), "外卖"))
                                     .OnClick(hud, &UIManager::OnVipCustomerButtonClicked)
                                     .object;
    AddHintDot(hud->deliveryEnabledButton)->SetActive(true);
    hud->deliveryDisabledButton =
        Clear(AddRoundButton(layer, "DeliveryWaitButton", slot, Grey, Sticker("🛵"), "外卖"))
            .OnClick(hud, &UIManager::ShowDeliveryTimeSkipPanel)
            .object;
    // The button ends 60 below the slot's centre and this begins at 89, which leaves 29 between
    // them.
    hud->deliveryTimerBox = Clear(AddPill(layer, "DeliveryTimerBox", {slot.at - Vec2(0, 116), {150, 54}, slot.anchor}));
    hud->deliveryTimerText = AddCaption(hud->deliveryTimerBox, "DeliveryTimerText", {{0, 0}, {124, 42}}, "");
    hud->deliveryTutBox = AddTip(layer, "DeliveryTip", TopRight, "🛵 外卖还会来\n⏩ 点我不用等");
    // The tip is not listed because AddTip has already hidden it.
    for (const auto& part : {hud->deliveryEnabledButton, hud->deliveryDisabledButton, hud->deliveryTimerBox}) {
        part->SetActive(false);
    }
}

}  // namespace

void AddHudButtons(Ref<UIManager> hud, Ref<Object> layer) {
    // Outside the columns, so that the sound can be turned off while the tutorial hides them.
    Clear(AddRoundButton(layer, "SettingsButton", {{-80, -78}, Vec2(112), TopRight}, Rgb(0x7d93b8), GearIcon()))
        .OnClick(hud, &UIManager::OnSettingsButtonClicked);
    // Each column has a parent of its own, so hiding a column leaves the notices and the delivery
    // buttons as they are.
    AddLeftColumn(hud, layer);
    AddRightColumn(hud, layer);
    AddNotices(hud, layer);
    AddDelivery(hud, layer);
}

}  // namespace content

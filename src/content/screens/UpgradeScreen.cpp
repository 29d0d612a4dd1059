/*
 * Builds the upgrade panel: four tabs on one card, a page for each, and on the pages a tile per
 * stat with a level bar and two buttons. TabLooks describes the tabs as data, AddTab turns an
 * entry into a tab and an empty page, and AddPage fills the page from the stats of an upgrade row.
 * Widgets are written through TabWidgets and StatWidgets into the panel and its rows. That fixes
 * the order: first the pages, then the row components on them, then the tiles. The free upgrade
 * box comes later, to lie over them.
 */
#include <fmt/format.h>

#include "content/models/Machines.h"
#include "content/models/People.h"
#include "content/screens/KitArt.h"
#include "content/screens/MenuPanels.h"
#include "content/screens/Motions.h"
#include "content/screens/PlayerPictures.h"
#include "player/CharacterMovement.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "progression/upgrades/UpgradeRows.h"

namespace content {
using namespace ui;
namespace {

const Vec2 CardSize{980, 1480};
constexpr float RowWidth = 880;
constexpr float RowPitch = 262;
constexpr int MostRows = 4;
/// From the card's top.
constexpr float TabRow = -236;
// Four rows of 262 make a page 1048 high, which ends at -370 - 1048 = -1418 and leaves 62 of the
// card's 1480.
constexpr float PageTop = -370;
constexpr float TabPitch = 222;

struct StatLook {
    const char* glyph;
    const char* title;
    const char* benefit;
};

struct TabLook {
    const char* name;
    const char* title;
    Color color;
    Sprite icon;
    void (UpgradePanel::*select)();
    /// In the order of the row's stats.
    std::vector<StatLook> stats;
    /// They stand in the room that a short list leaves.
    std::vector<Sprite> cast;
};

Sprite Portrait(const std::string& name, Template model) {
    return Sprite::OfModel("Upgrades/" + name, std::move(model), {.pitch = 10, .pixels = 384});
}

Sprite GuestPortrait(int look) {
    return Portrait(fmt::format("Guest{}", look), [look] { return MakeCustomerModel(look); });
}

// The order must match UpgradePanel::Tabs() and the indices 0 to 3 that MakeUpgradePanel passes to
// AddPage. A look with four stats keeps its cast empty, because AddCast would have no room for it.
std::array<TabLook, UpgradePanel::TabCount> TabLooks(Theme theme) {
    const std::vector<StatLook> worker{
        {"🎒", "容量", "一次搬得更多"},
        {"👟", "速度", "跑得更快"},
        {"💰", "收益", "垃圾更值钱"},
        {"🧽", "清洗", "桌子擦得更快"},
    };
    const std::vector<StatLook> guest{{"🍴", "速度", "翻台更快"}, {"💰", "收益", "每位付得更多"}};
    const std::vector<StatLook> robot{
        {"🎯", "范围", "扫得更宽"}, {"⚡", "速度", "跑得更快"}, {"🔋", "续航", "工作得更久"}};

    // The theme is in the name as well as in the model, so portraits of different themes have
    // different names. The lambda copies the theme, as it may run after this function has
    // returned.
    const Sprite cleaner = Portrait(fmt::format("Cleaner{}", static_cast<int>(theme)),
                                    [theme] { return MakeStaffModel(Job::Cleaner, theme); });
    const Sprite vacuum = Sprite::OfModel("Upgrades/Robot", MakeCleanBotModel, {.pitch = 28});
    const std::vector<Sprite> guests{GuestPortrait(1), GuestPortrait(2), GuestPortrait(0), GuestPortrait(3)};
    return {{
        {"Player", "主角", Orange, PlayerPortrait(), &UpgradePanel::OnTabOneClicked, worker, {}},
        {"Cleaner", "员工", Rgb(0x2fc6a5), cleaner, &UpgradePanel::OnTabTwoClicked, worker, {}},
        {"Customer", "顾客", Rgb(0xff6fa5), guests[0], &UpgradePanel::OnTabThreeClicked, guest, guests},
        {"CleanBot", "机器人", Purple, vacuum, &UpgradePanel::OnTabFourClicked, robot, {vacuum}},
    }};
}

// Makes the tile of one stat and hands its widgets back through the parameter, which is const but
// whose members refer to fields kept elsewhere. The offer's name also names the tile's row, level
// text and buttons.
void AddStat(Ref<Object> page, int index, const StatWidgets& widgets, const StatLook& look, Color color) {
    const std::string name = widgets.offer;
    // The half step puts the tile's centre in the middle of its row: index 0 lies at -131, index 1
    // at -393 and index 3 at -917. The 6 taken off the height is the gap between neighbours.
    const Box box{{0, -RowPitch * (static_cast<float>(index) + 0.5f)}, {RowWidth, RowPitch - 6}, Top};
    const auto tile = AddIcon(page, name + "Row", box, TileSprite(Rgb(0xfffcf3)))->Owner();

    const auto badge = AddIcon(tile, "Badge", {{116, 2}, Vec2(180), Left}, BadgeSprite(Lighter(color, 0.25f)))->Owner();
    AddIcon(badge, "Icon", {{0, 6}, Vec2(118)}, Sticker(look.glyph));
    AddLabel(tile, "Title", {{390, 66}, {330, 68}, Left}, look.title)->align = Text::Align::Left;
    const auto benefit = AddLabel(tile, "Benefit", {{390, 8}, {330, 42}, Left}, look.benefit);
    benefit->align = Text::Align::Left;
    benefit->color = Lighter(ui::Ink, 0.3f);
    widgets.fill = AddBar(tile, "Bar", {{388, -58}, {330, 52}, Left}, color);
    // The caption hangs on the fill's parent, so it is centred on the whole bar and not on the
    // filled part.
    widgets.level = AddCaption(widgets.fill->Owner()->Parent(), name + "Level", {{0, 0}, {200, 42}}, "");

    const Vec2 key{272, 106};
    const auto buy = AddButton(tile, name, {{-160, 58}, key, Right}, Green, "", CoinIcon());
    widgets.moneyButton = buy.button;
    widgets.cost = buy.label;
    widgets.adButton = AddButton(tile, name + "Ad", {{-160, -52}, key, Right}, Blue, "免费", VideoIcon()).button;
}

void AddCast(Ref<Object> page, const TabLook& look) {
    // Two stats leave two free rows, so the stage is 262 * 2 - 10 = 514 high; three stats leave
    // 252. A full list of four would give -10, so a tab with a cast needs fewer than MostRows
    // stats.
    const float height = RowPitch * static_cast<float>(MostRows - std::ssize(look.stats)) - 10;
    const Box box{{0, height / 2 + 4}, {RowWidth, height}, Bottom};
    const auto stage = AddIcon(page, "Cast", box, TileSprite(Lighter(look.color, 0.65f)))->Owner();
    // The guests' stage would allow 442 and is held to 370, while the robot's gets about 217. At a
    // pitch of 200 the guests' pictures overlap.
    const float side = std::min(height * 0.86f, 370.f);
    constexpr float Pitch = 200;
    // Centres the line: four members run from -300 to 300 and a single one stands at 0. The size
    // is unsigned, so an empty cast would wrap around here; AddPage checks for that before it
    // calls.
    float x = -Pitch * static_cast<float>(look.cast.size() - 1) / 2;
    for (const Sprite& member : look.cast) {
        AddIcon(stage, "Member", {{x, 2}, Vec2(side)}, member);
        x += Pitch;
    }
    AddIcon(stage, "Sparkle", {{60, -56}, Vec2(64), TopLeft}, Sticker("✨"));
    AddIcon(stage, "Sparkle", {{-60, 60}, Vec2(64), BottomRight}, Sticker("✨"));
}

void AddPage(Ref<Object> page, UpgradeRow& row, const TabLook& look) {
    int index = 0;
    for (const StatWidgets& widgets : row.Stats()) {
        // Widgets and looks are paired by position alone, and at() throws if the row has more
        // stats than the look describes.
        AddStat(page, index, widgets, look.stats.at(static_cast<size_t>(index)), look.color);
        ++index;
    }
    if (!look.cast.empty()) AddCast(page, look);
}

// Centres the four tabs: indices 0 to 3 give x = -333, -111, 111 and 333.
Vec2 TabPlace(size_t index) { return {TabPitch * (static_cast<float>(index) - 1.5f), TabRow}; }

void AddTab(Ref<UpgradePanel> panel, Ref<Object> card, size_t index, const TabLook& look) {
    // Refers to fields of the panel, so the assignments below also set members such as tabPlayer,
    // which MakeUpgradePanel reads afterwards.
    const UpgradePanel::TabWidgets tab = panel->Tabs()[index];
    const std::string name = look.name;
    const float pageHeight = RowPitch * MostRows;
    tab.enabledColor = look.color;
    tab.content = AddGroup(card, name + "Page", {{0, PageTop - pageHeight / 2}, {RowWidth, pageHeight}, Top});
    tab.frame = AddPlate(tab.content, "Frame", {{0, 0}, {RowWidth + 28, pageHeight + 30}}, look.color);

    // The tab's foot slips under the frame of its page.
    tab.button = AddPlate(card, name + "Tab", {TabPlace(index) - Vec2(0, 30), {TabPitch - 12, 250}, Top}, White);
    const auto object = tab.button->Owner();
    // The plate was added after the page and would be drawn over its frame; a low index puts it
    // behind.
    object->SetSiblingIndex(1);
    object->Add<Button>()->onClick.Add(panel, look.select);
    tab.icon = AddIcon(object, "Icon", {{0, -74}, Vec2(176), Top}, look.icon);
    DressAsPlayer(tab.icon);
    tab.title = AddCaption(object, "Title", {{0, -176}, {190, 54}, Top}, look.title);
}

void AddFreeBox(Ref<UpgradePanel> panel, Ref<Object> card) {
    // At 924 by 1328 and 56 below the middle, the shade leaves 132 free at the card's top and 20
    // at the bottom. It stops touches on the tabs and pages beneath it but still lets the joystick
    // work.
    const auto shade = AddPlate(card, "FreeBox", {{0, -56}, CardSize - Vec2(56, 152)}, Rgb(0x2e1c14, 0.6f));
    shade->blocksTouches = true;
    shade->letsJoystickThrough = true;
    const auto box = panel->freeBox = shade->Owner();
    const auto tile = AddIcon(box, "Gift", {{0, 0}, {700, 800}}, TileSprite(Cream))->Owner();
    AddLabel(tile, "Title", {{0, -84}, {600, 76}, Top}, "🎁 首次升级免费");
    AddShowpiece(tile, {{0, 70}, Vec2(270)}, Sticker("🎒"));
    AddIcon(tile, "Arrow", {{150, -10}, Vec2(130)}, ArrowIcon())->Owner()->Add<Bob>();
    AddLabel(tile, "Benefit", {{0, -140}, {600, 56}}, "一次搬得更多");
    const auto button = AddButton(tile, "FreeUpgradeButton", {{0, 130}, {440, 150}, Bottom}, Green, "免费升级")
                            .OnClick(panel, &UpgradePanel::OnFreeButtonClicked);
    // The hand is switched on by itself, so it shows as soon as the box around it does.
    AddPointingHand(button.object, "Hand", {150, 0})->SetActive(true);
    box->SetActive(false);
}

}  // namespace

Ref<Object> MakeUpgradePanel(const Site& site) {
    const auto parts = MakePanel("UpgradePanel", CardSize, Green, "升级", ArrowIcon());
    // The player leaves it by walking out of the station too, so a drag beside the buttons still walks.
    parts.root->Get<Image>()->letsJoystickThrough = true;
    const auto panel = parts.root->Add<UpgradePanel>();
    panel->playerUpgradeManager = site.player->Get<UpgradeManager>();
    panel->btnEnable = ButtonSprite(Green);
    panel->btnDisable = ButtonSprite(Grey);
    panel->tabDisabled = Rgb(0xe6d2a8);
    panel->txtEnable = White;
    panel->txtDisable = Rgb(0xf7ecd2);

    const auto looks = TabLooks(site.theme);
    // Has to come before the row components below, because it makes the pages they are added to.
    for (size_t i = 0; i < looks.size(); ++i) AddTab(panel, parts.card, i, looks[i]);
    panel->playerUpgradeRow = panel->tabPlayer->Add<UIPlayerUpgradeRow>();
    panel->cleanersUpgradeRow = panel->tabCleaner->Add<UICleanersUpgradeRow>();
    panel->customersUpgradeRow = panel->tabCustomer->Add<UICustomersUpgradeRow>();
    panel->cleanBotUpgradeRow = panel->tabCleanBot->Add<UICleanBotUpgradeRow>();
    AddPage(panel->tabPlayer, *panel->playerUpgradeRow, looks[0]);
    AddPage(panel->tabCleaner, *panel->cleanersUpgradeRow, looks[1]);
    AddPage(panel->tabCustomer, *panel->customersUpgradeRow, looks[2]);
    AddPage(panel->tabCleanBot, *panel->cleanBotUpgradeRow, looks[3]);

    panel->cleanerUpgradeHint = AddHintDot(panel->btnTabCleaner->Owner())->Owner();
    panel->customerUpgradeHint = AddHintDot(panel->btnTabCustomer->Owner())->Owner();
    panel->cleanBotUpgradeHint = AddHintDot(panel->btnTabCleanBot->Owner())->Owner();
    // TabPlace counts from the card's top edge while the hand is placed from the centre, so half
    // the height is added: -236 + 740 = 504.
    panel->cleanBotTabTutBox = AddPointingHand(parts.card, "CleanBotTabHand", TabPlace(3) + Vec2(30, CardSize.y / 2));
    AddFreeBox(panel, parts.card);

    const auto close = AddCloseButton(parts.card).OnClick(panel, &UpgradePanel::OnCloseButtonClicked);
    panel->closeButton = close.button;
    panel->closeButtonTutBox = AddPointingHand(close.object, "CloseHand", {-30, -30});
    return parts.root;
}

}  // namespace content

/*
 * Builds the smaller menu windows and hangs them, with those built elsewhere, on the UIManager.
 * Each Make function returns a loose window whose buttons are already tied to the component that
 * answers them. AddMenuPanels then hides and attaches the windows and stores them in the manager's
 * fields. It needs site.hud with its panels layer and its notice canvas in place, which AddScreens
 * sees to before calling it. The character selection is the exception: only its builder is stored.
 */
#include "content/screens/MenuPanels.h"

#include "content/models/People.h"
#include "content/screens/KitArt.h"
#include "content/screens/Screens.h"
#include "core/CharacterSelection.h"
#include "core/UIManager.h"
#include "platform/bridge/KestQuitGamePanel.h"
#include "progression/panels/AllScenesPanel.h"

namespace content {
using namespace ui;
namespace {

// Returns the button without a handler, which the caller adds. The x is the tile's middle: at -212
// and 212, two tiles 400 wide leave a gap of 24. The skin names both the model and the picture
// taken of it.
Ref<Button> AddCharacter(Ref<Object> card, std::string name, float x, const std::string& skin, Color color,
                         std::string text) {
    const auto tile = AddIcon(card, std::move(name), {{x, -44}, {400, 760}}, TileSprite(Lighter(color, 0.6f)))->Owner();
    AddIcon(tile, "Glow", {{0, 90}, Vec2(390)}, RaysSprite())->color = White.WithAlpha(0.7f);
    AddIcon(tile, "Shadow", {{0, -160}, {230, 56}}, DiscSprite())->color = Deeper(color, 0.3f).WithAlpha(0.3f);
    const Sprite picture = Sprite::OfModel("Choice/" + skin, SkinModel(skin), {.pitch = 8, .pixels = 512});
    AddIcon(tile, "Picture", {{0, 74}, Vec2(500)}, picture);
    // The whole tile is the button: this is only its look.
    const auto key = AddIcon(tile, "Key", {{0, 96}, {330, 128}, Bottom}, ButtonSprite(color))->Owner();
    AddCaption(key, "Label", {{0, 7}, {280, 70}}, std::move(text))->outlineColor = Deeper(color, 0.6f);
    return tile->Add<Button>();
}

// Unlike the other windows here it gets no close button, so the two tiles are the only controls
// added.
Ref<Object> MakeCharacterSelection() {
    const auto panel = MakePanel("CharacterSelection", {940, 1000}, Orange, "选择角色", Sticker("👋"));
    const auto choice = panel.root->Add<CharacterSelection>();
    AddCharacter(panel.card, "BoyButton", -212, "boy", Blue, "👦 男孩")
        ->onClick.Add(choice, &CharacterSelection::OnBoyClicked);
    AddCharacter(panel.card, "GirlButton", 212, "girl", Rgb(0xff6fa5), "👧 女孩")
        ->onClick.Add(choice, &CharacterSelection::OnGirlClicked);
    return panel.root;
}

// The cross has a handler of its own, ClosePanel, apart from that of the button for playing on. A
// change to one of them doesn't reach the other.
Ref<Object> MakeQuitPanel() {
    const auto panel = MakePanel("QuitPanel", {860, 900}, Red, "退出游戏", Sticker("🚪"));
    const auto quit = panel.root->Add<KestQuitGamePanel>();
    AddShowpiece(panel.card, {{0, 120}, Vec2(290)}, Sticker("🥺"));
    AddLabel(panel.card, "Question", {{0, -130}, {720, 66}}, "真的要离开餐厅吗？");
    AddButton(panel.card, "QuitButton", {{-194, 140}, {360, 140}, Bottom}, Red, "退出", Sticker("👋"))
        .OnClick(quit, &KestQuitGamePanel::OnBtnQuitGameClick);
    AddButton(panel.card, "KeepPlayingButton", {{194, 140}, {360, 140}, Bottom}, Green, "继续", Sticker("🍔"))
        .OnClick(quit, &KestQuitGamePanel::OnBtnKeepGameClick);
    AddCloseButton(panel.card).OnClick(quit, &KestQuitGamePanel::ClosePanel);
    return panel.root;
}

// Has no component of its own to close it, hence the plain close button, which takes the whole
// panel and no handler.
Ref<Object> MakeNightClubPanel() {
    const auto panel = MakePanel("NightClubPanel", {860, 780}, Purple, "夜间派对", Sticker("🌙"));
    AddShowpiece(panel.card, {{0, 40}, Vec2(320)}, Sticker("💃"));
    AddLabel(panel.card, "Text", {{0, 120}, {720, 66}, Bottom}, "🎶 敬请期待");
    AddPlainCloseButton(panel);
    return panel.root;
}

Ref<Object> MakeAllScenesPanel() {
    struct Choice {
        const char* name;
        const char* glyph;
        const char* text;
        // A pointer to a member function, so that one loop can tie each row to its own action on
        // the same component.
        void (AllScenesPanel::*act)();
    };
    constexpr Choice Choices[] = {
        {"Area1Button", "🍔", "汉堡店", &AllScenesPanel::Area1},
        {"Area2Button", "🦐", "海鲜店", &AllScenesPanel::Area2},
        {"Area3Button", "🍕", "披萨店", &AllScenesPanel::Area3},
        {"BuildAllButton", "🔨", "全部建造", &AllScenesPanel::OpenAllRelaxPos},
    };

    const auto panel = MakePanel("AllScenesPanel", {800, 860}, Purple, "全部场景", Sticker("🧭"));
    const auto scenes = panel.root->Add<AllScenesPanel>();
    Box box{{0, -230}, {600, 140}, Top};
    for (const Choice& choice : Choices) {
        AddButton(panel.card, choice.name, box, Orange, choice.text, Sticker(choice.glyph)).OnClick(scenes, choice.act);
        // Steps down from the top edge: the buttons lie at -230, -394, -558 and -722. The last
        // ends at 722 + 70 = 792 of the panel's 860, so a fifth at -886 would need a higher panel.
        box.at.y -= 164;
    }
    AddPlainCloseButton(panel);
    return panel.root;
}

// Hides the window before attaching it, so that it doesn't join the parent while active. Callers
// keep the reference that Attach returns.
Ref<Object> AttachHidden(Ref<Object> parent, Ref<Object> panel) {
    panel->SetActive(false);
    return parent->Attach(panel);
}

}  // namespace

void AddMenuPanels(Site& site) {
    const Ref<UIManager> hud = site.hud;
    hud->upgradePanel = AttachHidden(hud->panels, MakeUpgradePanel(site));
    hud->taxiPanel = AttachHidden(hud->panels, MakeMapPanel());
    hud->settingsPanel = AttachHidden(hud->panels, MakeSettingsPanel());
    hud->nightClubPanel = AttachHidden(hud->panels, MakeNightClubPanel());
    hud->denugPanel = AttachHidden(hud->panels, MakeDebugPanel());
    hud->allScenesPanel = AttachHidden(hud->panels, MakeAllScenesPanel());
    // The back key works over every other panel.
    hud->KestQuitGamePanel = AttachHidden(hud->notifyCanvas->Owner(), MakeQuitPanel());
    // Stores the function itself, without calling it. The window and its two model pictures are
    // not made here, and it is neither hidden nor attached like the others.
    hud->characterSelectionPanel = MakeCharacterSelection;
}

}  // namespace content

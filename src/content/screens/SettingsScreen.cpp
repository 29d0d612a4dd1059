/*
 * Builds the settings panel and the developer panel and hands their widgets to a SettingsPanel or
 * DebugPanel component on the panel's root. Both use AddSwitchRow, which makes one wide button
 * with an icon, a track and a knob and returns the parts in a SwitchRow. The caller connects the
 * click and stores the parts in the component's fields, so a tap reaches the component and the
 * component can redraw the row. No switch state is read here; a row simply starts with the picture
 * for on.
 */
#include "content/screens/KitArt.h"
#include "content/screens/MenuPanels.h"
#include "engine/ui/Painter.h"
#include "progression/panels/DebugPanel.h"
#include "progression/panels/SettingsPanel.h"

namespace content {
using namespace ui;
namespace {

constexpr float SettingWidth = 720;
constexpr float FirstRow = -230;
// Rows are 164 high, so this leaves 12 between them: rows 0, 1 and 2 lie at -230, -406 and -582
// from the card's top.
constexpr float SettingPitch = 176;

Sprite SwitchSprite(bool on) {
    return Sprite::Painted(on ? "Settings/On" : "Settings/Off", {204, 100}, [on](Painter& p) {
        const Color color = on ? Green : Grey;
        const Figure track = Figure::RoundedRect(p.Center(), p.Size() - 4.f, 48);
        p.Fill(track, Deeper(color, 0.4f));
        p.Fill(track.Grown(-4) & track.Grown(-4).Moved({0, 6}), {Deeper(color, 0.08f), Lighter(color, 0.15f)});
        // The tick lies in the left half of the 204 wide track and the ring in the right half. The
        // knob is 104 wide and hides the half it rests on, so it must stand on the right for the
        // tick to show and on the left for the ring.
        p.Fill(on ? Figure::Path({{38, 52}, {52, 66}, {76, 38}}, 11) : Figure::Ring({148, 52}, 15, 9), White);
    });
}

Sprite StruckOut(const std::string& glyph) {
    return Sprite::Painted("Settings/Off" + glyph, IVec2(144), [glyph](Painter& p) {
        p.Emoji(glyph, p.Center(), 134, White.WithAlpha(0.45f));
        const Figure slash = Figure::Line({26, 118}, {118, 26}, 13);
        // White goes down first and 4 wider, so the red line painted over it keeps a white rim
        // against the glyph.
        p.Fill(slash.Grown(4), White);
        p.Fill(slash, Red);
    });
}

struct SwitchRow {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Image> track;
    Ref<UIRect> knob;
};

/// The whole row is the button.
SwitchRow AddSwitchRow(Ref<Object> card, std::string name, int index, std::string text, Sprite icon = {}) {
    const Box box{{0, FirstRow - SettingPitch * static_cast<float>(index)}, {SettingWidth, 164}, Top};
    const auto row = AddIcon(card, std::move(name), box, TileSprite(Sand))->Owner();
    AddLabel(row, "Label", {{310, 4}, {280, 68}, Left}, std::move(text))->align = Text::Align::Left;
    const auto track = AddIcon(row, "Switch", {{-134, 4}, {204, 100}, Right}, SwitchSprite(true));
    // The knob is a child of the track and starts at its centre, so its position is measured from
    // there.
    const auto knob = AddIcon(track->Owner(), "Knob", {{0, 0}, Vec2(104)}, BadgeSprite(Cream));
    const auto button = row->Add<Button>();
    button->sink = 2;
    return {button, AddIcon(row, "Icon", {{92, 4}, Vec2(108), Left}, std::move(icon)), track, knob->Get<UIRect>()};
}

void AddSwitches(Ref<SettingsPanel> settings, Ref<Object> card) {
    settings->toggleOnImage = SwitchSprite(true);
    settings->toggleOffImage = SwitchSprite(false);
    settings->soundOnSprite = Sticker("🔔");
    settings->soundOffSprite = StruckOut("🔔");
    settings->musicOnSrite = Sticker("🎵");
    settings->musicOffSprite = StruckOut("🎵");
    settings->vibrationOnSprite = Sticker("📳");
    settings->vibrationOffSprite = StruckOut("📳");

    // Takes references to the component's fields, so the assignments below fill SettingsPanel
    // itself. Swapping icon and track in a call would still compile, as they have the same type.
    const auto bind = [&](const SwitchRow& row, void (SettingsPanel::*toggle)(), Ref<Image>& icon, Ref<Image>& track,
                          Ref<UIRect>& knob) {
        row.button->onClick.Add(settings, toggle);
        icon = row.icon;
        track = row.track;
        knob = row.knob;
    };
    bind(AddSwitchRow(card, "SoundSwitch", 0, "音效"), &SettingsPanel::OnSFXButtonClicked, settings->sfxImage,
         settings->sfxToggleImage, settings->handleSfx);
    bind(AddSwitchRow(card, "MusicSwitch", 1, "音乐"), &SettingsPanel::OnMusicButtonClicked, settings->musicImage,
         settings->musicToggleImage, settings->handleMusic);
    bind(AddSwitchRow(card, "VibrationSwitch", 2, "震动"), &SettingsPanel::OnVibtarionButtonClicked,
         settings->vibrationImage, settings->vibrationToggleImage, settings->handleVibration);
}

}  // namespace

Ref<Object> MakeSettingsPanel() {
    const auto panel = MakePanel("SettingsPanel", {860, 940}, Blue, "设置", GearIcon());
    const auto settings = panel.root->Add<SettingsPanel>();
    AddSwitches(settings, panel.card);

    // At 182 to either side of the centre, two buttons of 350 leave 14 between them.
    const Vec2 link{350, 116};
    AddButton(panel.card, "UserAgreementButton", {{-182, 180}, link, Bottom}, Orange, "用户协议", Sticker("📜"))
        .OnClick(settings, &SettingsPanel::OnBtnUserAgreement);
    AddButton(panel.card, "PrivacyButton", {{182, 180}, link, Bottom}, Orange, "隐私政策", Sticker("🔒"))
        .OnClick(settings, &SettingsPanel::OnPrivacySettingsButtonClicked);
    settings->emailTxt = AddLabel(panel.card, "Email", {{0, 76}, {SettingWidth, 44}, Bottom}, "");
    // Few channels show it, so it hangs under the card rather than leave a gap on all the others.
    settings->btnOppoMore =
        AddButton(panel.card, "MoreGamesButton", {{0, -100}, {440, 130}, Bottom}, Purple, "更多游戏", Sticker("🎮"))
            .OnClick(settings, &SettingsPanel::OnBtnOppoMoreClick)
            .object;
    AddCloseButton(panel.card).OnClick(settings, &SettingsPanel::OnCloseSettingsButtonClicked);
    return panel.root;
}

Ref<Object> MakeDebugPanel() {
    const auto panel = MakePanel("DebugPanel", {860, 880}, Purple, "开发者", Sticker("🔧"));
    const auto debug = panel.root->Add<DebugPanel>();

    // The same row as in the settings, but with its icon passed in, since DebugPanel is handed
    // just the track and the knob.
    const SwitchRow videos = AddSwitchRow(panel.card, "VideoSwitch", 0, "激励视频", VideoIcon());
    videos.button->onClick.Add(debug, &DebugPanel::OnRVButtonClicked);
    debug->rvToggleImage = videos.track;
    debug->handleRv = videos.knob;
    debug->toggleOnImage = SwitchSprite(true);

    // The row above ends at -230 - 82 = -312 and this field, 116 high, begins at -390 + 58 = -332,
    // which leaves 20 between them.
    const auto field =
        AddIcon(panel.card, "DeviceIdField", {{0, -390}, {SettingWidth, 116}, Top}, TileSprite(White))->Owner();
    debug->deviceIDField = field->Add<InputField>();
    debug->deviceIDField->label = AddLabel(field, "Text", {{0, 4}, {SettingWidth - 60, 50}}, "");
    AddButton(panel.card, "SaveDeviceIdButton", {{0, -530}, {480, 124}, Top}, Orange, "保存设备号", Sticker("💾"))
        .OnClick(debug, &DebugPanel::OnReadConfig);

    // The click comes after this function has returned, so the inner lambda holds debug and coins
    // by value. The text gives both the name and the caption, "Add1KCoins" and "+1K" for instance,
    // and has to be kept in step with the amount by hand.
    const auto addCoins = [&](float x, int coins, const std::string& text) {
        AddButton(panel.card, "Add" + text + "Coins", {{x, 140}, {350, 130}, Bottom}, Green, "+" + text, CoinIcon())
            .OnClick(debug, [debug, coins] { debug->AddMoney(coins); });
    };
    addCoins(-182, 1'000, "1K");
    addCoins(182, 100'000, "100K");
    AddCloseButton(panel.card).OnClick(debug, &DebugPanel::OnCloseSettingsButtonClicked);
    return panel.root;
}

}  // namespace content

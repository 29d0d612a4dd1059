/*
 * Draws pads on the floor and the upgrade menu that opens above one. `AddUpgradeMenu` makes the
 * pad, then a hidden billboard with a row for each track, and ties the two together with a
 * `UIPopupOpener`. The rows come back as plain widgets without click handlers, in the order of the
 * tracks.
 */
#include "content/templates/UpgradeMenu.h"

#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/UIPopupOpener.h"

namespace content {

using namespace ui;

namespace {

const Vec2 RowSize{720, 150};
constexpr float Margin = 16;
/// Clear of the head of the player on the pad.
constexpr float MenuHeight = 3.6f;

UpgradeOffer::Widgets AddRow(Ref<Object> card, const UpgradeTrack& track, float y) {
    const Ref<Object> row = AddPlate(card, track.name + "Row", {{0, y}, RowSize}, Sand)->Owner();
    AddIcon(row, "Icon", {{-292, 0}, {108, 108}}, track.icon);
    AddLabel(row, "Title", {{-126, 34}, {200, 52}}, track.title);
    const auto fill = AddBar(row, "LevelBar", {{-126, -30}, {200, 48}}, Orange);
    const auto level = AddCaption(row, "Level", {{-126, -30}, {180, 44}}, "");
    const auto coins = AddButton(row, track.name + "Button", {{88, 0}, {196, 112}}, Green, "", CoinIcon());
    const auto ad = AddButton(row, track.name + "AdButton", {{272, 0}, {156, 112}}, Blue, "", VideoIcon());
    // Filled by position, so the order must follow the fields of `UpgradeOffer::Widgets`: cost,
    // level, fill, the two buttons, then the sprites for enabled and disabled.
    return {coins.label, level, fill, coins.button, ad.button, ButtonSprite(Green), ButtonSprite(Grey)};
}

}  // namespace

Ref<Object> AddPadDecal(Ref<Object> parent, Vec3 at, Sprite icon, Color color, float width) {
    // A decal has 100 units to one unit of the world, so a width of 1.3 becomes 130.
    const Vec2 size(width * 100);
    // Lifted a little, since a decal level with the floor would flicker against it.
    const Ref<Object> decal = AddFloorDecal(parent, "Decal", at + AxisY * 0.04f, size);
    AddPlate(decal, "Shade", {{}, size - 12.0f}, color.WithAlpha(0.6f));
    AddDashedOutline(decal, "Outline", {{}, size});
    AddIcon(decal, "Icon", {{}, size * 0.6f}, std::move(icon));
    return decal;
}

Ref<Object> AddPad(Ref<Object> parent, std::string name, Vec3 at, Sprite icon, Color color, float width) {
    const Ref<Object> pad = parent->AddChild(std::move(name), at);
    // Smaller than the drawn square, so the player is visibly on the pad before it reacts.
    AddSensor(pad, Vec2(width - PadSensorInset), Layer::BackStack);
    AddPadDecal(pad, Vec3(0), std::move(icon), color, width);
    return pad;
}

UpgradeMenuParts AddUpgradeMenu(Ref<Object> parent, Vec3 padAt, const std::vector<UpgradeTrack>& tracks) {
    UpgradeMenuParts menu;
    menu.pad = AddPad(parent, "UpgradePad", padAt, Sprite::Emoji("⏫"), Orange);

    const float pitch = RowSize.y + Margin;
    const Vec2 size{RowSize.x + 2 * Margin, pitch * static_cast<float>(tracks.size()) + Margin};
    menu.ui = AddBillboard(parent, "UpgradeMenu", padAt + AxisY * MenuHeight, size);
    menu.ui->SetActive(false);
    // It opens over the pad where the player stands, and what is touched must not move.
    menu.ui->Get<Canvas>()->sharing = Canvas::Sharing::Holds;
    // Centred half its height up, so the card's lower edge stays put and more tracks make it grow
    // upwards. The rim is drawn first and shows 8 units around the card.
    AddPlate(menu.ui, "Rim", {{0, size.y / 2}, size + Margin}, Orange);
    const auto card = AddPlate(menu.ui, "Card", {{0, size.y / 2}, size}, Cream);
    // It closes when the player walks off the pad, which a drag that begins on it may do.
    card->blocksTouches = true;
    card->letsJoystickThrough = true;
    // The middle of the top row, measured from the card's centre. Two tracks give a height of 348,
    // so the rows are at 83 and -83; a single one is at 0.
    float y = (size.y - RowSize.y) / 2 - Margin;
    for (const UpgradeTrack& track : tracks) {
        menu.rows.push_back(AddRow(card->Owner(), track, y));
        y -= pitch;
    }
    menu.pad->Add<UIPopupOpener>()->ui = menu.ui;
    return menu;
}

}  // namespace content

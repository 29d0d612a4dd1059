/*
 * Builds screens out of small nested objects: each piece gets a rectangle from a Box, then the
 * image, text, button or motion it needs. Flat pieces go through Place, AddGroup and AddIcon, and
 * larger ones such as buttons, ribbons and panels are put together from these and from the sprites
 * of KitArt. Nothing is remembered between calls, so the returned references are the caller's
 * handle for changing text, pictures or visibility later. World canvases take the same pieces and
 * only shrink them by WorldCanvasScale. Click handlers are left to the caller, except in
 * AddPlainCloseButton.
 */
#include "content/screens/Kit.h"

#include <algorithm>
#include <cmath>

#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "engine/ui/Fonts.h"

namespace content::ui {
namespace {

// Under a parent of scale 1, a canvas of 360 by 80 units measures 3.6 by 0.8 in the world.
constexpr float WorldCanvasScale = 0.01f;

// Both anchors are the same point, so the size stays fixed when the parent is resized and only the
// position follows. With the anchor TopRight and `at` {-30, -28}, the middle lies 30 units left of
// the parent's corner and 28 below it.
void Place(Ref<Object> object, const Box& box) {
    const auto rect = object->Add<UIRect>();
    rect->SetAnchors(box.anchor, box.anchor);
    rect->SetSizeDelta(box.size);
    rect->SetAnchoredPosition(box.at);
}

/// Fills its parent, less a margin.
Ref<Image> AddLayer(Ref<Object> parent, std::string name, Sprite sprite, float margin) {
    // The default box is only a start, since Stretch ties the rectangle to the parent right after.
    // A negative margin makes the layer larger than its parent, which MakePanel uses to let the
    // card's shadow hang over.
    const auto layer = AddIcon(parent, std::move(name), {}, std::move(sprite));
    layer->Get<UIRect>()->Stretch(Vec2(margin));
    return layer;
}

// The common start of every button here. Label and icon stay empty until the calling function
// fills them in, so a button without an icon hands back an empty reference.
ButtonParts AddKey(Ref<Object> parent, std::string name, const Box& box, Sprite sprite) {
    const auto face = AddIcon(parent, std::move(name), box, std::move(sprite));
    return {.object = face->Owner(), .button = face->Owner()->Add<Button>(), .face = face, .label = {}, .icon = {}};
}

Ref<Canvas> AddWorldCanvas(Ref<Object> parent, std::string name, Vec3 at, Vec2 size) {
    const auto object = parent->AddChild(std::move(name));
    object->Add<UIRect>()->SetSizeDelta(size);
    const auto canvas = object->Add<Canvas>();
    canvas->space = Canvas::Space::World;
    object->SetLocalPosition(at);
    // This sets the whole local scale, so a caller that wants another size must multiply the scale
    // it finds, not replace it.
    object->SetLocalScale(WorldCanvasScale);
    return canvas;
}

/// Puts the icon before the title and centres the pair. A title that is changed later grows to the right.
void AddTitleIcon(Ref<Text> title, Sprite icon) {
    constexpr float Side = 96;
    constexpr float Gap = 14;
    const auto rect = title->Get<UIRect>();
    const float room = rect->Size().x;
    const float y = rect->AnchoredPosition().y;
    // Counts decoded characters, not bytes, and takes each as one font size wide, which suits
    // full-width letters and overestimates narrow ones.
    const float letters = static_cast<float>(DecodeText(title->text).size());
    const float width = letters == 0 ? room : std::min(Side + Gap + letters * title->fontSize, room);
    // Where the text begins, measured from the middle. With room 620, font size 67 and four
    // letters, the pair is 96 + 14 + 268 = 378 wide: the icon's middle is at -141, it ends at -93,
    // and the text starts at -79 and may run on to 310.
    const float start = Side + Gap - width / 2;

    AddIcon(title->Owner()->Parent(), "TitleIcon", {{(Side - width) / 2, y}, Vec2(Side)}, std::move(icon));
    rect->SetSpan(0, room / 2 - start);
    rect->SetAnchoredPosition({(start + room / 2) / 2, y});
    // An empty title has no width to centre by, so the icon goes to the far left and whatever text
    // is set later is centred in the remaining room.
    title->align = letters == 0 ? Text::Align::Center : Text::Align::Left;
}

Ref<Text> AddRibbon(Ref<Object> card, float width, Color color, std::string title, Sprite icon) {
    constexpr float Tails = 140;
    // The middle lies 22 units under the card's top edge, so a ribbon 170 high stands 63 above the
    // card and covers 107 of it.
    const auto ribbon = AddIcon(card, "Ribbon", {{0, -22}, {width, RibbonHeight}, Top}, RibbonSprite(color))->Owner();
    // The band is painted 19 units above the middle of the ribbon's picture, so the title is
    // raised by as much to sit in the middle of the band.
    const auto caption = AddCaption(ribbon, "Title", {{0, 19}, {width - Tails, 84}}, std::move(title));
    caption->outlineColor = Deeper(color, 0.58f);
    if (icon) AddTitleIcon(caption, std::move(icon));
    return caption;
}

}  // namespace

Ref<Object> MakeGroup(std::string name, const Box& box) {
    const auto group = Object::Create(std::move(name));
    Place(group, box);
    return group;
}

Ref<Object> AddGroup(Ref<Object> parent, std::string name, const Box& box) {
    const auto group = parent->AddChild(std::move(name));
    Place(group, box);
    return group;
}

Ref<Object> AddCover(Ref<Object> parent, std::string name) {
    const auto cover = parent->AddChild(std::move(name));
    cover->Add<UIRect>()->Stretch();
    return cover;
}

Ref<Image> AddIcon(Ref<Object> parent, std::string name, const Box& box, Sprite sprite) {
    const auto image = AddGroup(parent, std::move(name), box)->Add<Image>();
    image->sprite = std::move(sprite);
    return image;
}

Ref<Image> AddPlate(Ref<Object> parent, std::string name, const Box& box, Color color) {
    const auto plate = AddIcon(parent, std::move(name), box, RoundedSprite());
    plate->color = color;
    return plate;
}

Ref<Object> AddPill(Ref<Object> parent, std::string name, const Box& box) {
    return AddIcon(parent, std::move(name), box, PillSprite())->Owner();
}

Ref<Text> AddLabel(Ref<Object> parent, std::string name, const Box& box, std::string text) {
    constexpr float LetterShare = 0.8f;
    const auto label = AddGroup(parent, std::move(name), box)->Add<Text>();
    label->text = std::move(text);
    // A box 50 high gives a font size of 40. The size is worked out once and does not follow later
    // changes of the rectangle.
    label->fontSize = std::round(box.size.y * LetterShare);
    label->color = Ink;
    return label;
}

Ref<Text> AddCaption(Ref<Object> parent, std::string name, const Box& box, std::string text) {
    const auto caption = AddLabel(parent, std::move(name), box, std::move(text));
    caption->color = White;
    caption->outlineColor = Ink;
    // The outline grows with the letters: 4 at font size 40, 6 at 67. It is fixed here, so whoever
    // changes the font size later must also set the width.
    caption->outlineWidth = std::round(1.5f + caption->fontSize * 0.07f);
    return caption;
}

Ref<Image> AddBar(Ref<Object> parent, std::string name, const Box& box, Color color) {
    const auto trough = AddIcon(parent, std::move(name), box, CapsuleSprite());
    trough->color = Rgb(0x4a2f22);
    // The trough's visible border: 5 units for a bar 40 high, and never less than 2 or more than
    // 6.
    const float edge = std::clamp(std::round(box.size.y * 0.12f), 2.f, 6.f);
    const auto fill = AddLayer(trough->Owner(), "Fill", BarSprite(), edge);
    fill->color = Lighter(color, 0.1f);
    fill->fillMode = Image::FillMode::Horizontal;
    return fill;
}

Ref<Image> AddHintDot(Ref<Object> parent) {
    const auto dot = AddIcon(parent, "Hint", {{-16, -18}, Vec2(56), TopRight}, HintSprite());
    dot->Owner()->Add<Bob>()->reach = {0, 7};
    dot->SetActive(false);
    return dot;
}

Ref<Object> AddPointingHand(Ref<Object> parent, std::string name, Vec2 at) {
    const Vec2 size{180};
    // A group without size marks the exact point. The glove is shifted so that its finger tip
    // falls on it: (0.5 - HandTip) * 180 is {45, -77.4}. The bobbing moves only the glove, so the
    // point itself stays put.
    const auto tip = AddGroup(parent, std::move(name), {at, Vec2(0)});
    const auto glove = AddIcon(tip, "Glove", {(0.5f - HandTip) * size, size}, HandSprite());
    glove->Owner()->Add<Bob>()->reach = {14, -30};
    tip->SetActive(false);
    return tip;
}

// Lays icon and label out from the button's height, which counts as 150 at most, so taller buttons
// do not get larger contents. A button of 300 by 100 with an icon has padding 16 and an icon of
// 62; the label is 206 wide and moved 31 to the right, so that it starts where the icon ends and
// stops 16 short of the right edge.
ButtonParts AddButton(Ref<Object> parent, std::string name, const Box& box, Color color, std::string text,
                      Sprite icon) {
    ButtonParts parts = AddKey(parent, std::move(name), box, ButtonSprite(color));
    const float height = std::min(box.size.y, 150.f);
    // Contents are raised a little, because the lower part of the face is the painted lip.
    const float aboveLip = std::min(height * 0.06f, 7.f);
    const float padding = height * 0.16f;
    // The icon must be tested before it is moved away below; without one the side is 0 and the
    // label is centred.
    const float iconSide = icon ? height * 0.62f : 0;
    if (icon) {
        const Box iconBox{{padding + iconSide / 2, aboveLip}, Vec2(iconSide), Left};
        parts.icon = AddIcon(parts.object, "Icon", iconBox, std::move(icon));
    }
    const Box labelBox{{iconSide / 2, aboveLip}, {box.size.x - 2 * padding - iconSide, height * 0.54f}};
    parts.label = AddCaption(parts.object, "Label", labelBox, std::move(text));
    parts.label->outlineColor = Deeper(color, 0.6f);
    return parts;
}

ButtonParts AddRoundButton(Ref<Object> parent, std::string name, const Box& box, Color color, Sprite icon,
                           std::string text) {
    ButtonParts parts = AddKey(parent, std::move(name), box, BadgeSprite(color));
    // Only the height counts, so the box is expected to be square. The label may be a quarter
    // wider than the button and straddles its lower rim.
    const float side = box.size.y;
    parts.icon = AddIcon(parts.object, "Icon", {{0, side * 0.05f}, Vec2(side * 0.62f)}, std::move(icon));
    const Box labelBox{{0, side * 0.06f}, {side * 1.25f, side * 0.3f}, Bottom};
    parts.label = AddCaption(parts.object, "Label", labelBox, std::move(text));
    return parts;
}

ButtonParts AddDeclineButton(Ref<Object> parent, Vec2 at, std::string text) {
    ButtonParts parts = AddKey(parent, "Decline", {at, {320, 84}}, CapsuleSprite());
    parts.face->color = Sand;
    parts.label = AddLabel(parts.object, "Label", {{0, 0}, {280, 48}}, std::move(text));
    parts.label->color = Lighter(Ink, 0.2f);
    return parts;
}

// Attaches no action: the caller adds one, or uses AddPlainCloseButton.
ButtonParts AddCloseButton(Ref<Object> card) {
    ButtonParts parts = AddKey(card, "Close", {{-30, -28}, Vec2(116), TopRight}, BadgeSprite(Red));
    parts.icon = AddIcon(parts.object, "Icon", {{0, 3}, Vec2(54)}, CrossSprite());
    return parts;
}

Ref<Image> AddShowpiece(Ref<Object> parent, const Box& box, Sprite picture) {
    const auto stage = AddGroup(parent, "Showpiece", box);
    // The rays are square and measured by the shorter side, so a box of 400 by 300 gets rays of
    // 420. They turn on an object of their own, which leaves the picture upright.
    const auto rays = AddIcon(stage, "Rays", {{0, 0}, Vec2(std::min(box.size.x, box.size.y) * 1.4f)}, RaysSprite());
    rays->color = Gold.WithAlpha(0.6f);
    rays->Owner()->Add<Spin>();
    const auto image = AddIcon(stage, "Picture", {{0, 0}, box.size}, std::move(picture));
    image->preserveAspect = true;
    return image;
}

PanelParts MakePanel(std::string name, Vec2 cardSize, Color ribbon, std::string title, Sprite titleIcon) {
    const auto root = Object::Create(std::move(name));
    root->Add<UIRect>()->Stretch();
    const auto backdrop = root->Add<Image>();
    backdrop->color = Rgb(0x1c1430, 0.62f);
    backdrop->blocksTouches = true;

    const auto card = AddGroup(root, "Card", {{0, 0}, cardSize});
    // The motion sits on the card and not on the root, so the backdrop does not pop in with it.
    card->Add<PopIn>();
    AddLayer(card, "Paper", CardSprite(), -CardMargin);
    // A card 800 wide gets a ribbon of 650; from 910 on it stays at 760.
    const float ribbonWidth = std::min(cardSize.x - 150, 760.f);
    return {root, card, AddRibbon(card, ribbonWidth, ribbon, std::move(title), std::move(titleIcon))};
}

ButtonParts AddPlainCloseButton(const PanelParts& panel) {
    return AddCloseButton(panel.card).OnClick(panel.root, [root = panel.root] { root->SetActive(false); });
}

Ref<Object> AddBillboard(Ref<Object> parent, std::string name, Vec3 at, Vec2 size) {
    const auto canvas = AddWorldCanvas(parent, std::move(name), at, size);
    canvas->facesCamera = true;
    canvas->onTop = true;
    canvas->keepsOnScreen = true;
    canvas->sharing = Canvas::Sharing::GivesWay;
    return canvas->Owner();
}

Ref<Object> AddFloorDecal(Ref<Object> parent, std::string name, Vec3 at, Vec2 size) {
    constexpr float AboveTheFloor = 0.04f;
    at.y = std::max(at.y, AboveTheFloor);
    const auto decal = AddWorldCanvas(parent, std::move(name), at, size)->Owner();
    // Sets the turn after the decal has its parent, and not as a local one as AddSideBubble does,
    // so that the parent's yaw is not added to it.
    decal->SetEuler({90, 0, 0});
    return decal;
}

Ref<Image> AddBubble(Ref<Object> parent, std::string name, const Box& box) {
    const auto bubble = AddIcon(parent, std::move(name), box, BubbleSprite());
    // The tail's middle is 8 units below the edge and it is 32 high, so its top 8 units overlap
    // the bubble and paint over the border there.
    AddIcon(bubble->Owner(), "Tail", {{0, -8}, {48, 32}, Bottom}, BubbleTailSprite());
    return bubble;
}

Ref<Image> AddSideBubble(Ref<Object> parent, std::string name, const Box& box, bool pointsLeft) {
    const float outwards = pointsLeft ? -1 : 1;
    const auto bubble = AddIcon(parent, std::move(name), box, BubbleSprite());
    const Box tail{{8 * outwards, 0}, {48, 32}, pointsLeft ? Left : Right};
    // The tail is painted pointing down. A turn of -90 degrees points it left and one of 90 points
    // it right.
    AddIcon(bubble->Owner(), "Tail", tail, BubbleTailSprite())->Owner()->SetLocalEuler({0, 0, 90 * outwards});
    return bubble;
}

Ref<Image> AddDashedOutline(Ref<Object> parent, std::string name, const Box& box, Color color) {
    // The dashes are painted for this size, so resizing the rectangle afterwards would stretch
    // them.
    const auto outline = AddIcon(parent, std::move(name), box, DashedSprite(box.size));
    outline->color = color;
    return outline;
}

}  // namespace content::ui

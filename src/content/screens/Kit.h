#pragma once

#include <string>

#include "content/Content.h"
#include "engine/ui/Widgets.h"

// The pieces that every screen is made of, so that they all look like one game. Each `Add…` makes a named child of
// `parent`; playtest's `tap` finds controls by those names.
namespace content::ui {

inline constexpr Color Ink = Rgb(0x5a3826);  ///< Text on cream, and outlines.
inline constexpr Color Cream = Rgb(0xfff6e0);
inline constexpr Color Sand = Rgb(0xf3e0b8);  ///< Rows and wells on a card.
inline constexpr Color Green = Rgb(0x55c845);
inline constexpr Color Blue = Rgb(0x38a5f5);
inline constexpr Color Grey = Rgb(0xaaa6a0);
inline constexpr Color Red = Rgb(0xf0503f);
inline constexpr Color Orange = Rgb(0xff9d2b);
inline constexpr Color Gold = Rgb(0xffcf33);
inline constexpr Color Purple = Rgb(0xa46bea);

/// Where a child lies: its middle, from a point of the parent given in fractions.
struct Box {
    Vec2 at{0};
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
};

Sprite CoinIcon();
Sprite GemIcon();
Sprite StarIcon();
Sprite TicketIcon();
/// Marks what is paid for by watching an advertisement.
Sprite VideoIcon();
/// A white, nine-sliced rounded rectangle, to be tinted.
Sprite RoundedSprite();
/// A white disc, to be tinted.
Sprite DiscSprite();
/// A nine-sliced button face with a gloss and a darker lip. Green buys, blue watches an advertisement, grey is off.
Sprite ButtonSprite(Color color);
/// A glossy round button face.
Sprite BadgeSprite(Color color);
/// A nine-sliced, bordered tile with a soft shadow, for what stands out on a card.
Sprite TileSprite(Color color);
/// A white tick in a green disc.
Sprite TickIcon();
/// A fat yellow arrow that points up.
Sprite ArrowIcon();
/// An emoji with a drop shadow, which lifts it off a coloured ground.
Sprite Sticker(const std::string& glyph);

inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// A dormant object with a rectangle: the root of a template.
Ref<Object> MakeGroup(std::string name, const Box& box = {});
Ref<Object> AddGroup(Ref<Object> parent, std::string name, const Box& box = {});
/// Fills its parent.
Ref<Object> AddCover(Ref<Object> parent, std::string name);
Ref<Image> AddIcon(Ref<Object> parent, std::string name, const Box& box, Sprite sprite);
Ref<Image> AddPlate(Ref<Object> parent, std::string name, const Box& box, Color color);
/// The dark capsule under a caption that lies over the world.
Ref<Object> AddPill(Ref<Object> parent, std::string name, const Box& box);
/// Plain text in `Ink`, sized to the box's height.
Ref<Text> AddLabel(Ref<Object> parent, std::string name, const Box& box, std::string text);
/// Big white text with an outline: numbers, titles, and whatever lies over the world.
Ref<Text> AddCaption(Ref<Object> parent, std::string name, const Box& box, std::string text);
/// Answers the image that fills; its parent is the trough.
Ref<Image> AddBar(Ref<Object> parent, std::string name, const Box& box, Color color);
/// A red dot at the parent's top right corner, hidden at first.
Ref<Image> AddHintDot(Ref<Object> parent);
/// A tapping hand whose finger tip is at that point, hidden at first.
Ref<Object> AddPointingHand(Ref<Object> parent, std::string name, Vec2 at);

struct ButtonParts {
    Ref<Object> object;
    Ref<Button> button;
    Ref<Image> face;
    Ref<Text> label;
    /// Empty when it has none.
    Ref<Image> icon;

    template <class Target, class F>
    ButtonParts OnClick(Target target, F function) const {
        button->onClick.Add(target, std::move(function));
        return *this;
    }
};
ButtonParts AddButton(Ref<Object> parent, std::string name, const Box& box, Color color, std::string text,
                      Sprite icon = {});
/// A round icon button with a short label beneath.
ButtonParts AddRoundButton(Ref<Object> parent, std::string name, const Box& box, Color color, Sprite icon,
                           std::string text = {});
/// The quiet way out of an offer, named "Decline".
ButtonParts AddDeclineButton(Ref<Object> parent, Vec2 at, std::string text = "不，谢谢");
/// A red cross on the card's top right corner, named "Close".
ButtonParts AddCloseButton(Ref<Object> card);
/// A large picture on slowly turning rays.
Ref<Image> AddShowpiece(Ref<Object> parent, const Box& box, Sprite picture);

struct PanelParts {
    /// Covers its parent with a dimmed backdrop that blocks touches. Dormant, and shown unless the caller hides it.
    Ref<Object> root;
    /// The cream card, which pops in whenever the panel is shown. Its ribbon takes the top 110 units.
    Ref<Object> card;
    Ref<Text> title;
};
PanelParts MakePanel(std::string name, Vec2 cardSize, Color ribbon, std::string title, Sprite titleIcon = {});
/// Hides the panel: for one whose component has no close step of its own.
ButtonParts AddPlainCloseButton(const PanelParts& panel);

// In the world, 100 canvas units are one unit of the floor: the canvas objects below have the scale 0.01, so to pop
// one, scale its parent or a child.

/// A world canvas that faces the camera, over the meshes, kept whole on the screen and stepping aside of the others.
Ref<Object> AddBillboard(Ref<Object> parent, std::string name, Vec3 at, Vec2 size);
/// A world canvas lying on the floor, upright for the camera whatever its parent's yaw so far.
Ref<Object> AddFloorDecal(Ref<Object> parent, std::string name, Vec3 at, Vec2 size);
/// A white speech bubble with its tail at the bottom.
Ref<Image> AddBubble(Ref<Object> parent, std::string name, const Box& box);
/// The dashed outline of a place to stand on.
Ref<Image> AddDashedOutline(Ref<Object> parent, std::string name, const Box& box, Color color = White);

}  // namespace content::ui

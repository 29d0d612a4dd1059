#pragma once

#include "content/screens/Kit.h"

// The paintings behind the kit's widgets, for screens that compose their own.
namespace content::ui {

Color Lighter(Color color, float amount);
/// Darker and more saturated, as a painted shade is.
Color Deeper(Color color, float amount);

/// Nine-sliced, with `CardMargin` of shadow around it.
Sprite CardSprite();
inline constexpr float CardMargin = 24;
/// Stretches only sideways: show it `RibbonHeight` high.
Sprite RibbonSprite(Color color);
inline constexpr float RibbonHeight = 170;
/// White capsules, to be tinted. The second is shaded like a filled tube.
Sprite CapsuleSprite();
Sprite BarSprite();
/// Dark and see-through, in a white rim.
Sprite PillSprite();

Sprite CrossSprite();
Sprite GearIcon();
/// A magnifying glass with a plus or a minus.
Sprite ZoomIcon(bool plus);
Sprite HintSprite();
Sprite RaysSprite();
/// Its finger tip is at `HandTip`, in fractions.
Sprite HandSprite();
inline const Vec2 HandTip{0.25f, 0.93f};
Sprite BubbleSprite();
Sprite BubbleTailSprite();
/// For a rectangle of that size in canvas units.
Sprite DashedSprite(Vec2 size);

/// A speech bubble whose tail is on its left or right side.
Ref<Image> AddSideBubble(Ref<Object> parent, std::string name, const Box& box, bool pointsLeft);

}  // namespace content::ui

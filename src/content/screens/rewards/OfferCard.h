#pragma once

#include <string>

#include "content/screens/Kit.h"
#include "progression/shop/BonusLabels.h"

// What the panels of offers and rewards have in common.
namespace content::ui {

inline constexpr Color Pink = Rgb(0xff7fb0);
inline constexpr Color NightBlue = Rgb(0x5b55c9);
inline constexpr Color Teal = Rgb(0x22bfb0);
/// The letters of what is to be had.
inline constexpr Color Gain = Rgb(0xffe45c);

/// How an offer presents itself, on its own card or on a shelf of the store.
struct Pitch {
    Color color;
    std::string glyph;
    std::string title;
    Sprite picture;
    /// The gain, in big letters.
    std::string headline;
    std::string note = {};
};

Pitch SkateboardPitch();
Pitch DoubleCapacityPitch();
Pitch RobotPitch();
Pitch OfflineEarningsPitch();
inline constexpr char WholeDay[] = "24 小时";

/// A blue button that asks for an advertisement. Without a text it says that it is free.
ButtonParts AddWatchButton(Ref<Object> parent, std::string name, const Box& box, std::string text = {});
/// A capsule that tells how long something lasts. Answers its text, whose parent is the capsule.
Ref<Text> AddDurationBadge(Ref<Object> parent, Vec2 at, std::string text);
/// The coins in hand, for a window that covers the HUD. Answers the amount; the icon is its sibling "Icon".
Ref<Text> AddPurse(Ref<Object> parent, const Box& box);
/// A capsule for each of a skin's bonuses, for the parent to lay out.
BonusLabels AddBonusChips(Ref<Object> parent, float width);

/// A panel with one large picture, a headline and a note, over a main button and a lesser way out.
class OfferCard {
public:
    enum class Ways { One, Two };

    OfferCard(std::string name, const Pitch& pitch, Ways ways = Ways::Two);

    /// Named "WatchButton".
    ButtonParts AddWatch(std::string text = {}) const;
    /// A green button in the watch button's place.
    ButtonParts AddMain(std::string name, std::string text, Sprite icon) const;
    /// These two take the place beneath the main button.
    ButtonParts AddLesser(std::string name, std::string text, Sprite icon) const;
    ButtonParts AddDecline() const;
    Ref<Text> AddDuration(std::string text) const;

    PanelParts panel;
    Ref<Object> root;
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> note;

private:
    Vec2 FromTop(float depth) const;

    float height;
};

}  // namespace content::ui

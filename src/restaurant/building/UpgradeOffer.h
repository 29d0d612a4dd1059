#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/FixtureLevel.h"

namespace game {

/// The next level of a machine or a table, as its menu sells it.
struct UpgradeOffer {
    /// The price at the maximum level.
    static constexpr int NoPrice = -10;

    /// Only the advertisement button is optional.
    struct Widgets {
        Ref<Text> cost;
        Ref<Text> level;
        Ref<Image> fill;
        /// The `Image` on its object takes one of the two sprites.
        Ref<Button> coinButton;
        Ref<Button> adButton;
        Sprite enabled;
        Sprite disabled;
    };

    /// Entry i of `prices` leads from level i + 1 to the next.
    UpgradeOffer(FixtureLevel current, const std::vector<int>& prices);

    FixtureLevel level;
    int price;

    bool IsAffordable() const;
    /// The coin button: clicks, and answers whether the price was paid.
    bool PayWithCoins() const;
    /// The advertisement button. Once it is watched `upgrade` runs; if its target is gone by then, the level is saved.
    void PayWithAd(const Callback<>& upgrade) const;
    void Draw(const Widgets& widgets, const std::string& costText) const;
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

/// The panel that lists the restaurants. It starts hidden, and holds the player still while it is open.
///
/// The lists are indexed by the `RestaurantName` value, and may be short or have gaps. Locks start shown and titles
/// hidden. The cards are children of the map, and start hidden and small.
class Map final : public Component {
public:
    std::vector<Ref<Object>> areasLock;
    std::vector<Ref<Object>> areasTitle;
    /// "You are here".
    std::vector<Ref<Object>> areasYAH;
    std::vector<Ref<Object>> areasPopup;
    std::vector<Ref<Text>> areasIncomeText;
    /// A `Scaler` on or above one pulses until that restaurant was first entered.
    std::vector<Ref<Image>> areasTitleBox;

    /// Opens the card of an unlocked restaurant.
    void OnAreaClicked(int areaIndex);
    void OnClose();
    /// Redraws the offline earnings.
    void CheckForIdle();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

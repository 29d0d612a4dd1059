#pragma once

namespace game {

/// A cell of the shop's grid.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual void UnAsignShopItemSelectionChangedEvent() = 0;
};

}  // namespace game

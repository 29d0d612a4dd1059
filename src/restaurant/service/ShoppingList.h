#pragma once

#include <utility>

#include "core/Game.h"
#include "player/ServiceType.h"

namespace game {

class TakerGiver;

// What every kind of order does with its containers. Their objects are hidden while they ask for nothing.

/// Asks for `count` items of a type.
void OpenTaker(Ref<TakerGiver> taker, ServiceType type, int count);
/// Destroys its items and hides it. An empty link is ignored.
void ClearTaker(Ref<TakerGiver> taker);

/// An order for one or two kinds of item, one or two of each.
class ShoppingList {
public:
    /// Two of each: entry i serves the i-th kind. A container needs two slots.
    std::vector<Ref<TakerGiver>> takers;
    std::vector<Ref<Object>> uiItems;

    const std::vector<std::pair<ServiceType, int>>& BuyingList() const { return buyingList; }
    int ItemsValue() const;
    /// Every container in use is full.
    bool IsOrderCompleted() const;

protected:
    void InitBuyingList(std::vector<ServiceType> choice);
    void ClearTakers();

private:
    std::vector<std::pair<ServiceType, int>> buyingList;
};

}  // namespace game

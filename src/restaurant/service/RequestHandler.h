#pragma once

#include "core/Game.h"
#include "player/ServiceType.h"

namespace game {

class TakerGiver;

/// An order for a number of items of one type, shown in a bubble over a character.
class RequestHandler : public Component {
public:
    /// The bubble. Its object is hidden and shown, as are the takers', so neither is the handler's own.
    Ref<Canvas> canvas;
    /// At least one. The first takes the order, which is never for more items than it has slots.
    std::vector<Ref<TakerGiver>> takers;
    std::vector<Ref<Object>> uiItems;
    bool clearTakersOnEnable = true;

    /// Opens a new order.
    void InitRequestList();
    /// Closes the order and destroys what was delivered.
    void ClearTakers();
    void DisableTakers();
    void HideBubble();

    bool HasRequest() const { return hasRequest; }
    void SetHasRequest(bool value) { hasRequest = value; }
    int OrderCount() const { return orderCount; }
    int FilledOrder() const;
    /// 0 before the first order.
    float OrderFillRatio() const;
    bool IsOrderCompleted() const;
    /// At least one item has come.
    bool IsOneOrderCompleted() const;

protected:
    void OnStart() override;

    Ref<TakerGiver> Taker() const { return takers.empty() ? nullptr : takers.front(); }
    void SetItemType(ServiceType type);

private:
    void OnCreate() override;
    void OnFrame() override;

    virtual int GetMinItemCount() const = 0;
    /// Exclusive, unless it equals the minimum.
    virtual int GetMaxItemCount() const = 0;
    /// Calls `SetItemType`, unless there is nothing to order in this restaurant.
    virtual void InitItemTypes() = 0;
    /// Once for each order.
    virtual void OnOrderCompleted() {}

    std::vector<ServiceType> resturantItems;
    int orderCount = 0;
    bool hasRequest = false;
    bool totalOrderCompleted = false;
};

}  // namespace game

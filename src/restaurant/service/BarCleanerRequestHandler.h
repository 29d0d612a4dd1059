#pragma once

#include "core/Game.h"
#include "player/ServiceType.h"
#include "restaurant/producers/ItemStands.h"
#include "restaurant/service/RequestHandler.h"

namespace game {

class Assistant;
class StackBasedProducer;

/// The bar cleaner's sprays: one is used in each interval, also while the game is closed, and the last one brings an
/// order for more.
///
/// The scene clears `clearTakersOnEnable`, gives the first taker a slot for each level of the producer, and fills every
/// slot with a spray; those beyond the saved stock are removed at start.
class BarCleanerRequestHandler final : public RequestHandler {
public:
    Ref<Assistant> assistant;
    Ref<StackBasedProducer> cleanStuffProducer;
    /// One stand for each level.
    std::vector<Ref<Object>> bases;

    /// Seconds since the start. The sprays are left alone until it reaches 10.
    int RequestDelayCounter() const { return requestDelayCounter; }
    void SetRequestDelayCounter(int value) { requestDelayCounter = value; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    int GetMinItemCount() const override;
    int GetMaxItemCount() const override { return GetMinItemCount(); }
    void InitItemTypes() override { SetItemType(ServiceType::Spray); }
    void OnOrderCompleted() override;

    void UseSpraysWhileAway();
    Routine UseSprays();
    void UseOneSpray();
    void OrderRefill();
    void OnSprayDelivered();
    void OnProducerUpgraded();

    ItemStands stands;
    int requestTimeCounter = 0;
    int requestDelayCounter = 0;
};

}  // namespace game

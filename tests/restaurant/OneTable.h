#pragma once

#include "core/BareRestaurant.h"
#include "engine/physics/Collider.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/CustomerManager.h"

namespace test {

/// A restaurant with an entrance, a queue, a table for two and a bin.
class OneTable : public BareRestaurant {
protected:
    static inline const engine::Vec3 TableSide{8, 0, -1.5f};
    static inline const engine::Vec3 Nowhere{-14, 0, -14};

    engine::Ref<game::Block> table;

    void FurnishRestaurant(engine::Ref<engine::Object> root) final;
    virtual void AddMore(engine::Ref<engine::Object> /*root*/) {}

    static engine::Ref<engine::BoxCollider> AddTrigger(engine::Ref<engine::Object> object, float side);
    /// Revealed from the start, with a build spot.
    static engine::Ref<game::Block> AddBlock(engine::Ref<engine::Object> parent, std::string name, engine::Vec3 at,
                                             int cost);
    /// With that many empty slots.
    static engine::Ref<game::TakerGiver> AddContainer(engine::Ref<engine::Object> parent, int slots);
    static engine::Ref<game::CustomerManager> Customers() { return game::CustomerManager::Instance(); }
    static void PutPlayer(engine::Vec3 at) { Player()->Owner()->SetPosition(at); }
};

}  // namespace test

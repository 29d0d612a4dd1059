#pragma once

#include "core/Game.h"
#include "core/RestaurantName.h"

namespace game {

class Block;
class TrashBuilder;
class VaccumObi;

/// A further zone that must be vacuumed before its first build spot appears.
///
/// Its object carries a `BoxCollider` trigger that meets the collider tagged "PlayerRoot" and covers all the trash, and
/// is first shown when the zone opens. `content` is a child that holds the trash, the dirt and the parked vacuum; it is
/// destroyed in the end, so `starFX` stands outside it, on an object of its own.
class DirtyZone final : public Component {
public:
    RestaurantName restaurantName = RestaurantName::Restaurant1;
    int zoneNumber = 0;
    Ref<Object> content;
    Ref<Object> dirtyPlane;
    Ref<Block> nextBlock;
    Ref<ParticleSystem> starFX;
    /// On the vacuum's handle, which is parked under `vacuumParent`.
    Ref<VaccumObi> vaccumObi;
    Ref<Object> vacuumObject;
    Ref<Object> vacuumParent;
    /// These two are optional.
    Ref<ChannelCounter> channelCounter;
    Ref<Object> vacuumTutCanvas;
    Ref<TrashBuilder> trashParent;

    /// Read from the save, so it also answers for a zone that was never shown.
    bool IsDone() const;
    /// When set, the zone finishes at its next check.
    bool InstantClean() const { return instantClean; }
    void SetInstantClean(bool value) { instantClean = value; }

private:
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Routine WatchTrash();
    bool IsCleared() const;
    Routine Finish();

    bool instantClean = false;
    bool instantOfferShown = false;
};

}  // namespace game

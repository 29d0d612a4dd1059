#pragma once

#include <optional>

#include "core/Game.h"
#include "core/SavedValue.h"
#include "restaurant/building/IBlock.h"
#include "restaurant/building/ZoneName.h"
#include "restaurant/customers/FoodType.h"
#include "restaurant/service/Station.h"

namespace game {

class TrashGenerator;

/// One buildable thing, shown in three stages from two saved flags. The object's name is part of the flags' keys.
///
/// The block's own object stays shown, with its `Station` on it if it has one; the stage objects are its children, and
/// the block shows and hides them. The building is held at scale zero until it is built, and grows from there at every
/// load. So whatever needs its true position before that (a queue's head, a walker and its home) stands outside the
/// building, or the block has `scaleUpOnCreate` off.
class Block final : public Component, public IBlock {
public:
    /// Labels for the designer. The zone that counts is the one whose root the block stands under.
    std::string blockName;
    ZoneName zoneName = ZoneName::Zone1;
    /// The stages, each optional: the pile that hides the spot, the object with the `Builder`, and the built thing.
    Ref<Object> preBuilder;
    Ref<Object> builder;
    Ref<Object> building;
    /// A seat without one is always clean.
    Ref<TrashGenerator> trashGenerator;
    bool visibleFromScrach = false;
    bool unlockedFromScrach = false;
    /// The camera visits a newly revealed spot, once for each load.
    bool zoomOnVisible = false;
    bool scaleUpOnCreate = true;
    /// The object of the block whose building reveals this one's spot.
    Ref<Object> parent;
    /// It seats customers.
    bool isRelaxPosition = false;
    bool effectiveInGameProgress = true;
    /// A toilet's visits between two services.
    int customerMaxAccessCount = 1;
    int starRewardCount = 1;
    float unlockBuilderDelay = 0;
    bool assistantSelectable = true;
    FoodType foodType = FoodType::Burger;
    bool playSfxOnOpen = true;
    /// Raised in this order once it is built: the first for code, the second for the scene.
    Event<> UnlockBuildingEvent;
    Event<> onBuildingUnlocked;
    Event<> onBuilderUnlocked;

    bool isVIPTable = false;
    bool isAssistantTargeted = false;
    int accessCount = 0;

    bool IsBuildingUnlocked() const;
    void SetIsBuildingUnlocked(bool value);
    bool IsBuilderUnlocked() const;
    void SetIsBuilderUnlocked(bool value);

    /// A customer occupies it.
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool value) { isBusy = value; }
    /// Customers were sent to it.
    bool IsTargeted() const { return isTargeted; }
    void SetIsTargeted(bool value) { isTargeted = value; }
    /// Neither busy nor targeted from now on.
    void Vacate() { isBusy = isTargeted = false; }

    Ref<game::Station> Station() const;
    int CustomerCapacity() const;
    bool IsClean() const;
    bool HasNoTrash() const;
    bool IsAccessable() const { return accessCount < customerMaxAccessCount; }
    void ResetAccessCount() { accessCount = 0; }

    /// Shows the stage that the flags call for. `newBlock` marks a spot revealed just now, with its zoom and events.
    void InitBlock(bool newBlock);
    void UnlockBuilder(bool newBlock);
    /// Does nothing when it is built already.
    void UnlockBuilding() override;
    std::function<void()> UnlockInSave() const override;
    /// Whether a new reveal would bring the camera here.
    bool WillZoomOnReveal() const;
    void CameraZoom();

private:
    void OnEnable() override;

    void RevealAsNew();
    void ShowBuilding(bool built);
    void RememberBuildingScale();
    const std::string& BuildingKey() const;
    SavedValue<bool> BuilderFlag() const;

    // Found at first use: a block in a closed zone has had no hook.
    mutable Ref<game::Station> stationComponent;
    mutable std::string buildingKey;
    std::optional<Vec3> buildingOriginalScale;
    bool isZoomed = false;
    bool isBusy = false;
    bool isTargeted = false;
};

}  // namespace game

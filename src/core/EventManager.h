#pragma once

#include <array>
#include <string_view>

#include "core/Instanced.h"
#include "core/SavedValue.h"

namespace game {

/// Keeps the lifetime counts of binned trash and their milestones, and marks the moments that analytics may want.
class EventManager final : public Instanced<EventManager> {
public:
    static constexpr std::array PlayerTrashCountThreshold{1, 5, 50, 200, 500, 1000};
    static constexpr std::array CleanersTrashCountThreshold{1, 5, 50, 200, 500, 1000, 2000, 5000};

    // Held in memory, and saved every ten seconds.
    int PlayerTrashCount() const { return playerTrashCount; }
    void SetPlayerTrashCount(int count) { playerTrashCount = count; }
    int CleanerTrashCount() const { return cleanerTrashCount; }
    void SetCleanerTrashCount(int count) { cleanerTrashCount = count; }

    SAVED_PROPERTY(int, SavedPlayerTrashCount, "PTrCount", 0)
    SAVED_PROPERTY(int, SavedCleanersTrashCount, "CTrCount", 0)
    SAVED_PROPERTY(int, PlayerTrashCountIndex, "PTrCountIndex", 0)
    SAVED_PROPERTY(int, CleanerTrashCountIndex, "CTrCountIndex", 0)
    SAVED_PROPERTY(int, PlayerNextCumulativeTrashCount, "PNCumTrCount", 1)
    SAVED_PROPERTY(int, CleanerNextCumulativeTrashCount, "CNCumTrCount", 1)
    SAVED_PROPERTY(bool, FirstCleanFloorEvent, "FCFloorE", false)
    SAVED_PROPERTY(bool, FirstDeliverSprayToCleanerEvent, "FDSpTCE", false)
    SAVED_PROPERTY(bool, FirstUpgradePopupCloseEvent, "FUPOPCE", false)

    // This edition reports none of these. They are static, so a scene needs no instance for them.
    static void TutorialStepStarted(int /*step*/) {}
    static void TutorialStepCompleted() {}
    static void RewardedAdSuggested(std::string_view /*placementId*/) {}
    static void CompleteAndStartNewLevel() {}

private:
    void OnCreate() override { ClaimInstanceOrDestroy(); }
    void OnStart() override;

    Routine TrackMilestones();

    int playerTrashCount = 0;
    int cleanerTrashCount = 0;
};

}  // namespace game

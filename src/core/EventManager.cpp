/*
 * Loads both trash counts at the start, then every ten seconds moves each milestone on if its
 * count has reached it and saves the counts.
 */
#include "core/EventManager.h"

#include <span>

namespace game {
namespace {

constexpr float LoopDelay = 10;
// The distance between milestones once the list has run out.
constexpr int PlayerStep = 1000;
constexpr int CleanerStep = 5000;

int MilestoneAfter(int reached, int index, std::span<const int> thresholds, int step) {
    // An index within the list gives its entry; past the end, milestones go on by a fixed step.
    // After the player's 1000 the index is 6, so the next is 2000.
    return index >= 0 && index < std::ssize(thresholds) ? thresholds[index] : Saturate(int64_t{reached} + step);
}

}  // namespace

void EventManager::OnStart() {
    // Replaces whatever was counted in memory before this point.
    playerTrashCount = SavedPlayerTrashCount();
    cleanerTrashCount = SavedCleanersTrashCount();
    Run(TrackMilestones());
}

// At most one milestone a pass, however far a count has moved.
Routine EventManager::TrackMilestones() {
    for (;;) {
        co_await Seconds(LoopDelay);

        // A count that jumps to 60 takes three passes: the next milestone goes from 1 to 5, to 50,
        // to 200.
        if (const int next = PlayerNextCumulativeTrashCount(); playerTrashCount >= next) {
            const int index = Saturate(PlayerTrashCountIndex() + 1LL);
            SetPlayerTrashCountIndex(index);
            SetPlayerNextCumulativeTrashCount(MilestoneAfter(next, index, PlayerTrashCountThreshold, PlayerStep));
        }
        if (const int next = CleanerNextCumulativeTrashCount(); cleanerTrashCount >= next) {
            const int index = Saturate(CleanerTrashCountIndex() + 1LL);
            SetCleanerTrashCountIndex(index);
            SetCleanerNextCumulativeTrashCount(MilestoneAfter(next, index, CleanersTrashCountThreshold, CleanerStep));
        }
        SetSavedPlayerTrashCount(playerTrashCount);
        SetSavedCleanersTrashCount(cleanerTrashCount);
    }
}

}  // namespace game

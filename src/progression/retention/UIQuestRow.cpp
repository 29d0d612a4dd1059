/*
 * Writes one quest into the row's widgets.
 */
#include "progression/retention/UIQuestRow.h"

#include <algorithm>

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/retention/Quest.h"

namespace game {

void UIQuestRow::Draw(const Quest& quest) const {
    SetLabel(title, quest.title);
    SetLabel(rewardAmount, std::to_string(quest.reward));
    SetLabel(progressText, fmt::format("{}/{}", quest.progress, quest.goal));
    if (progressImage) {
        // An unfilled daily slot has goal 0; dividing by at least 1 gives it an empty bar.
        progressImage->SetFill(static_cast<float>(quest.progress) / static_cast<float>(std::max(quest.goal, 1)));
    }
    // The button needs an unclaimed quest and the mark a claimed one, so they are not shown
    // together; an unfinished quest shows neither.
    SetShown(claimButton, quest.CanBeClaimed());
    SetShown(completed, quest.isDone() && quest.isRewardClaimed);
}

}  // namespace game

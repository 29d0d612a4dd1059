/*
 * Lets the player pick stars, passes only a top rating on to the manager, and records the rating
 * as submitted whatever the choice.
 */
#include "progression/retention/RateUsPanel.h"

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/retention/RateUsManager.h"

namespace game {

void RateUsPanel::OnShown() {
    // Clears the choice left from an earlier showing.
    OnStarClicked(0);
    SlidingPanel::OnShown();
}

void RateUsPanel::OnStarClicked(int starNum) {
    currentStar = starNum;
    // Stars count from 1 and images from 0, so 3 stars show images 0 to 2.
    for (int i = 0; i < std::ssize(starsImage); ++i) SetShown(starsImage[i], i < starNum);
}

void RateUsPanel::OnSendClicked() {
    constexpr int TopRating = 5;
    if (const auto manager = RateUsManager::Instance(); manager && currentStar == TopRating) manager->RateAndReview();
    RateUsManager::SetRateSubmited(true);
    SlideOut();
}

}  // namespace game

/*
 * Fills the bar by the frame time while the player stands there, then grants the reward and
 * destroys the spot; leaving early empties the bar.
 */
#include "restaurant/building/BuilderAd.h"

#include "engine/ui/Widgets.h"
#include "restaurant/building/BuildEffect.h"

namespace game {

void BuilderAd::OnFrame() {
    if (!PlayerStandsHere()) return;
    progressImage->SetFill(progressImage->Fill() + Time::Delta());
    if (progressImage->Fill() < 1) return;
    PlayBuildSound();
    SpawnBuildEffect(Position());
    Grant();
    Destroy(Owner());
}

void BuilderAd::OnPlayerLeft() { progressImage->SetFill(0); }

}  // namespace game

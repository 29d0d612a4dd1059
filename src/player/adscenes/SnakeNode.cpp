/*
 * Each frame a bag eases toward a point `space` beyond its predecessor, along the player-to-vacuum
 * direction with its height removed.
 */
#include "player/adscenes/SnakeNode.h"

#include "player/CharacterMovement.h"
#include "player/adscenes/SnakeStackManager.h"

namespace game {

void SnakeNode::OnAfterFrame() {
    constexpr int SlowingPlaces = 5;
    constexpr float SlowerByPlace = 2;
    if (!previousBag) return;
    const Vec3 away = Normalized(SnakeStackManager::Instance()->Position() - CharacterMovement::Instance()->Position());
    const Vec3 goal = previousBag->Position() + Vec3(away.x, 0, away.z) * space;
    // At speed 10, place 0 follows at pace 10 and place 3 at 4.
    const float pace = speed - SlowerByPlace * static_cast<float>(std::min(index, SlowingPlaces));
    Owner()->SetPosition(Lerp(Position(), goal, Time::Delta() * pace));
}

}  // namespace game

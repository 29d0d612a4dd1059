/*
 * Turns the camera and shows the upgrade button while the player is in the zone, and steps the
 * vacuum up one level per click. The current level is read from `SnakeStackManager`, so no
 * progress is kept here.
 */
#include "player/adscenes/UpgradeZone.h"

#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "player/adscenes/RunnerZoomManager2.h"
#include "player/adscenes/SnakeStackManager.h"

namespace game {
namespace {

struct Upgrade {
    void (SnakeStackManager::*enable)();
    const char* label;
};

/// From level 1 on.
constexpr std::array<Upgrade, SnakeStackManager::LevelCount - 1> Upgrades{{
    {&SnakeStackManager::EnableVac2, "Level 10"},
    {&SnakeStackManager::EnableVac3, "Level 25"},
    {&SnakeStackManager::EnableVac4, "Level 50"},
    {&SnakeStackManager::EnableVac5, "Level 100"},
}};

}  // namespace

void UpgradeZone::OnCreate() { btnAnim = upgradeButton->Get<Animator>(); }

void UpgradeZone::OnCrossed(Ref<Collider> other, bool inside) {
    if (!other->HasTag(Tags::Player)) return;
    // This is a toggle, so entering and leaving must come in pairs.
    RunnerZoomManager2::Instance()->ToggleRotation();
    upgradeButton->SetActive(inside);
}

void UpgradeZone::OnUpgradeBtnClicked() {
    btnAnim->SetTrigger("Click");
    SnakeStackManager& snake = *SnakeStackManager::Instance();
    if (snake.UpgradeLevel() == SnakeStackManager::LevelCount) return;
    // Level 1 picks entry 0, which enables level 2 and shows "Level 10". The return above keeps
    // the index inside the four entries.
    const Upgrade& next = Upgrades.at(snake.UpgradeLevel() - 1);
    (snake.*next.enable)();
    btnText->text = next.label;
}

}  // namespace game

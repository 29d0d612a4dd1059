/*
 * Keeps the levels of a single character and derives its figures from them and the player tuning,
 * for assistants as well as the player. A purchase takes the base model's path, while a
 * whole-level raise also sends the camera to the character. When the camera reports its arrival,
 * an assistant halts and celebrates, the effect plays, and a timer sets the assistant walking
 * again.
 */
#include "progression/upgrades/UpgradeManager.h"

#include "core/Loader.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "player/ZoomManager.h"
#include "restaurant/cleaning/Assistant.h"

namespace game {

namespace {

constexpr float VisitSeconds = 2.5f;
constexpr float CelebrationSeconds = 2;

}  // namespace

const UpgradeModel::Family UpgradeManager::Characters{
    .tracks = {{Stat::Stack, "-STK"}, {Stat::Speed, "-SPD"}, {Stat::Profit, "-PRF"}, {Stat::Wash, "-Wash"}},
    .prices = &RemoteConfigManager::GetPlayerUpgradeCost,
    .maxLevel = &RemoteConfigManager::GetPlayerMaxUpgradeLevel,
    .placement = "level_up_mfzs",
    .analyticsKey = "player",
    .totalLevelSuffix = "-TotalLevel",
};

UpgradeManager::UpgradeManager() : WorkerUpgradeModel(Characters) {}

void UpgradeManager::OnCreate() {
    // An object named Ann gets keys of the form area, Ann, -STK. Renaming the object loses sight
    // of its saved levels, and two objects of one name in an area share theirs.
    LoadLevels(ToString(Loader::Instance()->CurrentArea()) + Owner()->name);
    agent = GetInChildren<NavAgent>(Hidden::Include);
    assistant = GetInChildren<Assistant>(Hidden::Include);
}

int UpgradeManager::StackCount() const {
    return Grown(Tuning()->PlayerBaseStack(), Tuning()->PlayerUpgradeStackFactor(), Stat::Stack);
}

float UpgradeManager::Speed() const {
    return Grown(Tuning()->PlayerBaseSpeed(), Tuning()->PlayerUpgradeSpeedFactor(), Stat::Speed);
}

float UpgradeManager::Profit() const {
    return Grown(static_cast<float>(Tuning()->GetPlayerBaseProfit()),
                 static_cast<float>(Tuning()->GetPlayerUpgradeProfitFactor()), Stat::Profit);
}

float UpgradeManager::WashingTime() const {
    // Each level takes time off, the first included.
    return Grown(Tuning()->PlayerBaseWashTime(), -Tuning()->PlayerUpgradeWashTimeFactor(), Stat::Wash);
}

std::optional<QuestType> UpgradeManager::AdvancedQuest() const {
    return isMainCharacter ? QuestType::UpgradePlayer : QuestType::UpgradeAssistant;
}

bool UpgradeManager::InterstitialFollows(Stat bought) const { return bought != Stat::Stack || StackCost() != 0; }

void UpgradeManager::UpgradeLevel() {
    // The raise comes first in the test, so the levels rise even when there is nothing for the
    // camera to visit.
    if (!RaiseTotalLevel(maxTotalLevel) || !movingObject) return;

    const auto camera = ZoomManager::Instance();
    // Pause and listener are set before the target is queued, so both are in place when the camera
    // sets off.
    camera->SetPauseTime(VisitSeconds);
    camera->ZoomEndEvent.Add(this, &UpgradeManager::OnCameraArrived);
    camera->zoomArray.push_back(movingObject);
}

void UpgradeManager::OnCameraArrived() {
    if (!isMainCharacter) {
        if (agent) agent->SetStopped(true);
        if (assistant && assistant->anim) assistant->anim->SetTrigger("Upgrade");
        CallAfter(CelebrationSeconds, &UpgradeManager::ResumeAgent);
    }
    if (upgradeVFX) upgradeVFX->Play();
}

void UpgradeManager::ResumeAgent() {
    if (agent) agent->SetStopped(false);
}

}  // namespace game

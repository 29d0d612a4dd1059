/*
 * Drives the robot vacuum between randomly picked seats while it works and sends it home when it
 * stops. `ActiveBot` starts or stops the patrol routine, whose one-second tick both picks
 * destinations and blinks the lamp. The nav agent is switched apart from that, and docking or
 * parking turns it off, so a caller enables the agent before it starts the bot. Speed and paint
 * radius are pulled from the upgrade manager at start and again on its events.
 */
#include "restaurant/cleaning/CleanBot.h"

#include "core/RotatorX.h"
#include "core/Tags.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/service/Station.h"

namespace game {

namespace {
/// It turns to the next seat this far before the last.
constexpr float ArrivalSlack = 1;
constexpr float SearchRadius = 10000;
constexpr float DockSeconds = 0.5f;
constexpr float TurnSeconds = 1;
}  // namespace

Ref<BoxCollider> CleanBot::BotCollider() const { return Get<BoxCollider>(); }

void CleanBot::OnCreate() {
    BotCollider()->SetEnabled(false);
    home = Position();
    SetLight(false);
}

void CleanBot::OnEnable() {
    // Hiding the station stops the patrol, and a run may begin before the station is first shown.
    if (isWorking) ActiveBot(true);
}

void CleanBot::OnStart() {
    const auto upgrades = CleanBotUpgradeManager::Instance();
    upgrades->UpgradeSpeedEvent.Add(this, &CleanBot::OnUpgradeSpeed);
    upgrades->UpgradeRangeEvent.Add(this, &CleanBot::OnUpgradeRange);
    OnUpgradeSpeed();
    OnUpgradeRange();
}

void CleanBot::OnDisable() {
    const auto upgrades = CleanBotUpgradeManager::Instance();
    if (!upgrades) return;
    upgrades->UpgradeSpeedEvent.Remove(this, &CleanBot::OnUpgradeSpeed);
    upgrades->UpgradeRangeEvent.Remove(this, &CleanBot::OnUpgradeRange);
}

void CleanBot::OnUpgradeSpeed() { Get<NavAgent>()->speed = CleanBotUpgradeManager::Instance()->AutoSpeed(); }

void CleanBot::OnUpgradeRange() {
    if (paintSphere) paintSphere->radius = CleanBotUpgradeManager::Instance()->Range();
}

void CleanBot::ActiveBot(bool active) {
    isWorking = active;
    // Stopping first keeps a repeated start from leaving two patrols that fight over the
    // destination.
    patrol.Stop();
    if (active) {
        patrol = Run(Patrol());
    } else {
        Get<NavAgent>()->SetDestination(home);
        SetLight(false);
    }
    ActiveRotators(active);
}

void CleanBot::ActiveAgent(bool active) {
    // It may be gliding into its dock.
    Tween::KillAll(Owner());
    Get<NavAgent>()->SetEnabled(active);
}

void CleanBot::ActiveRotators(bool active) {
    for (const auto& rotator : rotators) rotator->SetEnabled(active);
}

void CleanBot::Dock() {
    ActiveAgent(false);
    // The glide takes half a second and the turn one more, one after the other.
    Tween::Sequence(Owner())
        .Append(Tween::LocalMove(Owner(), Vec3(0), DockSeconds))
        .Append(Tween::LocalRotate(Owner(), NoRotation, TurnSeconds));
    BotCollider()->SetEnabled(false);
}

void CleanBot::Park() {
    ActiveAgent(false);
    Owner()->SetLocalPosition(Vec3(0));
    Owner()->SetLocalRotation(NoRotation);
}

Routine CleanBot::Patrol() {
    const auto agent = Get<NavAgent>();
    PickDestination();
    for (bool odd = true;; odd = !odd) {
        co_await Seconds(1);
        // With a stopping distance of 0.5, the next seat is picked once 1.5 units or less remain.
        // The check runs once a second, so the bot may come closer than that.
        if (agent->RemainingDistance() <= agent->stoppingDistance + ArrivalSlack) PickDestination();
        SetLight(odd);
    }
}

void CleanBot::PickDestination() {
    const auto registry = BlockManager::Instance();
    if (!registry || registry->UnlockedBlocks().empty()) return;
    const Vec3 seat = Random::Pick(registry->UnlockedBlocks())->Station()->AssistantPosition();
    // A seat may lie off the navigation mesh. If no point is found within the radius, the old
    // destination stays and a later tick tries again.
    if (const auto point = Navigation::NearestPoint(seat, SearchRadius)) Get<NavAgent>()->SetDestination(*point);
}

void CleanBot::SetLight(bool lit) {
    if (!body) return;
    // The colour is captured before the lamp is first blackened, as `OnCreate` already comes
    // through here.
    if (!lightColor) lightColor = body->color;
    body->color = lit ? *lightColor : Black;
}

void CleanBot::OnTriggerEnter(Ref<Collider> other) {
    if (soapVFX && other->HasTag(Tags::Carpet)) soapVFX->Play();
}

void CleanBot::OnTriggerExit(Ref<Collider> other) {
    if (soapVFX && other->HasTag(Tags::Carpet)) soapVFX->Stop();
}

}  // namespace game

/*
 * Makes extra food with the timer of `ItemSource` and sells two upgrades, a shorter interval and a
 * larger container. Offers are built afresh from the remote prices and the level at each call, so
 * neither is cached here. The interval and the container's capacity are copies: `OnStart` sets
 * both, and each upgrade has to renew its own. Coins and ads end in the same `UpgradeSpeed` or
 * `UpgradeCapacity`, which raises the level first and then reads the new value.
 */
#include "restaurant/producers/GeneralProducerMachine.h"

#include "core/IfPresent.h"
#include "core/UIHelper.h"
#include "engine/animation/Animator.h"
#include "player/TakerGiver.h"
#include "restaurant/building/BuildEffect.h"
#include "restaurant/building/FixtureLevel.h"

namespace game {

namespace {

using UpgradeTypeEnum = RemoteConfigManager::UpgradeTypeEnum;

constexpr float UpgradeSpotDelay = 5;
/// A new item is not given away before it has landed.
constexpr float SettleSeconds = 0.5f;
constexpr int FramesPerRedraw = 10;

// A producer without a price list gets an empty one.
std::vector<int> Prices(RemoteConfigManager::ProducerName name, UpgradeTypeEnum type) {
    return RemoteConfigManager::Instance()->GetProducerUpgradeCost(name, type).value_or(std::vector<int>());
}

std::string CostText(const UpgradeOffer& offer) {
    return offer.level.IsMaximum() ? "Max" : UIHelper::NumberToDisplayText(offer.price);
}

}  // namespace

std::vector<int> GeneralProducerMachine::SpeedCosts() const { return Prices(producerName, UpgradeTypeEnum::Speed); }
std::vector<int> GeneralProducerMachine::CapacityCosts() const { return Prices(producerName, UpgradeTypeEnum::Stack); }

UpgradeOffer GeneralProducerMachine::Offer(const char* keySuffix, const std::vector<int>& prices) const {
    // There are as many levels as prices, so the last price is never asked.
    return {FixtureLevel(Owner()->Parent()->name + keySuffix, static_cast<int>(prices.size())), prices};
}

UpgradeOffer GeneralProducerMachine::SpeedOffer() const { return Offer("_GProd_SL", SpeedCosts()); }
UpgradeOffer GeneralProducerMachine::CapacityOffer() const { return Offer("_GProd_Cap", CapacityCosts()); }

// Each level takes a fixed time off the base: with a base of 5, a factor of 0.5 and level 4, an
// item takes 3 seconds.
float GeneralProducerMachine::Speed() const {
    const auto tuning = RemoteConfigManager::Instance();
    return tuning->ExtraFoodBaseGenerateTime() -
           tuning->ExtraFoodUpgradeSpeedFactor() * static_cast<float>(SpeedLevel());
}

// The product is formed in 64 bits and then saturated, so large remote values do not overflow an
// `int`. A base of 2 and a factor of 2 give 8 at level 3.
int GeneralProducerMachine::Capacity() const {
    const auto tuning = RemoteConfigManager::Instance();
    return Saturate(tuning->ExtraFoodBaseCapacity() +
                    int64_t{CapacityLevel()} * tuning->ExtraFoodUpgradeCapacityFactor());
}

void GeneralProducerMachine::OnCreate() {
    SetShown(upgradePos, false);
    SetShown(ui, false);
}

// The spot appears some seconds after each enabling, not at once; until then it stays as
// `OnCreate` left it.
void GeneralProducerMachine::OnEnable() { CallAfter(UpgradeSpotDelay, &GeneralProducerMachine::ActiveUpgradePos); }

void GeneralProducerMachine::OnStart() {
    takerGiver->capacity = Capacity();
    generatorInterval = Speed();
    stands.SetUp(bases, CapacityLevel());
}

void GeneralProducerMachine::OnFrame() {
    // Asked before `Work`, so the frame that fills the container still animates, and the motion
    // stops on the next.
    const bool working = HasRoom();
    if (anim) anim->SetEnabled(working);
    for (const auto& motion : anims) motion->SetEnabled(working);

    if (Work(generatorInterval)) {
        takerGiver->SetIsGivingBusy(true);
        giverCounter = 0;
    }
    giverCounter += Time::Delta();
    if (giverCounter > SettleSeconds) {
        takerGiver->SetIsGivingBusy(false);
        giverCounter = 0;
    }
    // The panel is polled, so a new level or price shows within ten frames without any event.
    if (Time::FrameCount() % FramesPerRedraw == 0) DrawPanel();
}

void GeneralProducerMachine::DrawPanel() const {
    const UpgradeOffer speed = SpeedOffer();
    speed.Draw({txtSpeedCost, txtSpeedLevel, imgSpeedFill, speedButton, speedAdButton, btnEnabled, btnDisabled},
               CostText(speed));
    const UpgradeOffer room = CapacityOffer();
    room.Draw(
        {txtCapacityCost, txtCapacityLevel, imgCapacityFill, capacityButton, capacityAdButton, btnEnabled, btnDisabled},
        CostText(room));
}

// The spot goes away only when both levels are at their maximum.
void GeneralProducerMachine::ActiveUpgradePos() {
    SetShown(upgradePos, !SpeedOffer().level.IsMaximum() || !CapacityOffer().level.IsMaximum());
}

void GeneralProducerMachine::UpgradeSpeedWithMoney() {
    if (SpeedOffer().PayWithCoins()) UpgradeSpeed();
}

void GeneralProducerMachine::UpgradeCapacityWithMoney() {
    if (CapacityOffer().PayWithCoins()) UpgradeCapacity();
}

// The level is raised by the callback, not here.
void GeneralProducerMachine::UpgradeSpeedAd() { SpeedOffer().PayWithAd({this, &GeneralProducerMachine::UpgradeSpeed}); }

void GeneralProducerMachine::UpgradeCapacityAd() {
    CapacityOffer().PayWithAd({this, &GeneralProducerMachine::UpgradeCapacity});
}

void GeneralProducerMachine::UpgradeSpeed() {
    // Checked again here, as an ad's callback does not pass through `PayWithCoins`.
    if (!SpeedOffer().level.Raise()) return;
    PlayBuildSound();
    generatorInterval = Speed();
    ActiveUpgradePos();
}

void GeneralProducerMachine::UpgradeCapacity() {
    if (!CapacityOffer().level.Raise()) return;
    PlayBuildSound();
    takerGiver->capacity = Capacity();
    // A full timer lets the next frame with room make an item at once, instead of after a whole
    // interval.
    generatorCounter = generatorInterval;
    stands.Grow(CapacityLevel());
    ActiveUpgradePos();
}

}  // namespace game

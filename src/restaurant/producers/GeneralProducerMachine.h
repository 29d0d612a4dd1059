#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/UpgradeOffer.h"
#include "restaurant/producers/ItemSource.h"
#include "restaurant/producers/ItemStands.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

class Block;

/// The extra-food machine, with a speed level and a capacity level that its own panel sells. It stands in its block's
/// building, and its parent's name is part of both keys.
class GeneralProducerMachine final : public ItemSource {
public:
    /// One stand for each capacity level.
    std::vector<Ref<Object>> bases;
    RemoteConfigManager::ProducerName producerName{};
    /// Where the player opens the panel; shown while there is something to buy.
    Ref<Object> upgradePos;
    Ref<Text> txtSpeedCost;
    Ref<Text> txtCapacityCost;
    Ref<Text> txtSpeedLevel;
    Ref<Text> txtCapacityLevel;
    Ref<Image> imgSpeedFill;
    Ref<Image> imgCapacityFill;
    Ref<Button> speedButton;
    Ref<Button> capacityButton;
    /// These two are optional.
    Ref<Button> speedAdButton;
    Ref<Button> capacityAdButton;
    Sprite btnEnabled;
    Sprite btnDisabled;
    Ref<Block> block;
    /// The panel.
    Ref<Object> ui;
    /// Optional: enabled exactly while the machine works.
    Ref<Animator> anim;
    std::vector<Ref<Component>> anims;

    int SpeedLevel() const { return SpeedOffer().level.Value(); }
    int CapacityLevel() const { return CapacityOffer().level.Value(); }
    int SpeedMaxUpgradeLevel() const { return SpeedOffer().level.Maximum(); }
    int CapacityMaxUpgradeLevel() const { return CapacityOffer().level.Maximum(); }
    std::vector<int> SpeedCosts() const;
    std::vector<int> CapacityCosts() const;
    int SpeedCost() const { return SpeedOffer().price; }
    int CapacityCost() const { return CapacityOffer().price; }
    /// Seconds for each item.
    float Speed() const;
    int Capacity() const;

    void UpgradeSpeedWithMoney();
    void UpgradeCapacityWithMoney();
    void UpgradeSpeedAd();
    void UpgradeCapacityAd();
    /// These two do nothing at the maximum.
    void UpgradeSpeed();
    void UpgradeCapacity();
    void ActiveUpgradePos();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    UpgradeOffer Offer(const char* keySuffix, const std::vector<int>& prices) const;
    UpgradeOffer SpeedOffer() const;
    UpgradeOffer CapacityOffer() const;
    void DrawPanel() const;

    ItemStands stands;
    float generatorInterval = 0;
    float giverCounter = 0;
};

}  // namespace game

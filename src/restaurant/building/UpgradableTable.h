#pragma once

#include "core/Game.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/UpgradeOffer.h"

namespace game {

class Block;
class Station;
class TrashGenerator;

/// A VIP table, whose furniture is bought level by level and which pays a bonus for each washing.
///
/// It stands on the building of `mainBlock`, or elsewhere under that block and above all the trash generators; its
/// parent's name is part of the level's key. The block is first wired as an ordinary table, with the spots and the
/// generator under `normalParent`. Each entry of `buildings` is an object of scale 1 under `vipParent`, whose `Station`
/// lists that level's spots; the spots stand under that level's generator.
class UpgradableTable final : public Component {
public:
    Ref<Object> vipParent;
    Ref<Object> normalParent;
    Ref<Station> mainStation;
    Ref<Block> mainBlock;
    /// One entry for each level.
    std::vector<Ref<Station>> buildings;
    std::vector<Ref<TrashGenerator>> trashGenerators;
    /// Where the player opens the menu. Keep it under `vipParent`.
    Ref<Object> upgradePos;
    /// One entry for each level but the last.
    std::vector<int> upgradeCosts;
    Ref<Text> txtCost;
    Ref<Text> txtLevel;
    Ref<Button> upgradeButton;
    Ref<Button> adButton;
    Ref<Image> imgFill;
    Sprite btnEnabled;
    Sprite btnDisabled;
    Ref<ParticleSystem> moneyVFX;
    /// The menu.
    Ref<Object> ui;

    int Level() const;
    int MaxUpgradeLevel() const;
    int CurrentUpgradeCost() const;

    void UpgradeWithMoney();
    void UpgradeWithAd();
    void UpdateUI();
    void ActiveUpgradePos();
    /// The bonus for a washing; an assistant earns a fifth of it.
    void GenerateMoney(bool isMainPlayer);

private:
    void OnCreate() override;
    void OnStart() override;

    UpgradeOffer Offer() const;
    void Upgrade();
    void SendGuestsAway();
    void SwapFurniture();
    void FinishUpgrade();
    void InstallLevel();
    void SetButtonsInteractable(bool interactable);

    Ref<Object> furniture;
    Tween transition;
};

/// On the menu of a VIP table: redraws it whenever it opens.
class VIPTableUpgradeMenu final : public Component {
public:
    Ref<UpgradableTable> upgradableTable;

private:
    void OnEnable() override { upgradableTable->UpdateUI(); }
};

}  // namespace game

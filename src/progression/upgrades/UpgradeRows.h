#pragma once

#include <vector>

#include "progression/upgrades/UpgradeModel.h"

namespace game {

class UpgradeManager;

/// The fields of a row that belong to one stat, so that the panel and its builder can both walk a row in a loop.
/// Labels and the fill are needed; a button may be left out. A money button carries its `Image` on its own object.
struct StatWidgets {
    UpgradeModel::Stat stat;
    /// The name under which its rewarded offer is reported.
    const char* offer;
    Ref<Text>& level;
    Ref<Text>& cost;
    Ref<Button>& moneyButton;
    Ref<Button>& adButton;
    Ref<Image>& fill;
};

/// The widgets of one tab of the upgrade panel.
class UpgradeRow : public Component {
public:
    Ref<Text> txtSpeedLevel, txtSpeedCost;
    Ref<Button> btnUpgradeSpeed, btnUpgradeSpeedAd;
    Ref<Image> imageSpeedFill;

    /// In the order in which they are shown.
    virtual std::vector<StatWidgets> Stats() = 0;

protected:
    StatWidgets Speed(const char* offer);
};

/// A row of those who bring in money.
class EarnerUpgradeRow : public UpgradeRow {
public:
    Ref<Text> txtProfitLevel, txtProfitCost;
    Ref<Button> btnUpgradeProfit, btnUpgradeProfitAd;
    Ref<Image> imageProfitFill;

protected:
    StatWidgets Profit(const char* offer);
};

/// A row of those who also carry and wash.
class WorkerUpgradeRow : public EarnerUpgradeRow {
public:
    Ref<Text> txtStackLevel, txtStackCost, txtWashLevel, txtWashCost;
    Ref<Button> btnUpgradeStack, btnUpgradeStackAd, btnUpgradeWash, btnUpgradeWashAd;
    Ref<Image> imageStackFill, imageWashFill;

protected:
    StatWidgets Stack(const char* offer);
    StatWidgets Wash(const char* offer);
};

class UIPlayerUpgradeRow final : public WorkerUpgradeRow {
public:
    /// Set by the panel.
    Ref<UpgradeManager> upgradeManager;

    std::vector<StatWidgets> Stats() override;
};

class UICleanersUpgradeRow final : public WorkerUpgradeRow {
public:
    std::vector<StatWidgets> Stats() override;
};

class UICustomersUpgradeRow final : public EarnerUpgradeRow {
public:
    std::vector<StatWidgets> Stats() override;
};

class UICleanBotUpgradeRow final : public UpgradeRow {
public:
    Ref<Text> txtRangeLevel, txtRangeCost, txtActiveTimeLevel, txtActiveTimeCost;
    Ref<Button> btnUpgradeRange, btnUpgradeRangeAd, btnUpgradeActiveTime, btnUpgradeActiveTimeAd;
    Ref<Image> imageRangeFill, imageActiveTimeFill;

    std::vector<StatWidgets> Stats() override;
};

}  // namespace game

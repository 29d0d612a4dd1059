/*
 * Bundles the widgets of each row by stat, so the panel can bind and draw them all in one loop.
 * The shared helpers fill in the widgets, and each concrete row picks its stats, their order and
 * the offer names. The bundles hold references to the row's fields and must not outlive the row.
 */
#include "progression/upgrades/UpgradeRows.h"

namespace game {

using Stat = UpgradeModel::Stat;

StatWidgets UpgradeRow::Speed(const char* offer) {
    // The values go by position: level label before cost label, coin button before advertisement
    // button. Swapped neighbours of one type would still compile.
    return {Stat::Speed, offer, txtSpeedLevel, txtSpeedCost, btnUpgradeSpeed, btnUpgradeSpeedAd, imageSpeedFill};
}

StatWidgets EarnerUpgradeRow::Profit(const char* offer) {
    return {Stat::Profit, offer, txtProfitLevel, txtProfitCost, btnUpgradeProfit, btnUpgradeProfitAd, imageProfitFill};
}

StatWidgets WorkerUpgradeRow::Stack(const char* offer) {
    return {Stat::Stack, offer, txtStackLevel, txtStackCost, btnUpgradeStack, btnUpgradeStackAd, imageStackFill};
}

StatWidgets WorkerUpgradeRow::Wash(const char* offer) {
    return {Stat::Wash, offer, txtWashLevel, txtWashCost, btnUpgradeWash, btnUpgradeWashAd, imageWashFill};
}

std::vector<StatWidgets> UIPlayerUpgradeRow::Stats() {
    return {Stack("PlayerUpgradeStack"), Speed("PlayerUpgradeSpeed"), Profit("PlayerUpgradeProfit"),
            Wash("PlayerUpgradeWash")};
}

std::vector<StatWidgets> UICleanersUpgradeRow::Stats() {
    return {Stack("CleanerUpgradeStack"), Speed("CleanerUpgradeSpeed"), Profit("CleanerUpgradeProfit"),
            Wash("CleanerUpgradeWash")};
}

std::vector<StatWidgets> UICustomersUpgradeRow::Stats() {
    return {Speed("CustomerUpgradeSpeed"), Profit("CustomerUpgradeProfit")};
}

std::vector<StatWidgets> UICleanBotUpgradeRow::Stats() {
    // Range and active time are put together here because no other row has them.
    return {{Stat::Range, "CleanBotUpgradeRange", txtRangeLevel, txtRangeCost, btnUpgradeRange, btnUpgradeRangeAd,
             imageRangeFill},
            Speed("CleanBotUpgradeSpeed"),
            {Stat::ActiveTime, "CleanBotUpgradeActiveTime", txtActiveTimeLevel, txtActiveTimeCost, btnUpgradeActiveTime,
             btnUpgradeActiveTimeAd, imageActiveTimeFill}};
}

}  // namespace game

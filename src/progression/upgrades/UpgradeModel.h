#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "progression/retention/QuestType.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

/// What the four upgrade managers share: levels that count from 1 and live in the save store, priced by the current
/// restaurant's lists, and raised with coins or a rewarded advertisement. Until it is created, every level reads 1.
class UpgradeModel : public Component {
public:
    using Stat = RemoteConfigManager::UpgradeTypeEnum;

    /// The price of a stat that cannot rise any further.
    static constexpr int NoPrice = -10;

    /// Each is raised after its level has been saved and the panel redrawn.
    Event<> UpgradeStackEvent;
    Event<> UpgradeSpeedEvent;
    Event<> UpgradeProfitEvent;
    Event<> UpgradeWashEvent;
    Event<> UpgradeRangeEvent;
    Event<> UpgradeActiveTimeEvent;

    /// Set by every level step, and cleared by whoever celebrates it.
    bool IsUpgraded() const { return isUpgraded; }
    void SetIsUpgraded(bool value) { isUpgraded = value; }

    int Level(Stat stat) const;
    void SetLevel(Stat stat, int level);
    /// These parse a price list: keep them out of per-frame code.
    int MaxLevel(Stat stat) const;
    int Cost(Stat stat) const;
    bool CanAfford(Stat stat) const;
    /// Whether the coins cover some price above 0.
    bool HasAffordableUpgrade() const;

    void UpgradeWithMoney(Stat stat);
    void UpgradeWithAd(Stat stat);
    /// The level step itself. Does nothing at the maximum.
    void Upgrade(Stat stat);

protected:
    struct Track {
        Stat stat;
        const char* keySuffix;
    };

    /// What sets one manager apart from the others.
    struct Family {
        std::vector<Track> tracks;
        RemoteConfigManager::PriceList (RemoteConfigManager::*prices)(Stat) const;
        int (RemoteConfigManager::*maxLevel)(Stat) const;
        const char* placement;
        const char* analyticsKey;
        /// For those that also rise by whole levels.
        const char* totalLevelSuffix = nullptr;
    };

    explicit UpgradeModel(const Family& family) : family(family) {}

    static Ref<RemoteConfigManager> Tuning() { return RemoteConfigManager::Instance(); }

    /// Fixes the save keys, and writes every level back so that a new save holds them all.
    void LoadLevels(const std::string& keyPrefix);

    /// `base` plus one `step` for each level, the first included.
    int Grown(int base, int step, Stat stat) const;
    float Grown(float base, float step, Stat stat) const;

    int TotalLevel() const;
    void SetTotalLevel(int level);
    /// Raises the whole, stack and speed levels together. Answers false, and does nothing, at the cap.
    bool RaiseTotalLevel(int cap);

private:
    static constexpr size_t StatCount = 6;

    virtual std::optional<QuestType> AdvancedQuest() const { return {}; }
    virtual bool InterstitialFollows(Stat /*bought*/) const { return true; }

    const std::string& Key(Stat stat) const { return keys.at(static_cast<size_t>(stat)); }
    const Event<>& EventOf(Stat stat) const;
    void ReportLevels() const;

    const Family& family;
    std::array<std::string, StatCount> keys;
    std::string totalLevelKey;
    bool isUpgraded = false;
};

}  // namespace game

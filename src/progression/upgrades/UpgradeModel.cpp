/*
 * Reads and raises the levels kept in the save store, and does the buying for all upgrade
 * managers. LoadLevels must run first, because it builds the keys that the other methods use.
 * Coins and advertisements both end in Upgrade, which saves the level, redraws the panel, raises
 * the stat's event and then deals with quest and analytics.
 */
#include "progression/upgrades/UpgradeModel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/storage/Prefs.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "progression/panels/Rewards.h"
#include "progression/retention/QuestManager.h"
#include "progression/upgrades/UpgradePanel.h"

namespace game {

namespace {

// A missing entry, a zero or a negative one reads as level 1, which keeps the price index in Cost
// from going below 0.
int SavedLevel(const std::string& key) { return std::max(1, Prefs::GetInt(key, 1)); }

bool RaiseSavedLevel(const std::string& key, int maxLevel) {
    const int level = SavedLevel(key);
    if (level >= maxLevel) return false;
    Prefs::SetInt(key, level + 1);
    return true;
}

bool CoinsCover(int price) { return GameManager::Instance()->CoinAmount() >= static_cast<float>(price); }

void RedrawPanel() {
    if (const auto panel = UpgradePanel::Instance()) panel->UpdateUI();
}

}  // namespace

void UpgradeModel::LoadLevels(const std::string& keyPrefix) {
    for (const Track& track : family.tracks) {
        // The key has to be set before Level and SetLevel can use it.
        keys.at(static_cast<size_t>(track.stat)) = keyPrefix + track.keySuffix;
        SetLevel(track.stat, Level(track.stat));
    }
    if (family.totalLevelSuffix) {
        totalLevelKey = keyPrefix + family.totalLevelSuffix;
        SetTotalLevel(TotalLevel());
    }
}

int UpgradeModel::Level(Stat stat) const { return SavedLevel(Key(stat)); }
void UpgradeModel::SetLevel(Stat stat, int level) { Prefs::SetInt(Key(stat), level); }
int UpgradeModel::TotalLevel() const { return SavedLevel(totalLevelKey); }
void UpgradeModel::SetTotalLevel(int level) { Prefs::SetInt(totalLevelKey, level); }

int UpgradeModel::MaxLevel(Stat stat) const { return std::invoke(family.maxLevel, *Tuning(), stat); }

int UpgradeModel::Cost(Stat stat) const {
    const auto prices = std::invoke(family.prices, *Tuning(), stat);
    // Level 1 pays the first price, at index 0. With four prices, level 5 gives index 4, which is
    // past the end, so the answer is NoPrice.
    const size_t index = static_cast<size_t>(Level(stat)) - 1;
    return prices && index < prices->size() ? (*prices)[index] : NoPrice;
}

bool UpgradeModel::CanAfford(Stat stat) const { return Level(stat) < MaxLevel(stat) && CoinsCover(Cost(stat)); }

bool UpgradeModel::HasAffordableUpgrade() const {
    return std::ranges::any_of(family.tracks, [this](const Track& track) {
        const int price = Cost(track.stat);
        // NoPrice is negative and any purse would cover it, hence the test for a price above 0.
        return price > 0 && CoinsCover(price);
    });
}

// The product is formed in 64 bits, so it cannot overflow before Saturate. Base 2 and step 3 give
// 11 at level 3.
int UpgradeModel::Grown(int base, int step, Stat stat) const { return Saturate(base + int64_t{Level(stat)} * step); }

float UpgradeModel::Grown(float base, float step, Stat stat) const {
    return base + step * static_cast<float>(Level(stat));
}

void UpgradeModel::UpgradeWithMoney(Stat stat) {
    AudioManager::Play(&AudioManager::click);
    if (!CanAfford(stat)) return;

    // Pay before the step: after Upgrade, Cost would already answer the next level's price.
    GameManager::Instance()->DecreaseCoinAmount(Cost(stat));
    Upgrade(stat);
    if (InterstitialFollows(stat)) KestAdsManager::Instance()->ShowCutScreenAdDelay("level_up", false, 0);
}

void UpgradeModel::UpgradeWithAd(Stat stat) {
    AudioManager::Play(&AudioManager::click);
    // The model may be gone when the callback runs. Key and maximum are therefore copied now, and
    // the level is still saved, though without event, sound or quest.
    Rewards::WatchAd(family.placement, [model = Ref(this), stat, key = Key(stat), maxLevel = MaxLevel(stat)] {
        if (model) {
            model->Upgrade(stat);
        } else {
            RaiseSavedLevel(key, maxLevel);
        }
    });
}

void UpgradeModel::Upgrade(Stat stat) {
    if (!RaiseSavedLevel(Key(stat), MaxLevel(stat))) return;

    RedrawPanel();
    EventOf(stat).Raise();
    AudioManager::Play(&AudioManager::newItem);
    if (const auto quests = QuestManager::Instance(); quests && AdvancedQuest())
        quests->CompleteQuest(*AdvancedQuest());
    isUpgraded = true;
    ReportLevels();
}

bool UpgradeModel::RaiseTotalLevel(int cap) {
    // The cap bounds the whole level only; stack and speed each rise by one without a look at
    // MaxLevel.
    if (!RaiseSavedLevel(totalLevelKey, cap)) return false;

    for (const Stat stat : {Stat::Stack, Stat::Speed}) SetLevel(stat, Saturate(int64_t{Level(stat)} + 1));
    RedrawPanel();
    UpgradeStackEvent.Raise();
    UpgradeSpeedEvent.Raise();
    return true;
}

const Event<>& UpgradeModel::EventOf(Stat stat) const {
    // In the order of `Stat`.
    const std::array events{&UpgradeStackEvent, &UpgradeSpeedEvent, &UpgradeProfitEvent,
                            &UpgradeWashEvent,  &UpgradeRangeEvent, &UpgradeActiveTimeEvent};
    return *events.at(static_cast<size_t>(stat));
}

void UpgradeModel::ReportLevels() const {
    int64_t sum = 0;
    // Levels 3, 4, 1 and 2 are reported as 10; the whole level is not counted.
    for (const Track& track : family.tracks) sum += Level(track.stat);
    OrvoAnalysis::OnTjCustom("self_upgrade", family.analyticsKey, std::to_string(sum));
}

}  // namespace game

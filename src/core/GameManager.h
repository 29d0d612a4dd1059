#pragma once

#include "core/CurrencyType.h"
#include "core/Instanced.h"
#include "core/RestaurantName.h"
#include "engine/ui/Sprite.h"
#include "player/ServiceType.h"

namespace game {

class Block;
class RewardPosition;
class Station;

/// One row of the catalogue of carried items.
struct ProducerItem {
    ServiceType serviceType = ServiceType::Hamber;
    /// Carries an `Item`.
    Template prefab;
    Sprite icon;
};

/// The root of a restaurant scene: the wallet, the restaurant's progress, and the scene's common references.
/// It stands first in the tree, so that its hooks run before everybody else's.
class GameManager final : public Instanced<GameManager> {
public:
    // The pace, flight time and arc of a piece that is handed over.
    static constexpr float MoveObjectsInterval = 0.04f;
    static constexpr float MoveObjectsDuration = 0.2f;
    static constexpr float JumpPower = 2;
    static constexpr int NumJump = 1;
    /// More than this fraction of a restaurant's progress opens the next one.
    static constexpr float NextAreaUnlockPercent = 0.9f;

    Event<> OnSkipitAmountChanged;
    /// Both start hidden; the tuning chooses one.
    Ref<engine::Joystick> dynamicJoystick;
    Ref<engine::Joystick> floatingJoystick;
    int collectableMoneyValue = 2;
    bool extraFoodEnabled = true;
    std::vector<ProducerItem> producerItems;
    Ref<Station> cashDesk;
    Ref<Station> trashBin;
    Ref<Station> assistantStart;
    Ref<Object> gate;
    /// Where free money and boosters appear. Not empty.
    std::vector<Ref<RewardPosition>> rewardLocations;
    Template assistantPrefab;
    Template createBlockVFX;
    Template dirtyBlockVFX;
    Template cleanBlockParticleVFX;
    Template puffVFX;
    Ref<Animator> moneyBoxAnim;
    Ref<Block> nextLevelBlock;
    std::vector<Ref<Object>> VIPZoneCustomers;
    Ref<Object> petParent;
    float trashGeneratorInterval = 1;
    Ref<Object> investorZone3;

    // The restaurant

    Ref<engine::Joystick> Joystick() const { return joystick; }
    RestaurantName CurrentArea() const { return currentArea; }
    /// Whether the first-visit clean-up is done. In memory only: `Loader` saves it.
    bool CurrentAreaDirtyIsDone() const { return currentAreaDirtyIsDone; }
    void SetCurrentAreaDirtyIsDone(bool done) { currentAreaDirtyIsDone = done; }
    int CurrentAreaProgress() const;
    bool EndArea() const { return endArea; }
    void SetEndArea(bool value) { endArea = value; }
    int LostObjectCount() const { return lostObjectCount; }
    void SetLostObjectCount(int count);
    static int nightDuration();

    void IncreaseAreaProgress(int progressAmount);
    /// Opens every restaurant whose predecessor is far enough along.
    void CheckRestaurantUnlocked();
    /// Flies the camera to `nextLevelBlock` and reveals its build spot.
    void ShowUnlockedArea();
    void BringInvestorZone3();

    // Lookups

    /// Empty when the scene has no bin.
    Ref<Station> GetNearestTrashBin(Ref<Object> from) const;
    /// The free spot in an open zone that is nearest to the player, or else the first one.
    Ref<Object> GetNearestRewardPosition() const;
    /// Throws when the catalogue has no such item.
    const Template& GetItemPrefab(ServiceType type) const;
    /// Empty when the catalogue has no such item.
    Sprite GetItemIcon(ServiceType type) const;

    // Feedback

    void PlayPuffParticle(Vec3 position);
    void MoneyTextScaleAnimation();
    void PlayHapticLight() {}
    void PlayHapticSoft() {}

    // The wallet. Coins and gems are held in memory: each writer says whether it saves, and whatever is unsaved is
    // saved on leaving the restaurant, on pause and on quit.

    /// Coins for one money item.
    static constexpr int MoneyValue() { return 1; }
    static int VIPCustomerGemValue();

    float CoinAmount() const { return coinAmount; }
    /// Shows it at once, and does not save.
    void SetCoinAmount(float amount);
    /// The label counts up to it, starting after `uiDelay` seconds.
    void AddToCoin(int value, bool saveToDisk, float uiDelay);
    /// Saves. The caller checks the price first.
    void DecreaseCoinAmount(int amount);
    void SaveCoinAmount();
    void Add10KButton();

    int GemAmount() const { return gemAmount; }
    /// Shows it at once, and does not save.
    void SetGemAmount(int amount);
    /// Saves.
    void AddGem(int value, bool doEffect);
    /// Does not save.
    void DecreaseGem(int value);
    void SaveGemAmount();

    /// Coins and gems.
    void SaveWallet();

    int SkipItAmount() const { return skipItAmount; }
    void SetSkipItAmount(int amount);
    int TicketAmount() const { return ticketAmount; }
    void SetTicketAmount(int amount);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void ReadWallet();
    void LoadWallet();
    void RestoreProgression();
    void UnlockNextlevelBlock();
    const ProducerItem* FindItem(ServiceType type) const;

    float coinAmount = 0;
    int gemAmount = 0;
    int ticketAmount = 0;
    int skipItAmount = 0;
    int lostObjectCount = 0;
    Ref<engine::Joystick> joystick;
    RestaurantName currentArea = RestaurantName::Restaurant1;
    bool currentAreaDirtyIsDone = false;
    bool endArea = false;
};

}  // namespace game

#pragma once

#include <array>

#include "core/Instanced.h"
#include "core/RestaurantName.h"
#include "core/SavedValue.h"

namespace game {

enum class VipZone { VipZone1, VipZone2, VipZone3 };

/// The saved keys that several parts of the game share, and a few counters that last for one run.
class PlayerPrefsManager final : public Instanced<PlayerPrefsManager> {
public:
    enum class Market { GooglePlay, Test };
    static constexpr Market MarketName = Market::GooglePlay;
    static constexpr int AreasCount = AllRestaurants.size();
    /// Shown when the progress cannot be saved for a while; the game keeps trying.
    static constexpr const char* SavingFailsNotice = "无法保存游戏进度，正在重试！";

    /// The stars of each restaurant. The tuning may replace the first.
    std::array<int, AreasCount> areasMaxProgress{200, 200, 200, 200, 200};

    // Restaurants

    int GetAreaMaxProgress(RestaurantName name) const;
    float GetAreaProgressAmount01(RestaurantName name) const;
    static int GetRestaurantCurrentProgress(RestaurantName name);
    static void SetRestaurantCurrentProgress(RestaurantName name, int value);
    static bool GetRestaurantUnlocked(RestaurantName name);
    /// Reports to analytics the first time.
    static void SetRestaurantUnlocked(RestaurantName name);
    static bool GetRestaurantStarted(RestaurantName name);
    static void SetRestaurantStarted(RestaurantName name);
    static bool GetRestaurantStartedForAnalytics(RestaurantName name);
    static void SetRestaurantStartedForAnalytics(RestaurantName name);
    static bool GetRestaurantCompleted(RestaurantName name);
    static void SetRestaurantCompleted(RestaurantName name);
    /// Zones count from 1.
    static bool GetRestaurantDirtyPartDone(RestaurantName name, int zone);
    static void SetRestaurantDirtyPartDone(RestaurantName name, int zone);

    // VIP zones

    static int GetVipZoneLevel(VipZone zone);
    static void SetVipZoneLevel(VipZone zone, int level);
    static bool IsVipZoneUnlocked(VipZone zone);
    static void UnlockVipZone(VipZone zone);
    static int GetGamePausedTimestamp(VipZone zone);
    static void SetGamePausedTimestamp(VipZone zone, int timestamp);

    // What happens once

    SAVED_PROPERTY(bool, IsFirstGameOpen, "IFGO", true)
    SAVED_PROPERTY(ExactlyOne, MapTutDone, "MapTutorial", false)
    SAVED_PROPERTY(bool, IsGameEnded, "GameEnded", false)
    SAVED_PROPERTY(bool, RewardZoomDone, "RewardZoom", false)
    SAVED_PROPERTY(bool, IsPurchaseSkateboardPopupShown, "PSktPS", false)
    SAVED_PROPERTY(bool, IsPurchaseDoubleCapacityPopupShown, "PDlCapPS", false)
    SAVED_PROPERTY(bool, IsPurchaseCleanBotPopupShown, "PClBtPS", false)
    SAVED_PROPERTY(bool, IsSpecialOfferPopupShown, "SPOFFPS", false)
    SAVED_PROPERTY(bool, IsVipTableTutShown, "VipTableTut", false)
    SAVED_PROPERTY(bool, IsNightClubPanelShown, "INCPS", false)
    SAVED_PROPERTY(ExactlyOne, IsFristInterstitialShown, "FINTS", false)

    // The 24-hour unlocks

    static bool IsSkateboardPurchased();
    /// Also sets `IsSkateboardActive`.
    static void SetIsSkateboardPurchased(bool value);
    SAVED_PROPERTY(bool, IsDoubleCapacityPurchased, "DCapPur", false)
    SAVED_PROPERTY(bool, IsOfflineEarningsPurchased, "OErPur", false)
    SAVED_PROPERTY(bool, IsCleanBotPurchased, "CBPur", false)

    // The rest

    SAVED_PROPERTY(int, LastDailyRewardClaimDay, "LDRCD", 0)
    SAVED_PROPERTY(int64_t, LastDailyRewardClaimedTimestamp, "LDRCT", 0)
    SAVED_PROPERTY(int64_t, GamePausedTimestamp, "GPT", 0)
    SAVED_PROPERTY(int, CurrentRestaurantsCount, "ResCount", 0)
    SAVED_PROPERTY(int, LevelID, "LevelID", 1)
    SAVED_PROPERTY(int, CurrentLevelNumber, "CLN", 0)
    SAVED_PROPERTY(int, PreArea, "PreArea", -1)
    SAVED_PROPERTY(int, VersionCode, "VCode", 0)
    SAVED_PROPERTY(ExactlyOne, IsMusicOn, "Music", true)
    SAVED_PROPERTY(ExactlyOne, IsSoundOn, "Sound", true)
    SAVED_PROPERTY(int, InterstitialAdInterval, "INAINT", 300)

    // Not saved, and not reset by a change of scene

    int CurrentDayCount() const { return currentDayCount; }
    void SetCurrentDayCount(int count) { currentDayCount = count; }
    int CurrentDustCount() const { return currentDustCount; }
    void SetCurrentDustCount(int count) { currentDustCount = count; }
    int CleanBotCount() const { return cleanBotCount; }
    void SetCleanBotCount(int count) { cleanBotCount = count; }
    int BarCleanerRequestCount() const { return barCleanerRequestCount; }
    void SetBarCleanerRequestCount(int count) { barCleanerRequestCount = count; }
    bool IsSkateboardActive() const { return isSkateboardActive; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// Tells the player once when the game keeps failing to save.
    void OnFrame() override;

    bool toldOfSaving = false;
    int currentDayCount = 0;
    int currentDustCount = 0;
    int cleanBotCount = 0;
    int barCleanerRequestCount = 0;
    bool isSkateboardActive = false;
};

}  // namespace game

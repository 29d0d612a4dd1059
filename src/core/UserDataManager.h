#pragma once

#include <set>

#include "core/SavedValue.h"
#include "core/Singleton.h"

namespace game {

/// The counters and play times of what advertisements unlock, and the restaurants that analytics knows to be open.
class UserDataManager final : public Singleton<UserDataManager> {
public:
    /// The unlock keys of the open restaurants. Loaded when this is created.
    std::set<std::string> UnlockMapHashSet;

    /// Replaces the set with the saved one. Every piece between commas counts, empty ones too, so a save that held
    /// nothing gives one empty entry.
    void LoadUserUnlockMapData();
    void SaveUserUnlockMapData();

    SAVED_PROPERTY(std::string, UserUnlockMapStr, "UserUnlockMapData", "")

    // Advertisements watched
    SAVED_PROPERTY(int, UserGetMoneyByAdCount, "UserGetMoneyByAdCount", 0)
    SAVED_PROPERTY(int, UserMoney2AdCount, "UserMoney2AdCount", 0)
    SAVED_PROPERTY(int, UserMoney3AdCount, "UserMoney3AdCount", 0)
    SAVED_PROPERTY(int, UserSkateBoardAdCount, "UserSkateBoardAdCount", 0)
    SAVED_PROPERTY(int, UserDoubleCapacityAdCount, "UserDoubleCapacityAdCount", 0)
    SAVED_PROPERTY(int, UserCleanBotAdCount, "UserCleanBotAdCount", 0)
    SAVED_PROPERTY(int, UserOfflineEarningAdCount, "UserOfflineEarningAdCount", 0)

    // How often each unlock was earned
    SAVED_PROPERTY(int, UserSkateboardActiveCount, "UserSkateboardActiveCount", 0)
    SAVED_PROPERTY(int, UserDoubleCapacityActiveCount, "UserDoubleCapacityActiveCount", 0)
    SAVED_PROPERTY(int, UserCleanBotActiveCount, "UserCleanBotActiveCount", 0)

    // Seconds of play since each unlock was earned
    SAVED_PROPERTY(float, UserSkateboardActiveTime, "UserSkateboardActiveTime", 0)
    SAVED_PROPERTY(float, UserDoubleCapacityActiveTime, "UserDoubleCapacityActiveTime", 0)
    SAVED_PROPERTY(float, UserCleanBotActiveTime, "UserCleanBotActiveTime", 0)
    SAVED_PROPERTY(float, UserOfflineEarningActiveTime, "UserOfflineEarningActiveTime", 0)

private:
    void OnCreate() override { LoadUserUnlockMapData(); }
};

}  // namespace game

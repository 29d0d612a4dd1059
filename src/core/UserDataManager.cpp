/*
 * Stores the set of unlock keys as one string joined by commas, so a key must not contain a comma
 * itself.
 */
#include "core/UserDataManager.h"

#include <fmt/format.h>

namespace game {

void UserDataManager::LoadUserUnlockMapData() {
    const std::vector<std::string> keys = Split(UserUnlockMapStr(), ',');
    UnlockMapHashSet = {keys.begin(), keys.end()};
}

void UserDataManager::SaveUserUnlockMapData() {
    SetUserUnlockMapStr(fmt::format("{}", fmt::join(UnlockMapHashSet, ",")));
    Log::Error("地图解锁数据：{}", UserUnlockMapStr());
}

}  // namespace game

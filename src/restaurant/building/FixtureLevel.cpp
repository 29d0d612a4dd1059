/*
 * Keeps a level in the preferences under the given key, clamped both when read and when written to
 * between 1 and a maximum that is itself at least 1.
 */
#include "restaurant/building/FixtureLevel.h"

#include <algorithm>
#include <utility>

#include "engine/storage/Prefs.h"

namespace game {

FixtureLevel::FixtureLevel(std::string savedKey, int highest)
    : key(std::move(savedKey)), maximum(std::max(highest, 1)) {}

int FixtureLevel::Value() const { return std::clamp(Prefs::GetInt(key, 1), 1, maximum); }

void FixtureLevel::Set(int level) const { Prefs::SetInt(key, std::clamp(level, 1, maximum)); }

bool FixtureLevel::Raise() const {
    if (IsMaximum()) return false;
    Set(Value() + 1);
    return true;
}

}  // namespace game

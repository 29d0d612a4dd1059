#pragma once

#include "play/Restaurant.h"

namespace test {

inline constexpr int Restaurants = 4;

/// An attempt to break the whole game. Its rounds are dealt out to four tests, which can run side by side. By default
/// it is short; scripts/trials sets the environment variables that give the full size.
class Trial : public testing::TestWithParam<int> {
public:
    static auto Lanes() { return testing::Range(0, LaneCount); }

protected:
    static int Size(const char* variable, int fallback);
    /// This test's share of the numbers below `rounds`.
    static std::vector<int> MyRounds(int rounds);

private:
    static constexpr int LaneCount = 4;
};

/// A publisher with advertisements, and days so short that a minute sees night, dust, pickups and a courier.
void Hurry(PlayTest& game);

/// A save in that restaurant, with every restaurant open and its first so many blocks built, stars and all.
playtest::SavedValues SaveWithFirstBlocks(int restaurant, size_t count);

int IntOf(const playtest::SavedValues& save, const std::string& key, int fallback = 0);
/// Whether the key holds the level of something that coins improve.
bool IsLevel(std::string_view key);

/// The bot plays until it has earned coins and finished a block.
testing::AssertionResult CanEarnAndBuild(PlayTest& game);

}  // namespace test

/*
 * Supplies what the trials share: run sizes from the environment, the split of rounds among lanes,
 * prepared saves, and a check that a game still works. SaveWithFirstBlocks builds a save whose
 * star count agrees with its built blocks, reading them through IntOf. CanEarnAndBuild lets the
 * bot play on until coins and stars have both risen.
 */
#include "play/trials/Trial.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/Scenes.h"

namespace test {

using playtest::SavedValues;

// The fallback serves only an unset variable; text that is set must parse.
int Trial::Size(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? engine::ParseInt(text).value() : fallback;
}

// Lanes stride through the rounds, so no two share one: with a LaneCount of 4, lane 1 of 10 rounds
// gets 1, 5 and 9. A lane numbered at or beyond the rounds gets none.
std::vector<int> Trial::MyRounds(int rounds) {
    std::vector<int> mine;
    for (int round = GetParam(); round < rounds; round += LaneCount) mine.push_back(round);
    return mine;
}

void Hurry(PlayTest& game) {
    game.MergeSettings(R"({"publisher": {"channel": "store"}, "tuning": {
        "S_DAY_COOLDOWN": "40;120", "I_NIGHT_DURATION": 15, "S_DUSTY_FLOOR_COOLDOWN": "25;240",
        "S_BAR_CLEANER_REQUEST_COOLDOWN": "20", "I_FREE_MONEY_COOLDOWN": 10, "I_BOOSTERS_COOLDOWN": 5,
        "I_BOOSTERS_ACTIVE_TIME": 20, "I_DELIVERY_CUSTOMER_COOLDOWN": 5, "I_DELIVERY_CUSTOMER_WAIT_TIME": 40,
        "I_EXTRA_FOOD_FIRST_TRIGGER": 10}})");
}

SavedValues SaveWithFirstBlocks(int restaurant, size_t count) {
    const std::vector<content::Piece>& blocks = PlanOf(restaurant).blocks;
    std::vector<std::string> names;
    for (size_t i = 0; i < std::min(count, blocks.size()); ++i) names.push_back(blocks[i].name);

    SavedValues save = SaveUpTo(restaurant, names);
    // Counted from the finished save, not from the names, so that the total matches whatever
    // SaveUpTo marked as built.
    int stars = 0;
    for (const content::Piece& block : blocks)
        stars += block.stars * IntOf(save, "Building_" + block.name + "_Unlocked");
    save[fmt::format("Restaurant{}_CUP", restaurant)] = stars;
    for (int other = 2; other <= Restaurants; ++other) save[fmt::format("Restaurant{}_ULCK", other)] = 1;
    return save;
}

// A value of another type, such as a float, reads as the fallback too.
int IntOf(const SavedValues& save, const std::string& key, int fallback) {
    const auto found = save.find(key);
    return found != save.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : fallback;
}

bool IsLevel(std::string_view key) {
    constexpr std::array Suffixes{"-STK",   "-SPD",     "-PRF",      "-Wash",      "-Range",
                                  "-ACTIM", "_VipTLvl", "_GProd_SL", "_GProd_Cap", "Producer_Level"};
    return std::ranges::any_of(Suffixes, [&](const char* suffix) { return key.ends_with(suffix); });
}

testing::AssertionResult CanEarnAndBuild(PlayTest& game) {
    const auto stars = [] {
        int sum = 0;
        for (const auto name : game::AllRestaurants)
            sum += game::PlayerPrefsManager::GetRestaurantCurrentProgress(name);
        return sum;
    };
    const int starsBefore = stars();
    // Infinite, so that the first look at the wallet never passes for a gain.
    float coins = INFINITY;
    bool earned = false;
    const auto hasDoneBoth = [&] {
        // Compares with the previous look, not the start, so spending hides no income: 500, 200,
        // 210 counts as earned.
        if (const auto wallet = game::GameManager::Instance())
            earned |= std::exchange(coins, wallet->CoinAmount()) < wallet->CoinAmount();
        return earned && stars() > starsBefore;
    };
    if (game.PlayUntil(hasDoneBoth, 30min)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("The bot {} in {}. The screen reads: {}",
                                                      earned ? "built nothing" : "earned nothing",
                                                      engine::Scenes::CurrentName(), fmt::join(game.Texts(), " | "));
}

}  // namespace test

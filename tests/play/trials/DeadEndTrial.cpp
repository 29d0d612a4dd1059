#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "play/Panels.h"
#include "play/trials/Trial.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/GeneralProducerMachine.h"

namespace test {
namespace {

using DeadEndTrial = Trial;
using game::CustomerManager;
using playtest::SavedValues;

/// What the save says of how far the story has come.
SavedValues Milestones(PlayTest& game) {
    SavedValues keys = game.Keys();
    std::erase_if(keys, [](const auto& entry) {
        const std::string& key = entry.first;
        return !key.starts_with("Building_") && key.find("Done") == key.npos && key.find("Tut") == key.npos &&
               key != "CurrentLevelIndex" && key != "IFGO";
    });
    return keys;
}

// A step that is saved before its effect is felt must be taken up again. The lanes differ in how soon the kill comes.
TEST_P(DeadEndTrial, ARestartAfterEveryMilestoneNeverHaltsTheGame) {
    const int blocksToBuild = Size("RESTART_BLOCKS", 3);
    const playtest::Duration delay = 0.7s * GetParam();
    PlayTest game({.seed = static_cast<uint64_t>(GetParam())});
    game.Launch();
    for (int built = 0; built < blocksToBuild;) {
        const SavedValues before = Milestones(game);
        int frame = 0;
        ASSERT_TRUE(game.PlayUntil([&] { return ++frame % 10 == 0 && Milestones(game) != before; }, 30min))
            << built << " blocks are built, in " << engine::Scenes::CurrentName();
        game.Play(delay);
        game.KillAndLaunch();
        built = static_cast<int>(std::ranges::count_if(Milestones(game), [](const auto& entry) {
            return entry.first.starts_with("Building_") && entry.second == engine::PrefValue(1);
        }));
    }
}

// No guest pays before the first table, the cashier and any food machine stand.
TEST_P(DeadEndTrial, APlayerWhoSpentAllBeforeOpeningIsOfferedMoney) {
    const int restaurant = 1 + GetParam();
    PlayTest game;
    game.MergeSettings(R"({"publisher": {"channel": "store"}, "tuning": {"I_FREE_MONEY_COOLDOWN": 5}})");
    game.Set(SaveIn(restaurant));
    if (restaurant == 1) game.Set({{"TutStep", 0}});
    game.Launch();

    ASSERT_TRUE(game.PlayUntil([] { return IsShown("FreeMoneyPickup"); }, 3min));
    game.Walk("FreeMoneyPickup");
    Watch(game);
    EXPECT_TRUE(CanEarnAndBuild(game));
    EXPECT_FALSE(engine::Audio::Paused());
}

// In the first restaurant the tutorial keeps the upgrades out of reach until then.
TEST(DeadEnd, ALaterRestaurantOpensFromAnEmptyWalletWithoutAdvertisements) {
    for (const int restaurant : {2, 3, 4}) {
        PlayTest game = OpenRestaurant(restaurant, {{"CoinAmount", 0}});
        const auto machineStands = [] {
            return CustomerManager::Instance()->extraFoodProducer->block->IsBuildingUnlocked();
        };
        EXPECT_TRUE(game.PlayUntil(machineStands, 6min)) << restaurant;
    }
}

INSTANTIATE_TEST_SUITE_P(Lane, DeadEndTrial, Trial::Lanes());

}  // namespace
}  // namespace test

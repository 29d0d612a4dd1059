/*
 * Gives the game broken saves, absurd tuning, a jumping clock, full or tiny disks and unreadable
 * replies, and checks that it keeps running and loses no progress. Each HostileTrial test starts
 * from a save that a short game has left behind, spoils something, launches, lets the bot and
 * random input loose on it and compares the keys with ExpectNothingLost. The disk tests mostly end
 * in a kill and compare the keys before and after it, which shows what had really been written.
 */
#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>

#include "core/PlayerPrefsManager.h"
#include "play/Panels.h"
#include "play/trials/Trial.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using Json = nlohmann::json;
using playtest::SavedValues;

// The wallet is set to this sum before the tests look at it: the same sum later means that nothing
// was granted or taken, and less means that something was bought.
constexpr int Savings = 3000;
constexpr size_t MostBlocks = 30;

// Mixes ints, floats and texts, so that a key also meets values of a kind it does not hold. The
// text with a zero byte is given its length, as it would otherwise end at that byte.
const std::vector<engine::PrefValue> HostileSavedValues{
    -1,
    INT_MIN,
    INT_MAX,
    NAN,
    -3e38f,
    INFINITY,
    std::string("\xff\0{}%s;#", 8),
    "-9223372036854775808",
    "9223372036854775807",
    R"({"Items": [null, {"type": "x"}, []]})",
    R"({"Items": [{"type": 99, "ID": -1, "title": "{", "goal": 0, "reward": -9, "progress": 2147483647,
                   "isActive": true, "isRewardClaimed": false}]})",
};

/// Keys that a short game reads, but does not write.
constexpr std::array UnwrittenKeys{"SkipItAM",
                                   "TicketAmount",
                                   "MGSpeed",
                                   "BCStock",
                                   "LDRCD",
                                   "GPT",
                                   "SelectedSkin",
                                   "SelectedPet",
                                   "SkBPur",
                                   "DCapPur",
                                   "CBPur",
                                   "OErPur",
                                   "CurrentSceneIndex",
                                   "CurrentItemProgress",
                                   "UserUnlockMapData",
                                   "UserSkateboardActiveTime",
                                   "UserDoubleCapacityActiveTime",
                                   "UserCleanBotActiveTime",
                                   "UserOfflineEarningActiveTime",
                                   "UserSkateBoardAdCount",
                                   "UserMoney2AdCount",
                                   "UserGetMoneyByAdCount",
                                   "SET_SFX",
                                   "SET_MUS",
                                   "LoginId",
                                   "GameEnded",
                                   "MapTutorial"};
// Endings only: KindsOfKey puts the restaurant's number in front, as in "Restaurant2_AITime".
constexpr std::array UnwrittenRestaurantKeys{"_AITime", "_BarCTime", "_DustAmount", "_DaylightProg",
                                             "_OELastTimestamp"};
// Endings as well, which KindsOfKey appends to the name of a block.
constexpr std::array UnwrittenBlockKeys{"_Builder_Cost", "_VipTLvl",        "_GProd_SL",
                                        "_GProd_Cap",    "_Producer_Level", "_DelProducer_Level"};

/// By the first letter of the key.
const std::map<char, Json> HostileTuningValues{
    {'B', {true, false}},
    {'I', {0, -1, INT_MIN, INT_MAX}},
    {'F', {0, -1, 1e-30, 1e30, 1e308, -1e308}},
    {'S',
     {"", "x;;", "0", "-5;-5", "2147483647;2147483647", "99999999999999999999;1", "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1"}},
};

// Both macros turn an entry of the included list into its key and a comma, so the list itself
// becomes the initializer. A key added there is tested without further work, but its first letter
// must have an entry in HostileTuningValues, or the lookup throws.
const std::vector<std::string> TuningKeys{
#define TUNING_KEY(type, key, ...) key,
#define TUNING_VALUE(type, key, ...) key,
#include "tuning/TuningKeys.def"
};

/// What a little play in a half-built restaurant leaves behind.
SavedValues LivedInSave(int restaurant) {
    PlayTest game;
    Hurry(game);
    game.Set(SaveWithFirstBlocks(restaurant, MostBlocks));
    game.Set({{"CoinAmount", Savings}, {"LDRCT", "0"}});
    game.Launch();
    game.Play(20s);
    game.Quit();
    // Playing has changed the wallet, so it is set again once the game has quit; the tests count
    // on these exact sums.
    game.Set({{"CoinAmount", Savings}, {"GemAmount", Savings}});
    return game.Keys();
}

/// One key of every kind; those that differ only in their numbers are of one kind.
std::vector<std::string> KindsOfKey(const SavedValues& save, int restaurant) {
    // Maps each kind to the first key found for it, since emplace leaves an existing entry alone.
    // The order of the calls below therefore decides which key stands for its kind: this
    // restaurant's own keys go in before those of the save.
    std::map<std::string, std::string> kinds;
    const auto add = [&](const std::string& key) {
        std::string kind = key;
        std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
        kinds.emplace(kind, key);
    };
    for (const char* suffix : UnwrittenRestaurantKeys) add(fmt::format("Restaurant{}{}", restaurant, suffix));
    for (const auto& entry : save) add(entry.first);
    for (const char* key : UnwrittenKeys) add(key);
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        // Here the kind comes from the block's kind, not its name, so one block stands for all of
        // its sort.
        for (const char* suffix : UnwrittenBlockKeys) kinds.emplace(block.kind + suffix, block.name + suffix);
    }
    // The map is sorted, so a key has the same index in every round, which FallsInto relies on to
    // deal the pairs.
    std::vector<std::string> keys;
    for (const auto& entry : kinds) keys.push_back(entry.second);
    return keys;
}

/// No key has gone, and no block, star or level is less than it was.
void ExpectNothingLost(const SavedValues& before, const SavedValues& after, const SavedValues& spoilt = {}) {
    // Only keys of the earlier save are looked up; new ones may appear freely.
    for (const auto& [key, value] : before) {
        // A spot's remaining cost falls as it is paid, so it proves nothing here. Spoilt keys
        // started from another value than the one in `before`.
        if (spoilt.contains(key) || key.ends_with("_Builder_Cost")) continue;
        EXPECT_TRUE(after.contains(key)) << key;
        // Only progress must not shrink. Other values, such as coins, may be lower, as long as
        // their key is still there.
        if (key.starts_with("Building_") || key.ends_with("_CUP") || key.ends_with("_Done") || IsLevel(key)) {
            EXPECT_GE(IntOf(after, key), IntOf(before, key)) << key;
        }
    }
}

int Problems(PlayTest& game) {
    return static_cast<int>(std::ranges::count(game.Log(), LogLevel::Problem, &engine::LogEntry::level));
}

/// Each lane has a restaurant of its own.
class HostileTrial : public Trial {
protected:
    /// The pairs of a key and a hostile value are dealt into heaps, and a round tries one heap. The short form tries a
    /// few big ones; the full size tries them all, and they are so small that no key hides behind another.
    static int Rounds() { return Size("HOSTILE_ROUNDS", 3); }
    // Numbers every pair, shifts the number by the lane, and takes the pair if the remainder is
    // this round. With 3 rounds there are 12 heaps: key 10 with value 1 has number 47, remainder
    // 11, and is not tried in lane 0; in lane 1 it has number 50, remainder 2, and is tried in
    // round 2. From 12 rounds up, each lane tries every pair.
    static bool FallsInto(int round, size_t key, size_t value) {
        constexpr int FewestHeaps = 12;
        // 37 leaves 1 when divided by 12, so the values of one key go to neighbouring heaps. The
        // 11 saved values thus never meet in one of 12 heaps, where a later one would replace an
        // earlier one. A number of heaps divisible by 37 would put them all together.
        constexpr size_t Stride = 37;
        const int place = static_cast<int>(key + value * Stride) + GetParam() * Rounds();
        return place % std::max(Rounds(), FewestHeaps) == round;
    }

    // The game is not launched yet, so that the caller can still change its save, settings or
    // clock.
    PlayTest Prepare(int seed = 0) const {
        PlayTest game({.seed = static_cast<uint64_t>(seed)});
        Hurry(game);
        game.Set(save);
        return game;
    }

    // Half of the time goes to the bot and half to random input, 4 seconds each by default. The
    // game is then quit, so the caller compares the keys of a finished session.
    static void Exercise(PlayTest& game) {
        const playtest::Duration half = 1s * Size("HOSTILE_SECONDS", 8) / 2;
        game.Play(half);
        game.Monkey(half);
        game.Quit();
    }

    const int restaurant = 1 + GetParam();
    // Built from `restaurant`, so it must be declared after it. GoogleTest makes a new fixture for
    // each test, so each one first plays its own save.
    const SavedValues save = LivedInSave(restaurant);
};

TEST_P(HostileTrial, SavedValues) {
    const std::vector<std::string> keys = KindsOfKey(save, restaurant);
    for (int round = 0; round < Rounds(); ++round) {
        SavedValues spoilt;
        for (size_t key = 0; key < keys.size(); ++key) {
            for (size_t value = 0; value < HostileSavedValues.size(); ++value) {
                if (FallsInto(round, key, value)) spoilt[keys[key]] = HostileSavedValues[value];
            }
        }
        // Adds the whole heap to the message of any failure, which is needed to find the pair
        // behind it.
        SCOPED_TRACE(testing::PrintToString(spoilt));
        PlayTest game = Prepare(round);
        game.Set(spoilt);
        game.Launch();
        for (const char* key : {"CoinAmount", "GemAmount"}) {
            // Checked before Exercise, in which the bot may spend: a wallet that was not itself
            // spoilt must come through the launch unchanged, whatever the other keys hold.
            EXPECT_TRUE(spoilt.contains(key) || game.Saved<int>(key) == Savings) << key;
        }
        Exercise(game);
        ExpectNothingLost(save, game.Keys(), spoilt);
    }
}

TEST_P(HostileTrial, TuningValues) {
    for (int round = 0; round < Rounds(); ++round) {
        Json tuning = Json::object();
        for (size_t key = 0; key < TuningKeys.size(); ++key) {
            const Json& values = HostileTuningValues.at(TuningKeys[key].front());
            for (size_t value = 0; value < values.size(); ++value) {
                if (FallsInto(round, key, value)) tuning[TuningKeys[key]] = values[value];
            }
        }
        SCOPED_TRACE(tuning.dump());
        PlayTest game = Prepare(round);
        game.MergeSettings(Json{{"tuning", tuning}}.dump());
        game.Launch();
        Exercise(game);
        // Nothing in the save was spoilt this time, so no key is excused.
        ExpectNothingLost(save, game.Keys());
    }
}

TEST_P(HostileTrial, ClockMovedByYears) {
    constexpr double Year = 365 * 86'400.0;
    // A present far enough from zero for jumps both ways: 60 years back gives 55 - 60 = -5 years,
    // a clock below zero.
    constexpr double Now = 55 * Year;
    PlayTest game = Prepare();
    for (const double years : {20.0, -60.0, 8000.0, -3.0}) {
        SCOPED_TRACE(years);
        // The launch comes before the jump, so the clock moves under a running game, and the next
        // launch starts at the time left by the last one. The offsets count from Now and do not
        // add up: the second turn starts at year 75 and falls to -5.
        game.Launch();
        game.SetClock(Now + years * Year);
        Exercise(game);
        ExpectNothingLost(save, game.Keys());
    }
    // With the clock back at its usual time, the game must still be playable after all those
    // jumps.
    game.SetClock(Now);
    game.Launch();
    EXPECT_TRUE(CanEarnAndBuild(game));
}

INSTANTIATE_TEST_SUITE_P(Lane, HostileTrial, Trial::Lanes());

TEST(HostileDisk, AValueOfTheWrongKindIsLoggedOnce) {
    PlayTest game = OpenRestaurant(1, {{"CurrentLevelIndex", "first"}, {"LDRCT", "yesterday"}});
    const std::vector<engine::LogEntry> log = game.Log();
    for (const char* key : {"CurrentLevelIndex", "LDRCT"}) {
        const auto namesIt = [&](const engine::LogEntry& entry) { return entry.text.find(key) != std::string::npos; };
        // Exactly one entry: the wrong kind is neither passed over in silence nor reported at each
        // read.
        EXPECT_EQ(std::ranges::count_if(log, namesIt), 1) << key;
    }
}

TEST(HostileDisk, ADamagedSaveGivesWayToThatOfTheLastLaunch) {
    const std::function<void(const fs::path&)> damages[]{
        // In turn: the file cut in half, emptied, replaced by plain text, and overwritten with
        // 4096 bytes from offset 4096 on. The ofstream replaces the content, while the fstream
        // opens the file in place and leaves the rest as it was.
        [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
        [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { std::ofstream(file) << std::string(20'000, 'x'); },
        [](const fs::path& file) { std::fstream(file).seekp(4096) << std::string(4096, '\xff'); },
    };
    PlayTest game = OpenRestaurant(SaveWithFirstBlocks(1, 5), {{"CoinAmount", Savings}});
    // The extra launch comes first, so that an earlier launch has already seen the blocks and the
    // money when the file is damaged.
    game.KillAndLaunch();
    const SavedValues before = game.Keys();
    for (const auto& damage : damages) {
        // Quitting first means that no running game is using the file while it is damaged.
        game.Quit();
        damage(game.DataFolder() / "prefs.db");
        game.Launch();
        // Falling back to the other save has to be logged as a problem, even though nothing is
        // lost.
        EXPECT_GT(Problems(game), 0);
        EXPECT_EQ(Coins(), Savings);
        ExpectNothingLost(before, game.Keys());
    }
}

TEST(HostileDisk, WhatIsBoughtOnAFullDiskIsSavedOnceThereIsRoom) {
    PlayTest game = OpenRestaurant(SaveWithFirstBlocks(1, 5), {{"CoinAmount", Savings}});
    game.Quit();
    {
        // The disk is full only within this block, and the game is launched inside it, so the
        // purchase happens while saving fails.
        const FullDisk full;
        game.Launch();
        game.PlayUntil([&] { return !game.Purchases().empty(); }, 1min);
    }
    // Shows that saving did fail; otherwise the rest would prove nothing.
    EXPECT_GT(Problems(game), 0);
    // Gives the running game a chance to save what it still held back, now that there is room.
    game.Frames();
    const SavedValues bought = game.Keys();
    EXPECT_LT(IntOf(bought, "CoinAmount"), Savings);
    // A kill and not a quit, so that the equality below rests on what was already written.
    game.Kill();
    EXPECT_EQ(game.Keys(), bought);
}

TEST(HostileDisk, AMinuteOfPlayFitsOnADiskOf200KB) {
    const SmallDisk disk("200k");
    if (!disk.Mounted()) GTEST_SKIP() << "No disk can be mounted here";
    // The game's folder lies on the small disk, so the disk is declared first and thereby outlives
    // the game.
    PlayTest game({.dataFolder = disk.Path() / "save"});
    Hurry(game);
    game.Set(SaveWithFirstBlocks(1, 5));
    game.Set({{"CoinAmount", Savings}});
    game.Launch();
    game.Play(1min);
    EXPECT_EQ(Problems(game), 0);
    const SavedValues played = game.Keys();
    game.Kill();
    EXPECT_EQ(game.Keys(), played);
}

// The log's index alone would take half of it.
TEST(HostileDisk, ThreeMinutesOfPlayInThreeLaunchesFitOnADiskOf64KB) {
    const SmallDisk disk("64k");
    if (!disk.Mounted()) GTEST_SKIP() << "No disk can be mounted here";
    PlayTest game({.dataFolder = disk.Path() / "save"});
    Hurry(game);
    game.Set(SaveWithFirstBlocks(1, 5));
    game.Set({{"CoinAmount", Savings}});
    SavedValues played;
    // All launches share one disk, so whatever each leaves behind adds up against the 64 KB.
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        game.Launch();
        game.Play(1min);
        EXPECT_EQ(Problems(game), 0);
        played = game.Keys();
        game.Kill();
        EXPECT_EQ(game.Keys(), played);
    }
    // A game in which nothing happened would have little to save and would pass too easily.
    EXPECT_LT(IntOf(played, "CoinAmount"), Savings) << "nothing was bought";
}

TEST(HostileDisk, SavingThatKeepsFailingIsToldOnceInTheGamesWords) {
    PlayTest game = OpenRestaurant(SaveWithFirstBlocks(1, 5), {{"CoinAmount", Savings}});
    game.Quit();
    const auto told = [&] { return Reads(game, game::PlayerPrefsManager::SavingFailsNotice); };
    {
        const FullDisk full;
        game.Launch();
        // The order of these four waits is the test: silence during the first 2 seconds, the
        // notice within a minute, its fading, and then 20 seconds without a repeat while the disk
        // is still full.
        EXPECT_FALSE(game.PlayUntil(told, 2s)) << "told at the first failure";
        EXPECT_TRUE(game.PlayUntil(told, 1min)) << "never told";
        // The notice fades, and the game keeps trying without saying it again.
        EXPECT_TRUE(game.PlayUntil([&] { return !told(); }, 10s));
        EXPECT_FALSE(game.PlayUntil(told, 20s)) << "told again";
    }
    game.Frames();
    const SavedValues played = game.Keys();
    game.Kill();
    EXPECT_EQ(game.Keys(), played);
}

TEST(HostilePublisher, NoReplyGrantsOrBreaksAnything) {
    // Besides the methods listed for real receivers there are a method called "Unknown" and an
    // object called "Nobody", for replies that have nowhere to go.
    const std::map<std::string, std::vector<std::string>> receivers{
        {"ADManager", {"VideoCallBack", "AdStart", "MsgCallBack", "CoolSplashCallBack", "Unknown"}},
        {"CoreManager",
         {"GetGameConfigCallBack", "GetQuestionDataCallBack", "GetSurveyDataCallBack", "ApkUpdateCallBack",
          "ReportUserDataCallBack", "DataCallBack", "AuthCertifyCallBack", "RequestPermissionsCallBack",
          "QuestionnaireCallBack", "AccountLevelCallBack", "PushCallBack", "GetSceneNameCallBack"}},
        {"SocialManager", {"LoginCallBack", "GetUserInfoCallBack", "WxConsumerCallBack"}},
        {"Nobody", {"VideoCallBack"}},
    };
    // Each method gets each of these texts, whatever form it expects. They range from empty and
    // cut-off JSON through wrong types and huge numbers to brackets nested 50,000 and 100,000
    // deep, which would exhaust the stack of a parser that recurses without a limit.
    const std::string texts[]{"",
                              "#",
                              "####",
                              "null",
                              "[]",
                              "{}",
                              "{",
                              "{0}%n",
                              std::string("\xff\0\xc3", 3),
                              "99999999999999999999#-1#1e999",
                              R"({"adName": 5, "adResult": "x", "status": []})",
                              R"({"adName": "coin_mfzs", "adResult": 1e99})",
                              R"({"adName": "coin_mfzs", "adResult": 0})",
                              std::string(100'000, '['),
                              R"({"adName":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"};

    PlayTest game = OpenOnChannel(AdChannel, {{"CoinAmount", Savings}});
    const SavedValues before = game.Keys();
    for (const auto& [object, methods] : receivers) {
        for (const std::string& method : methods) {
            for (const std::string& text : texts) game.Reply(object, method, text);
        }
    }
    EXPECT_FALSE(game.TakeExceptions().empty()) << "A reply that cannot be read is logged as an exception";
    // Some of the replies name a rewarded placement, so an unchanged wallet shows that none of
    // them paid out.
    EXPECT_EQ(Coins(), Savings);
    ExpectNothingLost(before, game.Keys());
    // Comes last, because earning and building change the wallet and the keys compared above.
    EXPECT_TRUE(CanEarnAndBuild(game));
}

}  // namespace
}  // namespace test

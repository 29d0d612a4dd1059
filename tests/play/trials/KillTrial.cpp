#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/Application.h"
#include "play/trials/Trial.h"
#include "support/TestWorld.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using playtest::Duration;
using playtest::SavedValues;

constexpr int Fortune = 8'000'000;
constexpr int LevelPrice = 700;
constexpr int KillsPerRestaurant = 13;

/// The built playtest program, in a process of its own. It reads its commands from `pipe`.
class Victim {
public:
    Victim(const fs::path& folder, int seed, const fs::path& pipe) {
        const fs::path program = engine::Application::AssetFolder().parent_path() / "playtest";
        const std::string command = fmt::format("echo $$; exec '{}' --data '{}' --seed {} <'{}'", program.string(),
                                                folder.string(), seed, pipe.string());
        output = popen(command.c_str(), "r");
        id = std::stoi(ReadLine().value());
        input.open(pipe);
    }

    void Tell(std::string_view command) { input << command << std::endl; }

    void Do(std::string_view command) {
        Tell(command);
        EXPECT_TRUE(Listen()) << command;
    }

    void Kill() {
        kill(id, SIGKILL);
        while (Listen()) continue;
        const int status = pclose(output);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself";
    }

    /// What the game has said of its keys while it lived.
    SavedValues reported;

private:
    /// Takes in the next answer; false when there are no more.
    bool Listen() {
        const std::optional<std::string> line = ReadLine();
        if (!line) return false;
        const Json answer = Json::parse(*line);
        EXPECT_EQ(answer.at("ok"), true) << *line;
        for (const Json& entry : answer.value("log", Json::array())) EXPECT_NE(entry.at("level"), "exception") << entry;
        const Json keys = answer.value("keys", Json::object());
        for (const auto& [key, value] : keys.items()) {
            if (value.is_number_integer()) reported[key] = value.get<int>();
        }
        return true;
    }

    /// A line that the kill cut short does not count.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (int letter = 0; (letter = std::fgetc(output)) != EOF; line += static_cast<char>(letter)) {
            if (letter == '\n') return line;
        }
        return std::nullopt;
    }

    std::ofstream input;
    std::FILE* output = nullptr;
    pid_t id = 0;
};

/// Nothing pays, and all levels cost the same.
Json TuningWithoutIncome() {
    Json tuning{{"I_DELIVERY_CUSTOMER_COOLDOWN", 1'000'000}};
    const auto consider = [&](std::string_view key) {
        if (key.ends_with("_COST")) tuning[key] = fmt::format("{0};{0};{0};{0}", LevelPrice);
        if (key.find("_PROFIT") != key.npos && !key.starts_with("S_")) tuning[key] = 0;
    };
#define TUNING_KEY(type, key, ...) consider(key);
#define TUNING_VALUE(type, key, ...) consider(key);
#include "tuning/TuningKeys.def"
    return tuning;
}

/// Rich, with nothing built, and with every present already taken.
SavedValues SaveWithoutIncome(int restaurant) {
    SavedValues save = SaveIn(restaurant);
    save["CoinAmount"] = Fortune;
    save["MGSpeed"] = 1e9f;
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        if (block.opens == 0) continue;
        save["INV_Tut_Done_" + block.name + "Investor"] = 1;
        save[fmt::format("Restaurant{}_Z{}_Done", restaurant, block.opens)] = 1;
    }
    for (const content::Piece& fixture : PlanOf(restaurant).fixtures) {
        if (fixture.kind == "gift") save[fmt::format("Restaurant{}_FreeMoney_Got_{}", restaurant, fixture.name)] = 1;
    }
    return save;
}

/// What has been paid for all that the save owns, part payments included.
int Possessions(const SavedValues& save, int restaurant) {
    int sum = 0;
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        const bool built = IntOf(save, "Building_" + block.name + "_Unlocked") != 0;
        if (block.payment == content::Payment::Coins)
            sum += block.cost - (built ? 0 : IntOf(save, block.name + "_Builder_Cost", block.cost));
        sum += LevelPrice - IntOf(save, block.name + "Upgrade_Builder_Cost", LevelPrice);
        for (int level = 1; level < IntOf(save, block.name + "_VipTLvl", 1); ++level)
            sum += block.levelCosts.at(static_cast<size_t>(level - 1));
    }
    for (const auto& [key, value] : save) {
        if (IsLevel(key) && !key.ends_with("_VipTLvl")) sum += LevelPrice * (IntOf(save, key) - 1);
    }
    return sum;
}

/// Reads a copy, so that it is the next launch that has to cope with what the kill left behind.
SavedValues SaveLeftIn(const fs::path& folder) {
    PlayTest reader;
    fs::copy(folder, reader.DataFolder(), fs::copy_options::recursive);
    return reader.Keys();
}

class KillTrial : public Trial {
protected:
    void SetUp() override { ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0); }

    /// Chance alone would seldom hit a payment, so every other kill lies in wait for one. Answers what the game
    /// reported before it died.
    SavedValues PlayAndKill(const fs::path& folder, int seed, int killNumber) {
        Victim victim(folder, seed, pipe);
        victim.Do("settings " + Json{{"tuning", TuningWithoutIncome()}}.dump());
        if (killNumber % 4 == 1) {
            victim.Tell("launch");
            std::this_thread::sleep_for(launchTime * luck.Value());
        } else {
            const auto start = std::chrono::steady_clock::now();
            victim.Do("launch");
            launchTime = std::chrono::steady_clock::now() - start;
            victim.Do(fmt::format("play {}", luck.Range(5, 40)));
            victim.Do("keys");
            const bool aims = killNumber % 2 == 0;
            if (aims) AwaitPayment(victim);
            victim.Do("log");
            victim.Tell("play 10000");
            std::this_thread::sleep_for((aims ? Duration(1ms) : launchTime) * luck.Value());
        }
        victim.Kill();
        return victim.reported;
    }

    static void AwaitPayment(Victim& victim) {
        constexpr int MostTurns = 40;
        const int coins = IntOf(victim.reported, "CoinAmount");
        for (int turn = 0; turn < MostTurns && IntOf(victim.reported, "CoinAmount") == coins; ++turn) {
            victim.Do("play 0.4");
            victim.Do("keys");
        }
    }

    TempFolder scratch;
    fs::path pipe = scratch.Path() / "commands";
    engine::Generator luck{static_cast<uint64_t>(GetParam())};
    Duration launchTime{0};
};

// As nothing is earned, the wallet and the possessions add up to the same sum at every moment. A purchase that was lost
// would lower it, and one that was had for nothing would raise it.
TEST_P(KillTrial, NoPurchaseIsLostOrHadForNothing) {
    const std::vector<int> rounds = MyRounds(Size("KILLS", 8));
    for (size_t next = 0; next < rounds.size();) {
        const int restaurant = 1 + (GetParam() + static_cast<int>(next) / KillsPerRestaurant) % Restaurants;
        PlayTest game;
        game.Set(SaveWithoutIncome(restaurant));
        int owned = 0;
        for (int kills = 0; kills < KillsPerRestaurant && next < rounds.size(); ++kills) {
            const int seed = rounds[next++];
            SCOPED_TRACE(fmt::format("kill {} in restaurant {}", seed, restaurant));
            const SavedValues reported = PlayAndKill(game.DataFolder(), seed, kills);
            const SavedValues save = SaveLeftIn(game.DataFolder());

            const int ownedBefore = std::exchange(owned, Possessions(save, restaurant));
            ASSERT_EQ(IntOf(save, "CoinAmount") + owned, Fortune);
            ASSERT_GE(owned, ownedBefore);
            ASSERT_LE(IntOf(save, "CoinAmount"), IntOf(reported, "CoinAmount", Fortune)) << "A payment was undone";
        }
        EXPECT_GT(owned, 0);
        game.Launch();
        EXPECT_FALSE(fs::exists(game.DataFolder() / "prefs.db.damaged-1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lane, KillTrial, Trial::Lanes());

}  // namespace
}  // namespace test

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/Application.h"
#include "engine/storage/PrefsFile.h"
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

/// The built playtest program, in a process of its own. It reads its commands from `pipe`, and stops itself at the
/// step of saving named by `stopAt`.
class Victim {
public:
    Victim(const fs::path& folder, int seed, const fs::path& pipe, std::string_view stopAt = "") {
        const fs::path program = engine::Application::AssetFolder().parent_path() / "playtest";
        const std::string command = fmt::format("echo $$; exec env DINER_STOP_AT='{}' '{}' --data '{}' --seed {} <'{}'",
                                                stopAt, program.string(), folder.string(), seed, pipe.string());
        output = popen(command.c_str(), "r");
        id = std::stoi(ReadLine().value());
        input.open(pipe);
    }

    void Tell(std::string_view command) { input << command << std::endl; }

    void Do(std::string_view command) {
        Tell(command);
        EXPECT_TRUE(Listen()) << command;
    }

    /// Answers whether it has stopped itself in time.
    bool AwaitStop() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < end) {
            std::string status;
            std::getline(std::ifstream(fmt::format("/proc/{}/stat", id)), status);
            // The state follows the program's name, which is in brackets.
            const size_t nameEnd = status.rfind(')');
            if (nameEnd != std::string::npos && status.substr(nameEnd + 2, 1) == "T") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void Kill() {
        kill(id, SIGKILL);
        while (Listen()) continue;
        const int status = pclose(output);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself";
    }

    /// What the game has said of its keys while it lived.
    SavedValues reported;
    /// The integers of its latest answer to "keys".
    SavedValues latest;

private:
    /// Takes in the next answer; false when there are no more.
    bool Listen() {
        const std::optional<std::string> line = ReadLine();
        if (!line) return false;
        const Json answer = Json::parse(*line);
        EXPECT_EQ(answer.at("ok"), true) << *line;
        for (const Json& entry : answer.value("log", Json::array())) EXPECT_NE(entry.at("level"), "exception") << entry;
        if (!answer.contains("keys")) return true;
        latest.clear();
        for (const auto& [key, value] : answer.at("keys").items()) {
            if (value.is_number_integer()) reported[key] = latest[key] = value.get<int>();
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
        // The free spot beside an assistant raises its stack and its speed by one level each.
        if (key.ends_with("-TotalLevel")) sum -= 2 * LevelPrice * (IntOf(save, key) - 1);
    }
    return sum;
}

/// Reads a copy, so that it is the next launch that has to cope with what the kill left behind.
SavedValues SaveLeftIn(const fs::path& folder) {
    PlayTest reader;
    fs::copy(folder, reader.DataFolder(), fs::copy_options::recursive);
    return reader.Keys();
}

/// The integers of a save, which the game's answers report exactly.
SavedValues Integers(const SavedValues& save) {
    SavedValues integers;
    for (const auto& [key, value] : save) {
        if (std::holds_alternative<int>(value)) integers.emplace(key, value);
    }
    return integers;
}

/// The stars of every block that the save holds as built.
int StarsOfBuilt(const SavedValues& save, int restaurant) {
    int stars = 0;
    for (const content::Piece& block : PlanOf(restaurant).blocks)
        stars += block.stars * IntOf(save, "Building_" + block.name + "_Unlocked");
    return stars;
}

class KillTrial : public Trial {
protected:
    void SetUp() override { ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0); }

    struct Death {
        /// What the game reported before it died.
        SavedValues reported;
        /// Its keys after the last frame that it finished, when it was killed between two frames.
        std::optional<SavedValues> between;
    };

    /// Chance alone would seldom hit a payment, so every other kill lies in wait for one.
    Death PlayAndKill(const fs::path& folder, int seed, int killNumber, int restaurant) {
        Victim victim(folder, seed, pipe);
        victim.Do("settings " + Json{{"tuning", TuningWithoutIncome()}}.dump());
        std::optional<SavedValues> between;
        if (killNumber % 4 == 1) {
            victim.Tell("launch");
            std::this_thread::sleep_for(launchTime * luck.Value());
        } else {
            const auto start = std::chrono::steady_clock::now();
            victim.Do("launch");
            launchTime = std::chrono::steady_clock::now() - start;
            victim.Do(fmt::format("play {}", luck.Range(5, 40)));
            if (killNumber % 2 == 0 && AwaitPayment(victim, restaurant)) {
                between = victim.latest;
            } else {
                victim.Do("log");
                victim.Tell("play 10000");
                std::this_thread::sleep_for(launchTime * luck.Value());
            }
        }
        victim.Kill();
        return {victim.reported, between};
    }

    /// Plays until the player stands on a spot and pays, and lets the payment go on frame by frame for a while of
    /// chance, so that the kill falls between any two of its frames. Answers whether it found one.
    bool AwaitPayment(Victim& victim, int restaurant) {
        constexpr int MostTurns = 40;
        constexpr int WatchedFrames = 20;
        // A spot takes its price in twenty steps, three frames apart.
        constexpr int PaymentFrames = 60;
        const auto step = [&] {
            victim.Do(fmt::format("wait {}", 1.0 / 60));
            victim.Do("keys");
        };
        const auto paid = [&](const SavedValues& before) {
            return IntOf(before, "CoinAmount") != IntOf(victim.latest, "CoinAmount") ||
                   Possessions(before, restaurant) != Possessions(victim.latest, restaurant);
        };
        for (int turn = 0; turn < MostTurns; ++turn) {
            victim.Do("play 0.4");
            victim.Do("keys");
            for (int frame = 0; frame < WatchedFrames; ++frame) {
                const SavedValues before = victim.latest;
                step();
                if (!paid(before)) continue;
                for (int more = luck.Range(0, PaymentFrames); more > 0; --more) step();
                return true;
            }
        }
        return false;
    }

    TempFolder scratch;
    fs::path pipe = scratch.Path() / "commands";
    engine::Generator luck{static_cast<uint64_t>(GetParam())};
    Duration launchTime{0};
};

// As nothing is earned, the wallet and the possessions add up to the same sum at every moment. A purchase that was lost
// would lower it, and one that was had for nothing would raise it. A kill between two frames keeps all that the last
// of them saved.
TEST_P(KillTrial, NoPurchaseIsLostOrHadForNothing) {
    const std::vector<int> rounds = MyRounds(Size("KILLS", 8));
    for (size_t next = 0; next < rounds.size();) {
        const int restaurant = 1 + (GetParam() + static_cast<int>(next) / KillsPerRestaurant) % Restaurants;
        PlayTest game;
        game.Set(SaveWithoutIncome(restaurant));
        int owned = 0;
        int payments = 0;
        for (int kills = 0; kills < KillsPerRestaurant && next < rounds.size(); ++kills) {
            const int seed = rounds[next++];
            SCOPED_TRACE(fmt::format("kill {} in restaurant {}", seed, restaurant));
            const Death death = PlayAndKill(game.DataFolder(), seed, kills, restaurant);
            const SavedValues save = SaveLeftIn(game.DataFolder());

            const int ownedBefore = std::exchange(owned, Possessions(save, restaurant));
            ASSERT_EQ(IntOf(save, "CoinAmount") + owned, Fortune);
            ASSERT_GE(owned, ownedBefore);
            ASSERT_LE(IntOf(save, "CoinAmount"), IntOf(death.reported, "CoinAmount", Fortune))
                << "A payment was undone";
            ASSERT_EQ(IntOf(save, fmt::format("Restaurant{}_CUP", restaurant)), StarsOfBuilt(save, restaurant));
            if (death.between) {
                ++payments;
                ASSERT_EQ(Integers(save), *death.between);
            }
        }
        EXPECT_GT(owned, 0);
        EXPECT_GT(payments, 0) << "No kill fell into a payment";
        game.Launch();
        EXPECT_FALSE(fs::exists(game.DataFolder() / "prefs.db.damaged-1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lane, KillTrial, Trial::Lanes());

// Killed while it sets a damaged save aside, or while it copies a good one, the game leaves a folder from which the
// last good state loads, and whose copy is never replaced by less.
TEST(KillAtAStep, LeavesTheLastGoodState) {
    constexpr int Savings = 3000;
    struct Moment {
        const char* step;
        bool damaged;
    };
    for (const auto& [step, damaged] : {Moment{"save-set-aside", true}, Moment{"backup-copied", false}}) {
        SCOPED_TRACE(step);
        PlayTest game = OpenRestaurant(SaveWithFirstBlocks(1, 5), {{"CoinAmount", Savings}});
        game.KillAndLaunch();
        game.Quit();
        const auto copy = [&] {
            const engine::PrefTable table = engine::PrefsFile(game.DataFolder() / "prefs.backup.db").Read();
            return SavedValues(table.begin(), table.end());
        };
        // The last good state is the copy once the save is damaged, and otherwise the save.
        const SavedValues good = damaged ? copy() : game.Keys();
        if (damaged) std::ofstream(game.DataFolder() / "prefs.db") << std::string(20'000, 'x');

        const TempFolder scratch;
        const fs::path pipe = scratch.Path() / "commands";
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
        Victim victim(game.DataFolder(), 1, pipe, step);
        victim.Tell("launch");
        ASSERT_TRUE(victim.AwaitStop()) << "It never came to that step";
        victim.Kill();

        const auto keepsAll = [&](const SavedValues& save) {
            for (const auto& entry : good) EXPECT_TRUE(save.contains(entry.first)) << entry.first;
            EXPECT_EQ(IntOf(save, "CoinAmount"), Savings);
        };
        for (int launch = 0; launch < 2; ++launch) {
            game.Launch();
            const auto saysSo = [](const engine::LogEntry& entry) { return entry.text.starts_with("Going on from"); };
            EXPECT_EQ(std::ranges::any_of(game.Log(), saysSo), damaged && launch == 0);
            keepsAll(game.Keys());
            game.Quit();
        }
        keepsAll(copy());
        EXPECT_FALSE(fs::exists(game.DataFolder() / "prefs.backup.db.partial"));
    }
}

}  // namespace
}  // namespace test

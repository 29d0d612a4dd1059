/*
 * Starts the game again and again on one save folder and checks what Prefs reads back after kills,
 * damage, full disks and strange files. A launch reads prefs.db or falls back on prefs.backup.db,
 * the copy an earlier launch took before anything new was saved. So the first PlayAndSave makes a
 * save and the second leaves a copy that is one step behind it. A world has to end before the next
 * one starts on the same folder, which is why many are kept in inner blocks. What could hang or
 * needs other rights runs through InChild and answers by exit code.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "engine/storage/SaveFolder.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
using test::SmallDisk;
using test::TestWorld;

/// Runs `body` in a process of its own, which a hang cannot take with it. Answers its exit code, or -1 when it had not
/// ended within ten seconds.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        // Leaves at once, without running the exit handlers and static destructors that the child
        // inherited from the test program.
        std::_Exit(code);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // With WNOHANG the call returns at once, and gives the child's id only when it has ended.
        // A child that died by a signal is answered as -2, apart from -1 for a hang and 98 for an
        // exception.
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(child, nullptr, 0);
    return -1;
}

/// Runs SQL on the file as any program could, with none of the game's care.
void Tamper(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

class SavedPrefs : public testing::Test {
protected:
    TestWorld Launch() { return TestWorld(TestWorld::Assemble(), {.dataFolder = folder.Path()}); }
    void PlayAndSave(int coins) {
        TestWorld world = Launch();
        Prefs::SetInt("Coins", coins);
        // Running a frame is what brings the value to the file.
        world.Frames();
    }
    static int Problems(const TestWorld& world) {
        return static_cast<int>(std::ranges::count(world.log, LogLevel::Problem, &LogEntry::level));
    }

    test::TempFolder folder;
    // Must stay below the folder, from which it is initialized.
    fs::path file = folder.Path() / "prefs.db";
};

TEST_F(SavedPrefs, KeepTheirTypesAcrossLaunches) {
    // Each value could come back as something else: 1.0 as an integer, "12" as a number, the text
    // with a zero byte cut short. Its length of 7 is three bytes for each character and one for
    // the zero. One key would break a statement that was put together as text.
    const std::map<std::string, PrefValue> values{
        {"int", -7}, {"whole float", 1.0f}, {"float", 0.1f}, {"digits", "12"}, {"'; --", std::string("金\0币", 7)}};
    {
        TestWorld world = Launch();
        for (const auto& [key, value] : values) Prefs::Set(key, value);
        // Kept out of the map, since NaN does not equal itself and would make the comparison of
        // all values fail. It is deleted again before that comparison.
        Prefs::SetFloat("nan", NAN);
        Prefs::SetInt("gone", 1);
        world.Frames();
        // The key has already been written by the frame before, so the deletion has to reach the
        // file as well.
        Prefs::Delete("gone");
        world.Frames();
    }
    TestWorld world = Launch();
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    Prefs::Delete("nan");
    EXPECT_EQ(Prefs::All(), values);
    // A value of another type is not converted: the text "12" gives the default.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Problems(world), 0);
}

TEST_F(SavedPrefs, AKillBetweenTwoWritesOfAFrameKeepsNeither) {
    const auto buyTwiceAndDie = [this] {
        TestWorld world = Launch();
        Prefs::SetInt("Coins", 70);
        Prefs::SetInt("Tables", 1);
        world.Frames();
        // The purchase is half done when the process dies: the coins are spent and the table is
        // not there yet. The next launch must find 70 and 1, never 40 and 1.
        Prefs::SetInt("Coins", 40);
        std::raise(SIGKILL);
        Prefs::SetInt("Tables", 2);
        world.Frames();
    };
    // The statement runs in a child process, so the kill leaves the test itself alive to look at
    // the folder.
    EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");

    TestWorld world = Launch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 70);
    EXPECT_EQ(Prefs::GetInt("Tables"), 1);
    EXPECT_EQ(Problems(world), 0);
}

TEST_F(SavedPrefs, ADamagedFileIsSetAsideAndTheLastGoodLaunchIsUsed) {
    // Rubbish throughout, a file cut in half, an empty one, and one whose beginning is intact with
    // rubbish further in.
    const std::function<void()> damages[]{
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { fs::resize_file(file, 0); },
        [&] { std::fstream(file).seekp(4096) << std::string(200, '\xFF'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        // The next launch copies this value before it saves 100. In round 2 the copy therefore
        // holds 2 and the save 100, and 2 is what must come back once the save is damaged.
        PlayAndSave(round);
        PlayAndSave(100);
        damage();
        const auto damagedSize = fs::file_size(file);
        {
            TestWorld world = Launch();
            EXPECT_EQ(Prefs::GetInt("Coins"), round);
            EXPECT_TRUE(world.Logged("set aside"));
        }
        // The folder is not emptied between rounds, so the damaged files are numbered on. An equal
        // size shows that the file was moved as it was.
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file.string(), round)), damagedSize);

        // A second launch finds a sound save again and has nothing to report.
        TestWorld world = Launch();
        EXPECT_EQ(Prefs::GetInt("Coins"), round);
        EXPECT_EQ(Problems(world), 0);
    }
}

TEST_F(SavedPrefs, AMissingFileGivesWayToTheLastGoodLaunchWhichItDoesNotReplace) {
    const fs::path backup = folder.Path() / "prefs.backup.db";
    const std::function<void()> losses[]{
        [&] { fs::remove(file); },
        // As a game that was killed leaves it: a log that must not be applied to the next file.
        [&] {
            // This key must not turn up later: it would show that the old log had been applied to
            // the new file.
            Prefs::SetInt("Tables", 2);
            Prefs::Commit();
            // Copied before closing, as SQLite removes the log when the last connection to the
            // database closes in good order.
            fs::copy_file(file.string() + "-wal", folder.Path() / "log");
            Prefs::Close();
            fs::remove(file);
            fs::rename(folder.Path() / "log", file.string() + "-wal");
        },
    };
    int round = 0;
    for (const auto& lose : losses) {
        SCOPED_TRACE(++round);
        PlayAndSave(round);
        {
            TestWorld world = Launch();
            Prefs::SetInt("Coins", 100);
            world.Frames();
            // Called while the world still runs, since the second loss needs Prefs to be open.
            lose();
        }
        for (int launch = 0; launch < 2; ++launch) {
            TestWorld world = Launch();
            EXPECT_EQ(Prefs::All(), (std::map<std::string, PrefValue>{{"Coins", round}}));
            // Only the first launch falls back on the copy; by the second there is a save again.
            EXPECT_EQ(world.Logged("Going on from the copy"), launch == 0);
        }
        // The fallback must not have changed the copy, which is still the only trace of the last
        // good launch.
        EXPECT_EQ(PrefsFile(backup).Read().at("Coins"), PrefValue(round));
    }
}

TEST_F(SavedPrefs, ADamagedCopyIsSetAsideRatherThanReplaced) {
    PlayAndSave(1);
    PlayAndSave(2);
    fs::remove(file);
    std::ofstream(folder.Path() / "prefs.backup.db") << std::string(5000, 'x');
    {
        TestWorld world = Launch();
        // With no save and an unreadable copy there is nothing to go on from, so the game starts
        // with no coins and says so.
        EXPECT_EQ(Prefs::GetInt("Coins"), 0);
        EXPECT_TRUE(world.Logged("new game"));
    }
    PlayAndSave(3);
    // 5000 bytes is the length of the rubbish written above, so the file set aside is that very
    // one.
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.backup.db.damaged-1"), 5000);
}

TEST_F(SavedPrefs, ASaveThatIsNoRegularFileIsRefused) {
    const std::function<void()> plants[]{
        // Opening a pipe for reading waits for a writer, /dev/zero has no end, and the last link
        // leads nowhere.
        [&] { mkfifo(file.c_str(), S_IRWXU); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_symlink(folder.Path() / "nowhere", file); },
    };
    for (const auto& plant : plants) {
        plant();
        EXPECT_THROW(Launch(), SetupError);
        // Removes the link itself and not what it points to.
        fs::remove(file);
    }
}

TEST_F(SavedPrefs, AFailedWriteIsReportedOnceAndTriedAgain) {
    {
        TestWorld world = Launch();
        Prefs::SetInt("Coins", 5);
        world.Frames();
        {
            const FullDisk full;
            // The same value as the one already saved, so even a full disk gives no cause for
            // complaint.
            Prefs::SetInt("Coins", 5);
            world.Frames();
            EXPECT_EQ(Problems(world), 0) << "an unchanged value needs no write";
            Prefs::SetInt("Coins", 6);
            // Ten frames fail in a row, but only one problem may be logged.
            world.Frames(10);
        }
        EXPECT_EQ(Problems(world), 1);
        // The disk has room again. The value is not set anew, so this frame must still know that 6
        // is waiting to be written.
        world.Frames();
    }
    TestWorld world = Launch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 6);
}

TEST_F(SavedPrefs, LaunchingOnAFullDiskLosesNothingAndLeavesNothing) {
    PlayAndSave(5);
    // Held in an optional so that the disk is full during the launch only, while the world lives
    // on for the checks.
    std::optional<FullDisk> full(std::in_place);
    TestWorld world = Launch();
    full.reset();
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
    // A read or copy that fails for lack of room must not be taken for a damaged save, which would
    // be moved away.
    EXPECT_FALSE(world.Logged("damaged"));
    EXPECT_TRUE(world.Logged("Cannot copy"));
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.backup.db.partial"));
}

// Two minutes of play on a disk of 200 KB: a hundred and fifty keys, the wallet changing at every frame.
TEST(SmallDiskPrefs, HoldTwoMinutesOfPlay) {
    constexpr int Keys = 150;
    constexpr int Frames = 120 * 60;
    const SmallDisk disk("200k");
    const test::TempFolder unmounted;
    for (const bool real : {true, false}) {
        SCOPED_TRACE(real ? "a disk of 200 KB" : "files of at most 200 KB");
        if (real && !disk.Mounted()) {
            std::cout << "No disk of 200 KB can be mounted here: only the size of each file is limited\n";
            continue;
        }
        const fs::path folder = (real ? disk.Path() : unmounted.Path()) / "save";
        std::optional<FullDisk> limit;
        // Stands in where no disk can be mounted: it limits each file by itself, not their sum.
        if (!real) limit.emplace(200 * 1024);
        {
            TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
            for (int key = 0; key < Keys; ++key) Prefs::SetString(fmt::format("Key{}", key), std::string(40, 'k'));
            for (int frame = 0; frame < Frames; ++frame) {
                Prefs::SetInt("Coins", frame);
                // Every hundredth frame replaces the text of one key with a number. That happens
                // 72 times and reaches Key0 to Key71, so no key is added to the 150.
                if (frame % 100 == 0) Prefs::SetInt(fmt::format("Key{}", frame / 100 % Keys), frame);
                // Commits directly, which gives 7200 separate writes. A log that only grew would
                // pass 200 KB long before the end, so its space has to be used again.
                Prefs::Commit();
            }
            EXPECT_FALSE(world.Logged("Cannot")) << "saving stopped";
        }
        TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
        EXPECT_EQ(Prefs::GetInt("Coins"), Frames - 1);
        EXPECT_EQ(Prefs::All().size(), Keys + 1);
    }
}

TEST_F(SavedPrefs, ASecondGameIsRefusedUntilTheFirstEnds) {
    // Holds the folder as a running game does, without needing a second process.
    std::optional<SaveFolder> first(folder.Path());
    EXPECT_THROW(Launch(), SetupError);
    first.reset();
    EXPECT_NO_THROW(Launch());
}

TEST(SmallDiskPrefs, SaveWhatFailedOnceThereIsRoomAgain) {
    const SmallDisk disk("200k");
    if (!disk.Mounted()) GTEST_SKIP() << "No disk can be mounted here";
    const fs::path folder = disk.Path() / "save";
    {
        TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
        Prefs::SetInt("Coins", 1);
        world.Frames();
        disk.Fill();
        for (int coins = 2; coins <= 100; ++coins) {
            Prefs::SetString(fmt::format("Table{}", coins), std::string(100, 't'));
            Prefs::SetInt("Coins", coins);
            world.Frames();
        }
        EXPECT_TRUE(world.Logged("Cannot save"));
        disk.Empty();
        // One frame with room must be enough to write all that piled up during the 99 that failed.
        world.Frames();
        EXPECT_TRUE(world.Logged("Saving works again"));
    }
    TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
    // Table2 to Table100 are 99 keys, and Coins is the hundredth.
    EXPECT_EQ(Prefs::All().size(), 100);
}

TEST_F(SavedPrefs, AStrangeFileBesideTheSaveIsRefusedByItsNameWithoutHanging) {
    const fs::path backup = folder.Path() / "prefs.backup.db";
    const fs::path kept = folder.Path() / "kept";
    const std::function<void(const fs::path&)> plants[]{
        [](const fs::path& path) { mkfifo(path.c_str(), S_IRWXU); },
        [](const fs::path& path) { fs::create_directory(path); },
        [&](const fs::path& path) { fs::create_symlink(kept, path); },
    };
    // The copy's companions matter only when the copy is needed.
    const std::pair<fs::path, bool> places[]{{file.string() + "-journal", false},
                                             {file.string() + "-wal", false},
                                             {file.string() + "-shm", false},
                                             {backup.string() + "-journal", true}};
    // Played twice with the same amount, so that the save and the copy both hold 5 and either may
    // be used.
    PlayAndSave(5);
    PlayAndSave(5);
    // Gives the planted link an existing file to point to, so it cannot be refused merely for
    // leading nowhere.
    std::ofstream(kept) << "";
    for (const auto& entry : places) {
        const fs::path& place = entry.first;
        const bool withoutSave = entry.second;
        for (size_t plant = 0; plant < std::size(plants); ++plant) {
            SCOPED_TRACE(fmt::format("{}, plant {}", place.filename().string(), plant));
            if (withoutSave) fs::rename(file, folder.Path() / "save");
            plants[plant](place);
            // A launch that opened the pipe could wait forever, which only a process of its own
            // can be stopped from doing.
            const int code = InChild([&] {
                try {
                    Launch();
                    return 1;
                } catch (const SetupError& error) {
                    return std::string_view(error.what()).find(place.string() + " is not a regular file") !=
                                   std::string_view::npos
                               ? 0
                               : 2;
                }
            });
            EXPECT_EQ(code, 0) << "-1: it hung; 1: it played on; 2: it blamed another file";
            fs::remove(place);
            if (withoutSave) fs::rename(folder.Path() / "save", file);
            // After the strange file is gone the save must open as before: the refusal may not
            // have cost anything.
            TestWorld world = Launch();
            EXPECT_EQ(Prefs::GetInt("Coins"), 5);
        }
    }
}

TEST_F(SavedPrefs, ASaveThatCarriesCodeIsSetAsideAndTheCopyUsed) {
    // Never ends.
    const char* spin =
        "CREATE TRIGGER spin AFTER INSERT ON prefs BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION "
        "ALL SELECT i + 1 FROM n) SELECT i FROM n); END";
    // Each statement leaves a database that SQLite can open without complaint, so only a look at
    // what it contains can tell it from a plain save.
    const char* plants[]{
        spin,
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE TRIGGER rob AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key = 'Coins'; END",
        "CREATE TRIGGER robOnUpdate AFTER UPDATE ON prefs BEGIN DELETE FROM prefs WHERE key = 'Coins'; END",
        "CREATE VIEW wallet AS SELECT value FROM prefs WHERE key = 'Coins'",
        "CREATE INDEX byValue ON prefs(value)",
        "CREATE TABLE extra(x)",
        "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK (value < 3)) WITHOUT ROWID",
    };
    for (const char* plant : plants) {
        SCOPED_TRACE(plant);
        // Starts each plant from nothing, so that the file set aside is always number 1. The
        // folder itself goes too, and the launch has to create it.
        fs::remove_all(folder.Path());
        PlayAndSave(1);
        // Its launch takes the copy, with one coin.
        PlayAndSave(2);
        Tamper(file, plant);
        const int code = InChild([&] {
            TestWorld world = Launch();
            const int launchedWith = Prefs::GetInt("Coins");
            // Writing this sets off the triggers, and 3 is also the first whole number that the
            // planted CHECK (value < 3) turns down.
            Prefs::SetInt("Coins", 3);
            world.Frames();
            if (world.Logged("Cannot")) return 3;
            // One coin comes from the copy. Two would mean that the spoilt save had been read.
            if (launchedWith != 1) return 1;
            return world.Logged("holds more than preferences") || world.Logged("holds no preferences") ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << "-1: it hung; 1: it went on from the save; 2: it said nothing; 3: it could not save";
        TestWorld world = Launch();
        // Read by another process, which shows that the value reached the file and was not robbed
        // by a trigger.
        EXPECT_EQ(Prefs::GetInt("Coins"), 3);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    }
}

TEST_F(SavedPrefs, ASaveThatCannotBeWrittenIsReplacedByOneThatCanWithTheSameValues) {
    const fs::path backup = folder.Path() / "prefs.backup.db";
    const std::function<void()> faults[]{
        // A later form of the file, which this SQLite may read but must not write.
        [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put(3); },
        [&] {
            fs::remove(file);
            // Writing through this link would change the copy, leaving no second file to fall back
            // on.
            fs::create_symlink(backup, file);
        },
    };
    for (size_t fault = 0; fault < std::size(faults); ++fault) {
        SCOPED_TRACE(fault);
        fs::remove_all(folder.Path());
        PlayAndSave(5);
        PlayAndSave(5);
        faults[fault]();
        for (int launch = 0; launch < 3; ++launch) {
            TestWorld world = Launch();
            // Each launch finds what the one before saved: 5, then 6, then 7. Only the first may
            // have to write the file anew.
            EXPECT_EQ(Prefs::GetInt("Coins"), 5 + launch);
            EXPECT_EQ(world.Logged("written anew"), launch == 0);
            Prefs::SetInt("Coins", 6 + launch);
            world.Frames();
            EXPECT_FALSE(world.Logged("Cannot save"));
        }
        // The link must have given way to a file of its own.
        EXPECT_FALSE(fs::is_symlink(file));
    }
}

/// Three launches that each add a coin to the five saved: 0 when each found the one before, 1 to 3 when that launch
/// did not, 5 when it could not save, 20 when the first launch was refused and 6 when a later one was.
int PlayThreeLaunches(const fs::path& save) {
    for (int launch = 0; launch < 3; ++launch) {
        try {
            TestWorld world(TestWorld::Assemble(), {.dataFolder = save});
            if (Prefs::GetInt("Coins") != 5 + launch) return 1 + launch;
            Prefs::SetInt("Coins", 6 + launch);
            world.Frames();
            if (world.Logged("Cannot save")) return 5;
        } catch (const SetupError& error) {
            std::cout << error.what() << "\n";
            return launch == 0 ? 20 : 6;
        }
    }
    return 0;
}

// Root may write any file, so the player's lack of rights is tried as another user.
TEST_F(SavedPrefs, ASaveThatThePlayerMayNotWriteIsReplacedOrRefused) {
    // Looked up only for root; any other user already lacks the rights that the faults take away.
    const passwd* nobody = getuid() == 0 ? getpwnam("nobody") : nullptr;
    if (getuid() == 0 && !nobody) GTEST_SKIP() << "Running as root, with no user nobody to play as";
    // The other user has to be able to create the save inside this folder, which belongs to root.
    if (nobody) fs::permissions(folder.Path(), fs::perms::all);
    const fs::path save = folder.Path() / "save";
    const fs::path saveFile = save / "prefs.db";
    const auto play = [&](int coins) {
        TestWorld world(TestWorld::Assemble(), {.dataFolder = save});
        Prefs::SetInt("Coins", coins);
        world.Frames();
    };
    struct Fault {
        std::function<void()> make;
        // Whether a refusal at the first launch, code 20, is accepted as well. It is where the
        // folder itself is read-only, as no new file can be made in there.
        bool mayBeRefused;
    };
    const Fault faults[]{
        {[&] { fs::permissions(saveFile, fs::perms::owner_read); }, false},
        // As a game that was killed leaves it.
        {[&] {
             {
                 TestWorld world(TestWorld::Assemble(), {.dataFolder = save});
                 Prefs::SetInt("Coins", 5);
                 Prefs::Commit();
                 // The log is taken while the game is still open and put back once it has closed,
                 // because closing in good order would leave none.
                 fs::copy_file(saveFile.string() + "-wal", folder.Path() / "log");
             }
             fs::copy_file(folder.Path() / "log", saveFile.string() + "-wal", fs::copy_options::overwrite_existing);
             fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
         },
         true},
    };
    for (size_t fault = 0; fault < std::size(faults); ++fault) {
        SCOPED_TRACE(fault);
        const int code = InChild([&] {
            // The group goes first, since a process that has given up root may no longer change
            // it. Giving up root cannot be undone either, which is one more reason for the child.
            if (nobody && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) return 10;
            play(5);
            play(5);
            faults[fault].make();
            return PlayThreeLaunches(save);
        });
        // Code 20 passes only for a fault that may be refused; for the others it fails like any
        // code but 0.
        if (!faults[fault].mayBeRefused || code != 20) {
            EXPECT_EQ(code, 0) << "1 to 3: that launch lost the one before; 5: it could not save; 6: refused later";
        }
        // Without the right to write in a folder its files cannot be deleted, so the rights come
        // back before the next round.
        fs::permissions(save, fs::perms::all);
        fs::remove_all(save);
    }
}

TEST_F(SavedPrefs, ASaveDeletedReplacedOrCutShortWhilePlayingIsWrittenAnew) {
    const fs::path backup = folder.Path() / "prefs.backup.db";
    const std::function<void()> faults[]{
        // An open file that is deleted can still be written to, but what goes there is lost when
        // it is closed. The game has to notice that the name no longer leads to its file.
        [&] { fs::remove(file); },
        [&] {
            fs::copy_file(backup, folder.Path() / "other");
            // The rename puts another file in place under the same name, while the game still has
            // the old one open.
            fs::rename(folder.Path() / "other", file);
        },
        [&] { fs::resize_file(file, 0); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
    };
    for (size_t fault = 0; fault < std::size(faults); ++fault) {
        SCOPED_TRACE(fault);
        fs::remove_all(folder.Path());
        PlayAndSave(1);
        {
            TestWorld world = Launch();
            // Enough to reach the file itself, not only its log.
            for (int table = 0; table < 300; ++table) {
                Prefs::SetString(fmt::format("Table{}", table), std::string(100, 't'));
                world.Frames();
            }
            faults[fault]();
            Prefs::SetInt("Coins", 2);
            world.Frames();
            // Everything must be written and not only the changed coins, as the new file starts
            // without the tables.
            EXPECT_TRUE(world.Logged("written there anew"));
            // A second change shows that saving goes on in the new file.
            Prefs::SetInt("Coins", 3);
            world.Frames();
        }
        TestWorld world = Launch();
        EXPECT_EQ(Prefs::GetInt("Coins"), 3);
        // The 300 tables and the coins.
        EXPECT_EQ(Prefs::All().size(), 301);
    }
}

TEST_F(SavedPrefs, SavingThatKeepsFailingIsToldAfterAFewSecondsUntilItWorks) {
    TestWorld world = Launch();
    {
        const FullDisk full;
        Prefs::SetInt("Coins", 1);
        // Saving has failed for 2.5 seconds here and for 3.5 at the next check, so the warning has
        // to begin in between.
        world.Wait(2.5);
        EXPECT_FALSE(Prefs::SavingFails()) << "a failure or two is no news";
        world.Wait(1);
        EXPECT_TRUE(Prefs::SavingFails());
    }
    // The first frame with room saves the value, and that alone must end the warning.
    world.Frames();
    EXPECT_FALSE(Prefs::SavingFails());
}

}  // namespace
}  // namespace engine

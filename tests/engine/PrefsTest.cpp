#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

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

class SavedPrefs : public testing::Test {
protected:
    TestWorld Launch() { return TestWorld(TestWorld::Assemble(), {.dataFolder = folder.Path()}); }
    void PlayAndSave(int coins) {
        TestWorld world = Launch();
        Prefs::SetInt("Coins", coins);
        world.Frames();
    }
    static int Problems(const TestWorld& world) {
        return static_cast<int>(std::ranges::count(world.log, LogLevel::Problem, &LogEntry::level));
    }

    test::TempFolder folder;
    fs::path file = folder.Path() / "prefs.db";
};

TEST_F(SavedPrefs, KeepTheirTypesAcrossLaunches) {
    const std::map<std::string, PrefValue> values{
        {"int", -7}, {"whole float", 1.0f}, {"float", 0.1f}, {"digits", "12"}, {"'; --", std::string("金\0币", 7)}};
    {
        TestWorld world = Launch();
        for (const auto& [key, value] : values) Prefs::Set(key, value);
        Prefs::SetFloat("nan", NAN);
        Prefs::SetInt("gone", 1);
        world.Frames();
        Prefs::Delete("gone");
        world.Frames();
    }
    TestWorld world = Launch();
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    Prefs::Delete("nan");
    EXPECT_EQ(Prefs::All(), values);
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Problems(world), 0);
}

TEST_F(SavedPrefs, AKillBetweenTwoWritesOfAFrameKeepsNeither) {
    const auto buyTwiceAndDie = [this] {
        TestWorld world = Launch();
        Prefs::SetInt("Coins", 70);
        Prefs::SetInt("Tables", 1);
        world.Frames();
        Prefs::SetInt("Coins", 40);
        std::raise(SIGKILL);
        Prefs::SetInt("Tables", 2);
        world.Frames();
    };
    EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");

    TestWorld world = Launch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 70);
    EXPECT_EQ(Prefs::GetInt("Tables"), 1);
    EXPECT_EQ(Problems(world), 0);
}

TEST_F(SavedPrefs, ADamagedFileIsSetAsideAndTheLastGoodLaunchIsUsed) {
    const std::function<void()> damages[]{
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { fs::resize_file(file, 0); },
        [&] { std::fstream(file).seekp(4096) << std::string(200, '\xFF'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        PlayAndSave(round);
        PlayAndSave(100);
        damage();
        const auto damagedSize = fs::file_size(file);
        {
            TestWorld world = Launch();
            EXPECT_EQ(Prefs::GetInt("Coins"), round);
            EXPECT_TRUE(world.Logged("set aside"));
        }
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file.string(), round)), damagedSize);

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
            Prefs::SetInt("Tables", 2);
            Prefs::Commit();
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
            lose();
        }
        for (int launch = 0; launch < 2; ++launch) {
            TestWorld world = Launch();
            EXPECT_EQ(Prefs::All(), (std::map<std::string, PrefValue>{{"Coins", round}}));
            EXPECT_EQ(world.Logged("Going on from the copy"), launch == 0);
        }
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
        EXPECT_EQ(Prefs::GetInt("Coins"), 0);
        EXPECT_TRUE(world.Logged("new game"));
    }
    PlayAndSave(3);
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.backup.db.damaged-1"), 5000);
}

TEST_F(SavedPrefs, ASaveThatIsNoRegularFileIsRefused) {
    const std::function<void()> plants[]{
        [&] { mkfifo(file.c_str(), S_IRWXU); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_symlink(folder.Path() / "nowhere", file); },
    };
    for (const auto& plant : plants) {
        plant();
        EXPECT_THROW(Launch(), SetupError);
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
            Prefs::SetInt("Coins", 5);
            world.Frames();
            EXPECT_EQ(Problems(world), 0) << "an unchanged value needs no write";
            Prefs::SetInt("Coins", 6);
            world.Frames(10);
        }
        EXPECT_EQ(Problems(world), 1);
        world.Frames();
    }
    TestWorld world = Launch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 6);
}

TEST_F(SavedPrefs, LaunchingOnAFullDiskLosesNothingAndLeavesNothing) {
    PlayAndSave(5);
    std::optional<FullDisk> full(std::in_place);
    TestWorld world = Launch();
    full.reset();
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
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
        if (!real) limit.emplace(200 * 1024);
        {
            TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
            for (int key = 0; key < Keys; ++key) Prefs::SetString(fmt::format("Key{}", key), std::string(40, 'k'));
            for (int frame = 0; frame < Frames; ++frame) {
                Prefs::SetInt("Coins", frame);
                if (frame % 100 == 0) Prefs::SetInt(fmt::format("Key{}", frame / 100 % Keys), frame);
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
        world.Frames();
        EXPECT_TRUE(world.Logged("Saving works again"));
    }
    TestWorld world(TestWorld::Assemble(), {.dataFolder = folder});
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
    EXPECT_EQ(Prefs::All().size(), 100);
}

}  // namespace
}  // namespace engine

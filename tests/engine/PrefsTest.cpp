#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFolder.h"
#include "support/FullDisk.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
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

TEST_F(SavedPrefs, LaunchingOnAFullDiskLosesNothing) {
    PlayAndSave(5);
    std::optional<FullDisk> full(std::in_place);
    TestWorld world = Launch();
    full.reset();
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
    EXPECT_FALSE(world.Logged("damaged"));
}

TEST_F(SavedPrefs, ASecondGameIsRefusedUntilTheFirstEnds) {
    std::optional<SaveFolder> first(folder.Path());
    EXPECT_THROW(Launch(), SetupError);
    first.reset();
    EXPECT_NO_THROW(Launch());
}

}  // namespace
}  // namespace engine

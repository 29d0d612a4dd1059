// The real program in a real window, on a display of its own, worked by the X server's mouse. Nothing here counts on
// the game's pace: each step is repeated until the save shows that it has happened.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/Application.h"
#include "engine/storage/PrefsFile.h"
#include "host/Files.h"
#include "play/PlayTest.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr IVec2 WindowSize{270, 480};
constexpr auto Patience = 3min;

/// A program that runs beside the test, with all that it prints going to a file.
class Process {
public:
    Process(std::vector<std::string> command, fs::path outputFile) : output(std::move(outputFile)) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
    }
    Process(const Process&) = delete;
    ~Process() { End(); }

    /// Asks it to end, and answers its wait status.
    int End() {
        if (id == 0) return status;
        kill(id, SIGTERM);
        waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }
    std::string Output() const { return host::ReadFile(output).value_or(""); }

private:
    fs::path output;
    pid_t id = 0;
    int status = 0;
};

bool RepeatUntil(const std::function<bool()>& attempt) {
    for (const auto end = std::chrono::steady_clock::now() + Patience; !attempt(); std::this_thread::sleep_for(100ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

/// 0 while the running game has not written it.
int SavedNumber(const fs::path& dataFolder, const std::string& key) {
    try {
        if (!fs::exists(dataFolder / "prefs.db")) return 0;
        const PrefTable saved = PrefsFile(dataFolder / "prefs.db").Read();
        return saved.contains(key) ? std::get<int>(saved.at(key)) : 0;
    } catch (const PrefsFile::Failure&) {
        return 0;
    }
}

/// From the window's top left corner.
IVec2 PlaceOnFirstScreen(std::string_view control) {
    PlayTest game({.screenSize = WindowSize});
    game.Launch();
    game.Wait(1s);
    const IVec2 point = playtest::TouchPointOf(game.Find(control)).value();
    return {point.x, WindowSize.y - point.y};
}

TEST(RealWindow, TheMousePicksACharacterAndVacuumsUpCoins) {
    const IVec2 girl = PlaceOnFirstScreen("GirlButton");
    const TempFolder folder;
    const fs::path data = folder.Path() / "save";
    const std::string size = fmt::format("{}x{}", WindowSize.x, WindowSize.y);

    // The server takes a free display and prints its number once it listens. The window fills its screen.
    const Process server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null"},
                         folder.Path() / "display");
    ASSERT_TRUE(RepeatUntil([&] { return server.Output().ends_with('\n'); })) << "Xvfb did not start";
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    const auto xdotool = [&](const std::string& commands) {
        EXPECT_EQ(std::system(fmt::format("{} xdotool {}", display, commands).c_str()), 0) << commands;
    };

    Process diner({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                   Application::AssetFolder().parent_path() / "diner", "--data", data, "--size", size},
                  folder.Path() / "terminal");
    ASSERT_TRUE(RepeatUntil([&] {
        xdotool(fmt::format("mousemove {} {} click 1", girl.x, girl.y));
        return SavedNumber(data, "SelectedSkin") != 0;
    })) << "the girl was not chosen\n"
        << diner.Output();
    ASSERT_EQ(SavedNumber(data, "CoinAmount"), 0);

    const IVec2 thumb{WindowSize.x / 2, WindowSize.y * 3 / 4};
    const IVec2 zigzag[]{{0, -50}, {50, -20}, {-50, -20}, {-50, 20}, {50, 20}, {0, 50}};
    size_t leg = 0;
    ASSERT_TRUE(RepeatUntil([&] {
        const IVec2 to = thumb + zigzag[leg++ % std::size(zigzag)];
        xdotool(fmt::format("mousemove {} {} mousedown 1 sleep 0.1 mousemove {} {} sleep 1 mouseup 1", thumb.x, thumb.y,
                            to.x, to.y));
        return SavedNumber(data, "CoinAmount") > 0;
    })) << "no coin was found\n"
        << diner.Output();

    EXPECT_EQ(diner.End(), 0);
    EXPECT_EQ(diner.Output(), "");
    EXPECT_GT(SavedNumber(data, "CoinAmount"), 0);
}

}  // namespace
}  // namespace test

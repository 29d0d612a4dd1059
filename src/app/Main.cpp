/*
 * Starts the process: reads the options, builds the services, the engine and the frame loop, then
 * launches the game and quits it once the loop ends. A standard exception on the way is printed by
 * main and turned into a failure status.
 */
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/FrameLoop.h"
#include "app/Options.h"
#include "content/TidyDiner.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "host/Host.h"
#include "host/LinuxDesktop.h"
#include "tuning/TuningRanges.h"

namespace app {
namespace {

using namespace engine;

void Print(const LogEntry& entry) {
    // Indexed by the value of LogLevel, so the order has to match that enum.
    constexpr std::array Levels{"info", "warning", "error", "exception", "problem"};
    const std::string text =
        fmt::format("{}: {}\n{}", Levels.at(static_cast<size_t>(entry.level)), entry.text, entry.stack);
    std::fputs(text.c_str(), stderr);
}

void PrintIfSerious(const LogEntry& entry) {
    if (entry.level == LogLevel::Exception || entry.level == LogLevel::Problem) Print(entry);
}

void Play(const Options& options) {
    host::Settings settings;
    if (!options.settingsFile.empty()) settings.MergeFile(options.settingsFile);
    // Comes before the engine and the window, so an unknown scene or a faulty asset stops the
    // start before anything is shown.
    GameDefinition definition = content::DefineGame(options.scene);

    const SystemClock clock;
    host::LinuxDesktop desktop(Title);
    host::Host outside(std::move(settings), options.dataFolder, &desktop, game::TuningRanges::AllowsValue);
    Engine game(clock, {.dataFolder = options.dataFolder,
                        .seed = std::random_device()(),
                        .services = outside.Services(),
                        .logListener = options.verbose ? Print : PrintIfSerious});
    // The loop keeps references to the engine and the host, so it is declared after both and
    // destroyed before them.
    FrameLoop loop(game, outside, options.windowSize);
    game.Launch(std::move(definition));
    loop.Run();
    game.Quit();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    // A closed terminal or a file size limit should fail a write, not end the game.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
    try {
        // No options means that the help was printed, which counts as success.
        if (const auto options = app::ParseOptions(argc, argv)) app::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "diner: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

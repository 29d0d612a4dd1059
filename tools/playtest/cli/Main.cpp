/*
 * Runs one game for the whole process, passing it commands from standard input until the input
 * ends. Options are parsed first because the game takes them over when built. An exception that
 * gets this far ends the run with a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/base/Numbers.h"
#include "host/ScreenSize.h"
#include "playtest/Playtest.h"
#include "playtest/cli/Commands.h"

int main(int argc, char** argv) {
    // A file size limit should fail a write, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);

    playtest::Options options;
    std::string data;
    std::string size;
    CLI::App parser("The game without a window. Reads one command a line, and answers each with a line of JSON.",
                    "playtest");
    parser.add_option("--data", data, "The folder for saves; a temporary one by default")->type_name("DIR");
    parser.add_option("--seed", options.seed, "The seed of the game's luck")->type_name("N");
    parser.add_option("--size", size, "The screen's size; 1080x1920 by default")->type_name("WxH");
    parser.footer("Commands:\n" + playtest::CommandHelp());
    try {
        parser.parse(argc, argv);
        options.dataFolder = data;
        // Without --size, the default already in options stands.
        if (!size.empty()) options.screenSize = host::ParseScreenSize(size);

        playtest::Playtest game(std::move(options));
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. std::endl flushes, so a caller on a pipe can wait for
            // each answer before sending more.
            if (!engine::Trimmed(line).empty()) std::cout << playtest::Execute(game, line) << std::endl;
        }
        if (game.IsRunning()) game.Quit();
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is also a std::exception, so it must be caught first, or --help would exit
        // as a failure.
        std::cout << parser.help();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

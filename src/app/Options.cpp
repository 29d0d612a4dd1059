/*
 * Turns the command line into Options. The paths are settled after parsing, because the folder for
 * saves also decides where settings.json is looked for.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/Error.h"
#include "host/ScreenSize.h"

namespace app {
namespace {

std::filesystem::path UsualDataFolder() {
    // SDL allocates the string, so SDL_free has to release it; the path returned below is a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "TidyDiner"), SDL_free);
    if (!folder) throw engine::SetupError(fmt::format("No place for saves ({}): name one with --data", SDL_GetError()));
    return folder.get();
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    std::string data;
    std::string settings;
    std::string size;
    CLI::App parser(Title, "diner");
    parser.add_option("--data", data, "The folder for saves and logs")->type_name("DIR");
    parser.add_option("--settings", settings, "Instead of settings.json in that folder")->type_name("FILE");
    parser.add_option("--size", size, "The window's size")->type_name("WxH");
    parser.add_option("--scene", options.scene, "Start in this scene, with a throwaway save unless --data is given")
        ->type_name("NAME");
    parser.add_flag("--verbose", options.verbose, "Show the whole log");
    // CallForHelp derives from ParseError, so it is caught first, or --help would end as an error.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw engine::SetupError(fmt::format("{} (see --help)", error.what()));
    }

    if (!size.empty()) options.windowSize = host::ParseScreenSize(size);
    const std::filesystem::path folder = data.empty() ? UsualDataFolder() : std::filesystem::path(data);
    // A scene without --data leaves the folder empty; with both, the named folder is used.
    if (options.scene.empty() || !data.empty()) options.dataFolder = folder;
    options.settingsFile = settings;
    std::error_code ignored;
    // The usual folder's settings apply even to a throwaway save. The error code keeps exists from
    // throwing, so a folder that cannot be read counts as having no file.
    if (settings.empty() && exists(folder / "settings.json", ignored)) options.settingsFile = folder / "settings.json";
    return options;
}

}  // namespace app

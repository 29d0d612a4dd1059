/*
 * Breaks the shipped catalogues one text at a time and checks the message with which loading then
 * fails. ErrorWith writes a changed copy to a temporary folder and loads that, so the shipped
 * files stay as they are. Each case gives the whole message, from the file down to the fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/data/Catalogues.h"
#include "engine/Application.h"
#include "engine/base/Error.h"
#include "support/TestWorld.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// The error of the shipped catalogues with one text replaced.
std::string ErrorWith(const std::string& file, const std::string& text, const std::string& replacement) {
    const test::TempFolder folder;
    for (const char* name : {"shop.json", "rewards.json"}) {
        std::ifstream shipped(Application::AssetFolder() / name);
        std::string json(std::istreambuf_iterator<char>(shipped), {});
        // Replaces the first match only. A text that is not there makes replace throw
        // out_of_range, so a case that no longer fits the shipped file fails.
        if (name == file) json.replace(json.find(text), text.size(), replacement);
        std::ofstream(folder.Path() / name) << json;
    }
    try {
        LoadCatalogues(folder.Path());
    } catch (const SetupError& error) {
        return error.what();
    }
    // Empty when the changed files load, which matches no expected error.
    return {};
}

TEST(Catalogues, AnErrorNamesTheFileAndTheEntry) {
    // The last case removes the comma along with the entry, so the list is still valid JSON and
    // only one day short.
    const struct {
        const char *file, *text, *replacement, *error;
    } cases[] = {
        {"shop.json", R"("cowboy")", R"("wizard")", "shop.json: wizard: there is no model of that name"},
        {"shop.json", R"("version": 3)", R"("version": 2)", "shop.json: cowboy: its version is taken"},
        {"shop.json", R"("version": 8)", R"("version": 18)", "shop.json: skins: there must be one of version 8"},
        {"shop.json", R"("coins", "price")", R"("coins", "cost")", R"(shop.json: cowboy: "price" is missing)"},
        {"shop.json", R"("speed": 1.05)", R"("speed": 0)", "shop.json: cowboy: speed: must be from 1 to 3"},
        {"shop.json", R"("puppy",)", R"("puppy", "speed": 2,)", R"(shop.json: puppy: unknown key "speed")"},
        {"rewards.json", R"({"gems": 10})", "{}", "rewards.json: days[1]: gives neither coins nor gems"},
        {"rewards.json", R"({"gems": 10},)", "", "rewards.json: days: there must be 7"},
    };
    for (const auto& [file, text, replacement, error] : cases) EXPECT_EQ(ErrorWith(file, text, replacement), error);
}

}  // namespace
}  // namespace content

/*
 * Runs the built diner and playtest programs through a shell in a temporary folder and checks
 * their exit status, output lines and files. Write puts input files into that folder, and Shell
 * runs a script there and returns what it printed, with errors and normal output together. The
 * diner tests expect a failure explained in one line. The playtest tests feed commands on standard
 * input and match the replies to them by position.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/Application.h"
#include "engine/base/Numbers.h"
#include "engine/storage/SaveFolder.h"
#include "host/Files.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using namespace testing;
using Json = nlohmann::json;

/// The built programs, started by a shell as a user would.
class Programs : public Test {
protected:
    struct Outcome {
        int status = 0;
        std::vector<std::string> lines;
    };

    void Write(const std::string& name, const std::string& content) { std::ofstream(folder.Path() / name) << content; }

    Outcome Shell(const std::string& script) {
        // The folder of the built programs comes first in PATH, and the display and audio
        // variables are unset so that results do not depend on the desktop running the tests. The
        // parentheses let the redirection catch the output of the whole script, not just its last
        // command.
        const int status = std::system(
            fmt::format("cd '{}'; PATH='{}':$PATH; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_AUDIODRIVER\n"
                        "({}) >output 2>&1",
                        folder.Path().string(), engine::Application::AssetFolder().parent_path().string(), script)
                .c_str());
        std::vector<std::string> lines = engine::Split(host::ReadFile(folder.Path() / "output").value(), '\n');
        // Output ends with a newline, so splitting "a\nb\n" leaves an empty piece after b, which
        // is dropped here.
        lines.pop_back();
        return {WEXITSTATUS(status), lines};
    }

    TempFolder folder;
};

TEST_F(Programs, BadInputGivesOneLineAndAFailure) {
    Write("bad.json", R"({"publisher": {"channel": 5}})");
    Write("no-fonts.conf", "<fontconfig/>");
    // Has to live until the loop is over, because holding the folder is what makes the "Another
    // game" case fail.
    const engine::SaveFolder taken(folder.Path() / "taken");
    // With the display variables unset, a plain start stops at "No display". The cases that set
    // SDL_VIDEODRIVER themselves get past that and reach later complaints.
    const std::pair<const char*, const char*> cases[]{
        {"diner --fly", "--fly"},
        {"diner --data save --size 540", "--size"},
        {"diner --data save --settings bad.json", R"(bad.json: "publisher.channel")"},
        {"diner --data save --settings absent.json", "absent.json"},
        {"diner --data save --scene Moon", "Moon"},
        {"diner --data taken", "Another game"},
        {"diner --data bad.json", "data folder"},
        {"diner --data save", "No display"},
        {"SDL_VIDEODRIVER=dummy diner --data save", "OpenGL ES 3"},
        {"SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE=$PWD/no-fonts.conf timeout 120 diner --data save",
         "fonts-wqy-microhei"},
        {"playtest --seed x", "--seed"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << command;
        // ElementsAre with one matcher also demands that there is exactly one line.
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(complaint))) << command;
    }
}

TEST_F(Programs, ABrokenRestaurantFileIsNamedAndLeavesTheSaveAsItWas) {
    // A good run creates the save first, and its copy is what the diff at the end compares with.
    ASSERT_EQ(Shell(R"(printf 'launch\nquit\n' | playtest --data save && cp -r save before)").status, 0);
    // The program reads the assets that stand beside it.
    namespace fs = std::filesystem;
    const fs::path assets = engine::Application::AssetFolder();
    // Both the program and its assets are copied, so that sed edits the copy and the other tests
    // keep whole files. The script then starts ./diner, since a bare name would find the built one
    // through PATH.
    fs::copy(assets.parent_path() / "diner", folder.Path());
    fs::copy(assets, folder.Path() / "assets", fs::copy_options::recursive);

    const Outcome outcome = Shell("sed -i s/vipTable/throne/ assets/restaurants/4-coffee.json; ./diner --data save");
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
    EXPECT_THAT(outcome.lines, ElementsAre(ContainsRegex(R"(4-coffee.json: \w+: unknown kind "throne")")));
    // diff exits with 0 only when the two folders have the same files with the same content.
    EXPECT_EQ(Shell("diff -r before save").status, 0);
}

TEST_F(Programs, PlaytestAnswersEveryLineWithOneLineOfJson) {
    // Each command is paired with the "ok" its reply should carry. The order matters: "launch"
    // succeeds once and then fails while the game runs, and waiting or pressing a key is tried
    // only with a valid argument after the launch.
    const std::vector<std::pair<std::string, bool>> script{
        {"wait 1", false},
        {"dance", false},
        {R"(set {"a": 1, "b": 1.0, "c": "1"})", true},
        {R"(set {"a": true})", false},
        {R"(settings {"tuningUrl": 1})", false},
        {"launch", true},
        {"launch", false},
        {"wait soon", false},
        {"touch sideways 1 1", false},
        {"tap \xFF", false},
        {"key down 0.5", true},
        {"key down soon", false},
        {"wait 0.5", true},
        {"kill", true},
        {"keys", true},
    };
    std::string commands;
    for (const auto& step : script) commands += step.first + "\n";
    Write("commands", commands);

    const Outcome outcome = Shell("playtest <commands");
    // Checked with ASSERT, because the loop below indexes the replies by the number of commands.
    ASSERT_EQ(outcome.lines.size(), script.size());
    for (size_t i = 0; i < script.size(); ++i) {
        EXPECT_EQ(Json::parse(outcome.lines[i]).at("ok"), script[i].second) << script[i].first << outcome.lines[i];
    }
    // The integer 1, the double 1.0 and the text "1" keep their types through launch and kill, and
    // the refused true has not replaced a.
    EXPECT_THAT(outcome.lines.back(), HasSubstr(R"("a":1,"b":1.0,"c":"1")"));
}

TEST_F(Programs, PlaytestGivesEachLabelItsRectOnTheScreen) {
    Write("commands", "set {\"IFGO\": 0, \"CoinAmount\": 123}\nlaunch\ntexts\n");
    const Outcome outcome = Shell("playtest --size 540x960 <commands");
    // One reply for each of set, launch and texts, so index 2 holds the labels.
    ASSERT_EQ(outcome.lines.size(), 3u);
    const Json texts = Json::parse(outcome.lines[2]).at("texts");
    // The amount set above is found again by its text on the screen.
    const auto coins = std::ranges::find(texts, Json("123"), [](const Json& label) { return label.at("text"); });
    ASSERT_NE(coins, texts.end());
    // The coins are counted at the top left, from the bottom left corner as touches count.
    const auto rect = coins->at("rect").get<std::vector<float>>();
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_GT(rect[0], 0);
    // A rect is x, y, width and height, and 270 is half the screen's width of 540, so the whole
    // label lies in the left half.
    EXPECT_LT(rect[0] + rect[2], 270);
    // 0.85 of 960 is 816, so the label's lower edge lies in the top 15 percent.
    EXPECT_GT(rect[1], 960 * 0.85f);
    EXPECT_LT(rect[1] + rect[3], 960);
    EXPECT_TRUE(std::ranges::all_of(texts, [](const Json& label) { return label.contains("rect"); }));
}

TEST_F(Programs, PlaytestWalksToAPointOfTheFloorGivenTwoNumbers) {
    Write("commands",
          R"(set {"IFGO": 0, "TutStep": 13, "Loader_ISRMPD": 1, "LDRCT": "9999999999", "Restaurant1_Z1_Done": 1}
launch
walk 2 8.5
objects CharacterMovement
walk 900 900
walk 2 x
)");
    const Outcome outcome = Shell("playtest <commands");
    // Six commands give six replies; index 2 is the first walk and index 3 the position after it.
    ASSERT_EQ(outcome.lines.size(), 6u);
    EXPECT_EQ(Json::parse(outcome.lines[2]).at("ok"), true) << outcome.lines[2];
    const auto feet = Json::parse(outcome.lines[3]).at("objects").at(0).at("position").get<std::vector<float>>();
    // Compares entries 0 and 2 of the position, the two floor coordinates, and leaves out the
    // height between them. The walk may end up to 0.2 from the point.
    EXPECT_LT(std::hypot(feet.at(0) - 2, feet.at(2) - 8.5f), 0.2f);
    EXPECT_EQ(Json::parse(outcome.lines[4]).at("ok"), false) << "off the grounds";
    EXPECT_THAT(outcome.lines[5], HasSubstr("2 x")) << "a name, which no object has";
}

}  // namespace
}  // namespace test

/*
 * Drives host::Settings with JSON given as text and with paths inside a temporary folder. Each
 * test merges into a fresh Settings object, then reads its public fields or expects an
 * engine::SetupError. Together they fix two rules: a later merge adds to what earlier ones set,
 * and a refused input is reported under the name of its source.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/base/Error.h"
#include "host/Settings.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using namespace testing;

TEST(Settings, AMergeKeepsWhatItDoesNotName) {
    Settings settings;
    settings.Merge(R"({"publisher": {"channel": "oppo", "switches": {"cp": "30"}}, "tuning": {"F_A": 2}})", "first");
    settings.Merge(R"({"publisher": {"videoSeconds": 3}, "tuning": {"I_B": 2}, "appId": "7"})", "second");

    EXPECT_EQ(settings.publisher.channel, "oppo");
    // "jg" and "Email" appear in neither text, so they must be there before the first merge: a
    // switch from JSON changes its own entry and does not replace the list.
    EXPECT_EQ(settings.publisher.switches, (NamedTexts{{"jg", "600"}, {"cp", "30"}, {"Email", ""}}));
    EXPECT_EQ(settings.tuning, (TuningValues{{"F_A", 2.0}, {"I_B", 2}}));
    EXPECT_EQ(settings.deployment.at("appId"), "7");
}

TEST(Settings, AFaultIsOneLineNamingFileAndKeyAndChangesNothing) {
    const std::pair<const char*, const char*> faults[]{
        {"", "line 1"},
        {"{\n\"appKey\": \"secret\n}", "line 2"},
        {"[]", "object"},
        {R"({"appId": "7", "tuningUrl": 5})", "tuningUrl"},
        {R"({"tunning\n": {}})", "tunning"},
        {R"({"appKey": ["secret"]})", "appKey"},
        {R"({"publisher": {"supportsExit": 1}})", "publisher.supportsExit"},
        {R"({"publisher": {"switches": {"jg": 600}}})", "publisher.switches.jg"},
        {R"({"publisher": {"notReady": ["banner", 1]}})", "publisher.notReady"},
        {R"({"publisher": {"videoReply": "maybe"}})", "publisher.videoReply"},
        {R"({"publisher": {"videoSeconds": -1}})", "publisher.videoSeconds"},
        {R"({"tuning": {"I_A": 1.5}})", "tuning.I_A"},
        {R"({"tuning": {"I_A": 4000000000}})", "tuning.I_A"},
        {R"({"tuning": {"F_A": 1e999}})", "too large"},
        {R"({"tuning": {"SPEED": 1}})", "tuning.SPEED"},
    };
    for (const auto& fault : faults) {
        Settings settings;
        EXPECT_THAT([&] { settings.Merge(fault.first, "my.json"); },
                    ThrowsMessage<engine::SetupError>(AllOf(StartsWith("my.json: "), HasSubstr(fault.second),
                                                            Not(HasSubstr("\n")), Not(HasSubstr("secret")))));
        // The row with a good appId ahead of a bad tuningUrl matters here: "7" must not stay
        // behind when the merge fails.
        EXPECT_EQ(settings.deployment, Settings().deployment);
    }
}

TEST(Settings, OnlyARegularFileOfModestSizeIsRead) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so the reader has to
    // look at the kind of file before it reads.
    const std::function<void()> plants[]{
        [&] { mkfifo(file.c_str(), S_IRWXU); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_directory(file); },
        [&] {
            std::ofstream(file) << "{}";
            fs::resize_file(file, 1'000'000'000);
        },
    };
    for (const auto& plant : plants) {
        plant();
        Settings settings;
        EXPECT_THAT([&] { settings.MergeFile(file); },
                    ThrowsMessage<engine::SetupError>(StartsWith(file.string() + " cannot be read: ")));
        // The next plant needs the path free. On the symbolic link this removes the link, not its
        // target.
        fs::remove(file);
    }
}

}  // namespace
}  // namespace host

/*
 * Checks the texts that UI helpers make from numbers and times, and the life of the notices they
 * spawn. The text tests are plain tables of input and result and need no world. The notice test
 * builds its own prefab and registers it as a resource, because Notify makes its objects from the
 * template that Init has looked up.
 */
#include <gtest/gtest.h>

#include "core/PopupText.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using namespace game;

TEST(NumberText, ShortensWithSuffixes) {
    const struct {
        double number;
        const char* twoDecimals;
        const char* oneDecimal;
    } cases[] = {
        {0, "0", "0"},
        {12.34, "12", "12.3"},
        {999.6, "1000", "999.6"},
        {1000, "1K", "1K"},
        {1250, "1.25K", "1.3K"},
        {999'999, "1000K", "1000K"},
        {2'345'678, "2.35M", "2.3M"},
        {2147483647, "2.15B", "2.1B"},
        {1e12, "1T", "1T"},
        {5e17, "500Qd", "500Qd"},
        {1e18, "1000000000000000000Zil", "1000000000000000000Zil"},
        {-2500.25, "-2500", "-2500.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIHelper::NumberToDisplayText(c.number), c.twoDecimals);
        EXPECT_EQ(UIManager::NumberToDisplayText(c.number), c.oneDecimal);
    }
}

TEST(TimeText, FollowsTheFormatOrChoosesOne) {
    using enum UIHelper::TimeFormat;
    // 3725 s is 1 h 2 min 5 s; MinSec leaves the hour out instead of counting 62 minutes.
    EXPECT_EQ(UIHelper::GetTimeString(3725, MinSec), "02:05");
    EXPECT_EQ(UIHelper::GetTimeString(3725, HourMin), "1h 2m");
    EXPECT_EQ(UIHelper::GetTimeString(360'000, HourMinSec), "100:00:00");
    EXPECT_EQ(UIHelper::GetTimeString(-5, MinSec), "-01:-05");

    for (const auto& [seconds, text] :
         {std::pair{86399.0f, "23:59:59"}, {3600, "01:00:00"}, {60, "01:00"}, {59.9f, "59"}, {0, "00"}}) {
        // Hours appear from 3600 s and minutes from 60 s. Fractions are cut, so 59.9 is still
        // "59".
        EXPECT_EQ(UIHelper::KestGetTimeString(seconds), text);
    }
}

TEST(Notice, RemovesItselfInEveryMode) {
    const Template notice = [] {
        const Ref<Object> object = Object::Create("Notice");
        object->Add<UIRect>();
        object->Add<Text>();
        object->Add<PopupText>();
        return object;
    };
    TestWorld world(
        GameDefinition{.scenes = {{0, {"Empty", [](Ref<Object>) {}}}}, .resources = {{"Prefabs/UI/Toast", notice}}});
    // Before Init there is nowhere to put a notice. The call must do no harm, and nothing of it
    // may turn up later.
    UIHelper::Notify("too early", UIHelper::PopupMode::Normal);

    const Ref<Object> parent = Spawn("Notices");
    UIHelper::Init(parent, "Toast");
    using enum UIHelper::PopupMode;
    for (const auto& [mode, lifetime] : {std::pair{Normal, 1.0}, {WithSlideUp, 1.0}, {ZoomOutIn, 0.3}, {MoveUp, 1.0}}) {
        UIHelper::Notify("hello", mode);
        // Looks 0.1 s before and 0.1 s after the expected end, so each mode also leaves the parent
        // empty for the next.
        world.Wait(lifetime - 0.1);
        ASSERT_EQ(parent->ChildCount(), 1);
        EXPECT_EQ(parent->Child(0)->Get<Text>()->text, "hello");
        world.Wait(0.2);
        EXPECT_EQ(parent->ChildCount(), 0);
    }
}

}  // namespace
}  // namespace test

/*
 * Drives a small game through PlayTest to check which buttons a tap can reach and what the save
 * keeps after a kill or a quit. Scene 0 holds only the Doorman, which loads scene 1, where
 * AssembleMenu lays out the buttons. A click writes the button's name to the save, and the tests
 * read it back from there.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/ui/Layout.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using engine::Ref;
using playtest::Failure;

// It has to persist through the load of scene 1, so that it is still there to count the farewell
// when the game quits from the menu.
class Doorman final : public Component {
    void OnStart() override { Scenes::Load(1); }
    void OnQuit() override { Prefs::SetInt("Farewells", Prefs::GetInt("Farewells") + 1); }
    void OnCreate() override { Owner()->MakePersistent(); }
};

Ref<Object> AddBox(Ref<Object> parent, const std::string& name, Vec2 size, float y) {
    const Ref<Object> box = parent->AddChild(name);
    const Ref<UIRect> rect = box->Add<UIRect>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, y});
    return box;
}

/// A click saves its name as "Clicked".
Ref<Button> AddButton(Ref<Object> parent, const std::string& name, float y) {
    const Ref<Object> box = AddBox(parent, name, {300, 100}, y);
    AddBox(box, "Label", {300, 100}, 0)->Add<Text>()->text = name + " 按钮";
    const Ref<Button> button = box->Add<Button>();
    button->onClick.Add([name] { Prefs::SetString("Clicked", name); });
    return button;
}

void AssembleMenu(Ref<Object> root) {
    const Ref<Object> canvas = root->AddChild("Canvas");
    canvas->Add<UIRect>();
    canvas->Add<Canvas>();
    AddButton(canvas, "Plain", 800);
    // This handler is added to the one from AddButton, so a click on Leave both saves the name and
    // quits.
    AddButton(canvas, "Leave", 650)->onClick.Add(Application::Quit);
    AddButton(canvas, "Hidden", 500)->SetActive(false);
    AddButton(canvas, "Covered", 350);
    // Has the same centre as Covered but is larger, 400 by 120 against 300 by 100, and is added
    // after it, so it takes the touches.
    AddBox(canvas, "Shade", {400, 120}, 350)->Add<Image>()->blocksTouches = true;

    const Ref<Object> list = AddBox(canvas, "List", {400, 400}, -300);
    // The content is 4000 high around -1800, so its top edge meets the list's at 200. Last lies at
    // -1800 - 1900 = -3700 from the list's centre, far below its lower edge at -200, and needs
    // scrolling to be reached.
    const Ref<Object> content = AddBox(list, "Content", {400, 4000}, -1800);
    list->Add<ScrollView>()->content = content->Get<UIRect>();
    AddButton(content, "Last", -1900);
}

PlayTest Menu() {
    return PlayTest({.defineGame = [](std::string_view) {
        const auto loader = [](Ref<Object> root) { root->AddChild("Doorman")->Add<Doorman>(); };
        return GameDefinition{.scenes = {{0, {"Loader", loader}}, {1, {"Menu", AssembleMenu}}}};
    }});
}

TEST(Playtest, TapsOnlyWhatAFingerCouldReach) {
    PlayTest game = Menu();
    game.Launch();
    // Tapped by its label's text here, and by the object's name further down.
    game.Tap("Plain 按钮");
    EXPECT_EQ(game.Saved<std::string>("Clicked"), "Plain");
    game.Tap("Last");
    EXPECT_EQ(game.Saved<std::string>("Clicked"), "Last");

    EXPECT_THAT([&] { game.Tap("Hidden"); }, ThrowsMessage<Failure>(HasSubstr("hidden")));
    EXPECT_THAT([&] { game.Tap("Covered"); }, ThrowsMessage<Failure>(HasSubstr("covered by Shade")));
    EXPECT_THROW(game.Tap("Nothing"), Failure);
    // A covered label is still listed, since its object is active; only the inactive one is left
    // out.
    EXPECT_THAT(game.Texts(), AllOf(Contains("Covered 按钮"), Not(Contains("Hidden 按钮"))));
    EXPECT_THAT(playtest::ObjectsWith("Doorman"), SizeIs(1));
}

TEST(Playtest, TheSaveOutlastsKillsAndOnlyAQuitRunsTheQuitStep) {
    PlayTest game = Menu();
    // Starting from 10 shows that the count is added to: a quit step run by the kill would give 11
    // too early.
    game.Set({{"Farewells", 10}});
    game.Launch();
    game.KillAndLaunch();
    EXPECT_EQ(game.Saved<int>("Farewells"), 10);

    game.Tap("Leave");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Saved<int>("Farewells"), 11);
    EXPECT_THROW(game.Tap("Plain"), Failure);
}

}  // namespace
}  // namespace test

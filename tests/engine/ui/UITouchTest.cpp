/*
 * Plays fingers, keys and typed text into the input queue and checks who receives them: joystick,
 * buttons, panels, world canvases, an input field or a scroll view. The joystick fills a canvas of
 * order -1 and the HUD one of order 1, so the stick gets what nothing above it takes. Buttons made
 * by the fixture add to one shared `clicks` count. Queued input takes effect when the world runs
 * frames, which Finger, Tap and Keys do themselves.
 */
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFixture.h"

namespace test {
namespace {

using enum TouchPhase;

/// A joystick with a radius of 100 under an empty HUD.
class Touches : public UIFixture {
protected:
    const Ref<Object> hud = ScreenCanvas(1);
    const Ref<Joystick> stick = AddStretched<Joystick>(ScreenCanvas(-1));
    int clicks = 0;

    Touches() {
        stick->background = AddRect(stick->Owner(), Vec2(0), Vec2(200));
        stick->handle = AddRect(stick->background->Owner(), Vec2(0), Vec2(80));
        stick->background->SetActive(false);
    }

    Ref<Button> AddButton(Ref<Object> parent, Vec2 position = Vec2(0)) {
        const Ref<Button> button = AddWidget<Button>(parent, position, Vec2(200));
        // The count is captured by reference, so clicks on different buttons add up in the
        // fixture.
        button->onClick.Add([&count = clicks] { ++count; });
        return button;
    }

    Ref<Object> AddPanel() {
        const Ref<Image> panel = AddStretched<Image>(hud);
        panel->blocksTouches = true;
        return panel->Owner();
    }

    void Keys(std::initializer_list<Key> keys, bool down) {
        for (const Key key : keys) Input::QueueKey(key, down);
        world.Frames();
    }
};

TEST_F(Touches, TheJoystickAppearsThenTellsThenSteers) {
    int presses = 0;
    // Checked from inside the press event: the background is already shown under the finger, but
    // the direction is still zero, even though the first move is queued for the same frame.
    stick->OnMouseDownEvent.Add([&] {
        ++presses;
        EXPECT_TRUE(stick->background->Owner()->ActiveSelf());
        EXPECT_TRUE(IsNear(stick->background->Position(), {300, 400}));
        EXPECT_FALSE(stick->IsPointerUp());
        EXPECT_EQ(stick->Direction(), Vec2(0));
    });
    EXPECT_EQ(Joystick::Instance(), stick);

    // Both kinds start at x = 300 with a radius of 100, so x = 350 gives 0.5. When the finger goes
    // to 700, a Floating base stays, and 550 still means full right. A Dynamic base is dragged
    // along to 600, so 550 lies 50 to its left: -0.5.
    for (const auto& [kind, onReturn] : {std::pair(Joystick::Kind::Floating, 1.f), {Joystick::Kind::Dynamic, -0.5f}}) {
        stick->kind = kind;
        Input::QueueTouch(0, Began, {300, 400});
        Finger(Moved, {350, 400});
        EXPECT_TRUE(IsNear(stick->Direction(), {0.5f, 0}));
        Finger(Moved, {700, 400});
        EXPECT_TRUE(IsNear(stick->handle->AnchoredPosition(), {100, 0}));
        Finger(Moved, {550, 400});
        EXPECT_TRUE(IsNear(stick->Direction(), {onReturn, 0}));

        Finger(Ended, {550, 400});
        EXPECT_TRUE(stick->IsPointerUp());
        EXPECT_EQ(stick->Direction(), Vec2(0));
        EXPECT_FALSE(stick->background->Owner()->ActiveSelf());
    }
    // Proves that the checks in the press event really ran, once for each kind.
    EXPECT_EQ(presses, 2);
}

TEST_F(Touches, TheJoystickAlwaysGetsItsRelease) {
    // Each ending takes the stick from a finger that is still down. The one with the panel has to
    // be last, because its panel stays and would keep the next press from the stick.
    const std::function<void()> endings[] = {
        [&] { Input::ReleaseAll(); },
        [&] {
            stick->SetActive(false);
            stick->SetActive(true);
            // The same finger goes on moving after the stick is back, which must not start it
            // steering again.
            Input::QueueTouch(0, Moved, Middle + 70.f);
        },
        [&] {
            AddPanel();
            Input::QueueTouch(0, Ended, Middle);
        },
    };
    for (const auto& end : endings) {
        Finger(Began, Middle);
        Finger(Moved, Middle + 50.f);
        ASSERT_FALSE(stick->IsPointerUp());
        end();
        world.Frames();
        EXPECT_TRUE(stick->IsPointerUp());
        EXPECT_EQ(stick->Direction(), Vec2(0));
        // Lifts the finger for good, so the next round starts with a fresh press.
        Finger(Ended, Middle);
    }
}

TEST_F(Touches, OtherFingersPressButtonsAndLeaveTheJoystickAlone) {
    AddButton(hud);
    Finger(Began, {200, 200});
    Finger(Moved, {200, 300});
    Tap(Middle, 1);
    // This finger lands on free ground, where it could take the stick over from finger 0, but it
    // must not.
    Tap({900, 200}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(IsNear(stick->Direction(), {0, 1}));

    // Finger 0 is still down, so with multi-touch off a second finger no longer clicks.
    Input::SetMultiTouch(false);
    Tap(Middle, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AButtonIsClickedOnlyByAFingerThatComesDownAndLiftsOnIt) {
    const Ref<Button> button = AddButton(hud);
    // Four presses that must not count: one slides off and lifts outside, one comes down outside
    // and lifts on the button, one is cut short by ReleaseAll, and one meets a disabled button.
    Finger(Began, Middle);
    EXPECT_TRUE(button->IsPressed());
    Finger(Moved, {0, 0});
    EXPECT_FALSE(button->IsPressed());
    Finger(Ended, {0, 0});

    Finger(Began, {10, 10});
    Finger(Ended, Middle);

    Finger(Began, Middle);
    Input::ReleaseAll();
    world.Frames();

    button->interactable = false;
    Finger(Began, Middle);
    // A disabled button still takes the touch, so the stick beneath it does not start.
    EXPECT_TRUE(stick->IsPointerUp());
    Finger(Ended, Middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, WorldButtonsBeatTheJoystickAndLoseToPanels) {
    // On one line of sight with the nearer button, as 2 / 20 equals 1 / 10, so depth alone decides
    // between them.
    AddButton(WorldCanvas({2, 0, 20}));
    const Ref<Object> canvas = WorldCanvas({1, 0, 10});
    const Ref<Object> nearer = AddButton(canvas)->Owner();
    // Turned edge-on, the canvas could hardly be hit; `facesCamera` has to turn it back for
    // touches as well.
    canvas->SetEuler({0, 90, 0});
    canvas->Get<Canvas>()->facesCamera = true;
    const Vec2 point = Camera::Main()->WorldToScreen({1, 0, 10});

    EXPECT_TRUE(IsNear(UISystem::ScreenCenter(nearer).value(), point));
    EXPECT_EQ(UISystem::HitTest(point + 50.f), nearer);
    EXPECT_EQ(UISystem::HitTest(point + 300.f), stick->Owner());
    Tap(point);
    EXPECT_EQ(clicks, 1);

    const Ref<Object> panel = AddPanel();
    EXPECT_EQ(UISystem::HitTest(point), panel);
    // A panel scaled to nothing covers nothing, so the button behind it can be touched again.
    panel->SetLocalScale(0);
    EXPECT_EQ(UISystem::HitTest(point), nearer);
}

TEST_F(Touches, APanelThatLetsTheJoystickThroughStillKeepsEverythingElseBeneathIt) {
    const Ref<Object> beneath = AddButton(hud, {0, 400})->Owner();
    const Ref<Object> panel = AddPanel();
    panel->Get<Image>()->letsJoystickThrough = true;
    const Ref<Object> onPanel = AddButton(panel, {0, -400})->Owner();
    const Ref<Object> card = AddStretched<Image>(WorldCanvas({0, 0, 10}))->Owner();
    card->Get<Image>()->blocksTouches = true;
    const Vec2 onCard = Camera::Main()->WorldToScreen({0, 0, 10});

    // The finger goes past the panel to the stick, not to the HUD button that lies between them.
    EXPECT_EQ(UISystem::HitTest(Middle + Vec2(0, 400)), stick->Owner()) << "not " << beneath->name;
    EXPECT_EQ(UISystem::HitTest(Middle + Vec2(0, -400)), onPanel);
    // Keys steer as well, since a thumb could reach the stick through this panel.
    Keys({Key::Right}, true);
    EXPECT_FALSE(stick->IsPointerUp());
    Keys({Key::Right}, false);

    // In the world too, and only where the stick would otherwise have had the finger.
    panel->SetActive(false);
    EXPECT_EQ(UISystem::HitTest(onCard), card);
    card->Get<Image>()->letsJoystickThrough = true;
    EXPECT_EQ(UISystem::HitTest(onCard), stick->Owner());
}

TEST_F(Touches, KeysSteerOnlyWhenAThumbCould) {
    AddButton(hud, {0, -480});
    Keys({Key::Right, Key::Up}, true);
    // Two keys at once give a direction of length 1, not 1.41, so each part is 0.707.
    EXPECT_TRUE(IsNear(stick->Direction(), Vec2(0.707f)));
    EXPECT_FALSE(stick->IsPointerUp());

    const Ref<Object> panel = AddPanel();
    world.Frames();
    // The keys are still held: the panel alone releases the stick, and hiding it lets them steer
    // again without a new key press.
    EXPECT_TRUE(stick->IsPointerUp());
    panel->SetActive(false);
    world.Frames();
    EXPECT_FALSE(stick->IsPointerUp());

    Keys({Key::Right, Key::Up}, false);
    EXPECT_TRUE(stick->IsPointerUp());
}

TEST_F(Touches, AnInputFieldKeepsTheKeyboardUntilItsEditEnds) {
    const Ref<InputField> field = AddWidget<InputField>(hud, Vec2(0), Vec2(100));
    field->label = field->Owner()->Add<Text>();
    std::vector<std::string> edits;
    field->onEndEdit.Add([&](const std::string& text) { edits.push_back(text); });

    Tap(Middle);
    Input::QueueText("a汉堡");
    Keys({Key::Left}, true);
    // While the field is being edited, the held arrow key does not reach the stick.
    EXPECT_TRUE(stick->IsPointerUp());
    Keys({Key::Backspace}, true);
    Tap({10, 10});
    // Backspace removes one whole character, which takes three bytes in UTF-8. The tap outside
    // ends the edit, and it is told once.
    EXPECT_EQ(edits, std::vector<std::string>{"a汉"});
    // Left has been held all along, so it steers as soon as the edit is over.
    EXPECT_EQ(stick->Horizontal(), -1);
}

TEST_F(Touches, ADragScrollsInsteadOfClicking) {
    const Ref<ScrollView> view = AddWidget<ScrollView>(hud, Vec2(0), {400, 600});
    const Ref<LayoutGroup> list = AddWidget<LayoutGroup>(view->Owner(), Vec2(0), {400, 0});
    list->fitsContent = true;
    view->content = list->Get<UIRect>();
    for (int i = 0; i < 10; ++i) AddButton(list->Owner());
    const Ref<Object> first = list->Owner()->Child(0);
    const Ref<Object> last = list->Owner()->Child(9);
    world.Frames();
    // The view reaches 300 up from the middle and a button is 200 high, so the first one is
    // centred at 200.
    EXPECT_TRUE(IsNear(first->Position(), Middle + Vec2(0, 200)));
    EXPECT_EQ(UISystem::HitTest(Middle - Vec2(0, 400)), stick->Owner()) << "clipped buttons take no touches";

    Finger(Began, Middle);
    // A slip of 10 pixels still counts as a click; the drag of 150 below scrolls instead.
    Finger(Moved, Middle + Vec2(0, 10));
    Finger(Ended, Middle + Vec2(0, 10));
    EXPECT_EQ(clicks, 1);

    Finger(Began, Middle);
    Finger(Moved, Middle + Vec2(0, 150));
    // While the finger is down the list follows it exactly: 200 + 150 = 350.
    EXPECT_TRUE(IsNear(first->Position(), Middle + Vec2(0, 350)));
    Finger(Ended, Middle + Vec2(0, 150));
    world.Wait(3);
    EXPECT_EQ(clicks, 1);
    // Let go while moving, the list runs on well past the 350 where the finger left it.
    EXPECT_GT(first->Position().y, Middle.y + 600) << "flung";

    view->ScrollTo(last);
    // The last button comes to rest at the bottom end of the view, the mirror of the first one's
    // place, with no frame needed in between.
    EXPECT_TRUE(IsNear(last->Position(), Middle - Vec2(0, 200)));
    view->ScrollTo(first);
    Finger(Began, Middle);
    Finger(Moved, Middle - Vec2(0, 250));
    EXPECT_TRUE(IsNear(first->Position(), Middle + Vec2(0, 200))) << "stops at its start";
}

}  // namespace
}  // namespace test

/*
 * Assembles the canvases and what lies on them: joysticks, off-screen arrows, HUD, panels, loading
 * screen and notices. AddScreens creates the UIManager and stores it in the site before anything
 * else, then adds the layers of the game canvas, and calls the panel builders last because they
 * attach to those layers. The loader's canvas hangs on the loader's own object, apart from the
 * UIManager. MakeNotice returns a loose object for its caller to place.
 */
#include "content/screens/Screens.h"

#include "content/scenes/RestaurantScene.h"
#include "content/screens/Hud.h"
#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PopupText.h"
#include "core/UIManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TargetMarker.h"

namespace content {
using namespace ui;
namespace {

// The gaps leave room for canvases in between.
enum CanvasOrder { GameOrder = 0, NoticeOrder = 10, LoaderOrder = 100 };

/// A fade that takes the touches while it closes, and lets them through as soon as it begins to lift.
class Curtain final : public Component {
private:
    // Starting from 0 makes the first frame after showing count as closing, whatever its alpha.
    void OnEnable() override { lastAlpha = 0; }
    void OnAfterFrame() override {
        const auto image = Get<Image>();
        // Compares with the frame before: for alphas 0.5, 1, 1, 0.9 the result is true, true,
        // true, false. An equal alpha counts as closing, so a curtain held shut goes on taking
        // touches.
        image->blocksTouches = image->color.a >= lastAlpha;
        lastAlpha = image->color.a;
    }

    float lastAlpha = 0;
};

Ref<Canvas> AddCanvas(Ref<Object> parent, std::string name, CanvasOrder order) {
    const auto object = parent->AddChild(std::move(name));
    object->Add<UIRect>();
    const auto canvas = object->Add<Canvas>();
    canvas->order = order;
    return canvas;
}

Sprite JoystickBaseSprite() {
    return Sprite::Painted("Hud/JoystickBase", IVec2(256), [](Painter& p) {
        p.Fill(Figure::Circle(p.Center(), 122), Rgb(0x1c1430, 0.22f));
        p.Fill(Figure::Ring(p.Center(), 121, 9), White.WithAlpha(0.8f));
        const Figure pointer = Figure::Polygon({{128, 26}, {141, 42}, {115, 42}}).Grown(3);
        // One triangle at the top, turned about the middle in quarter turns, gives the four
        // pointers.
        for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
            p.Fill(pointer.Rotated(p.Center(), turn), White.WithAlpha(0.7f));
        }
    });
}

// The area covers the canvas, the base lies in it and the knob in the base, so the knob moves
// along with the base. It is left inactive, and AddScreens makes one of either kind for the game
// to hold.
Ref<Joystick> AddJoystick(Ref<Object> canvas, std::string name, Joystick::Kind kind) {
    const auto area = AddCover(canvas, std::move(name));
    const auto base = AddIcon(area, "Base", {{0, 0}, Vec2(270)}, JoystickBaseSprite())->Owner();
    const auto knob = AddIcon(base, "Knob", {{0, 0}, Vec2(136)}, BadgeSprite(Gold));
    const auto joystick = area->Add<Joystick>();
    joystick->kind = kind;
    joystick->background = base->Get<UIRect>();
    joystick->handle = knob->Get<UIRect>();
    area->SetActive(false);
    return joystick;
}

Ref<Object> MakeOffScreenArrow() {
    const auto arrow = MakeGroup("OffScreenArrow");
    // The swing is on the picture inside the group, so it doesn't disturb the position of the
    // group. From -12 with a reach of 24 it goes up to 12, evenly about the group's middle.
    AddIcon(arrow, "Arrow", {{0, -12}, Vec2(112)}, ArrowIcon())->Owner()->Add<Bob>()->reach = {0, 24};
    return arrow;
}

void AddOffScreenIndicator(Ref<Object> canvas) {
    // The arrows keep clear of the meters and the button columns.
    const auto area = AddCover(canvas, "OffScreenIndicator");
    area->Get<UIRect>()->Stretch({150, 230});
    // Hands over the function and not an arrow, so the indicator can make arrows for itself.
    area->Add<OffScreenIndicator>()->arrow = MakeOffScreenArrow;
}

}  // namespace

void AddScreens(Site& site) {
    const auto root = site.root->AddChild("UIManager");
    const auto hud = site.hud = root->Add<UIManager>();
    hud->gameCanvas = AddCanvas(root, "GameCanvas", GameOrder);
    hud->notifyCanvas = AddCanvas(root, "NotifyCanvas", NoticeOrder);

    const auto canvas = hud->gameCanvas->Owner();
    site.game->dynamicJoystick = AddJoystick(canvas, "DynamicJoystick", Joystick::Kind::Dynamic);
    site.game->floatingJoystick = AddJoystick(canvas, "FloatingJoystick", Joystick::Kind::Floating);
    AddOffScreenIndicator(canvas);
    const auto widgets = AddCover(canvas, "Hud");
    AddHudMeters(hud, widgets);
    AddHudButtons(hud, widgets);
    AddCover(canvas, "TutorialLayer");
    // Must be set before AddMenuPanels, which attaches its windows here.
    hud->panels = AddCover(canvas, "Panels");

    AddMenuPanels(site);
    AddRewardPanels(site);
}

void AddLoaderScreen(Ref<Loader> loader) {
    const auto canvas = AddCanvas(loader->Owner(), "LoaderCanvas", LoaderOrder)->Owner();
    const auto fade = AddCover(canvas, "Fade");
    loader->fadePanel = fade->Add<Image>();
    loader->fadePanel->color = Rgb(0xffb43c);
    // Sits on the same object as the fade's image, because it looks the image up there.
    fade->Add<Curtain>();

    const auto sign = loader->loadingTextParent = AddGroup(canvas, "Loading");
    const auto rays = AddIcon(sign, "Rays", {{0, 230}, Vec2(900)}, RaysSprite());
    rays->color = Rgb(0xffe08a);
    AddIcon(sign, "Burger", {{0, 230}, Vec2(380)}, Sticker("🍔"));
    AddCaption(sign, "Name", {{0, -130}, {900, 170}}, "Tidy Diner");
    AddLabel(sign, "Text", {{0, -300}, {600, 70}}, "⏳ 加载中…");
}

// The text is left empty and only its style is set. PopupText goes on the same object as the text.
Ref<Object> MakeNotice() {
    const auto notice = MakeGroup("NotifyText", {{0, 120}, {1000, 84}});
    const auto text = notice->Add<Text>();
    text->fontSize = 68;
    text->outlineColor = ui::Ink;
    text->outlineWidth = 9;
    notice->Add<PopupText>();
    return notice;
}

}  // namespace content

/*
 * Decides which object a finger touches and keeps that finger tied to one control until it lifts.
 * Hit tests walk the canvases and their trees from the topmost down, screen before world. A touch
 * that begins makes a grip, moves pass through it and may hand it to an enclosing scroll view, and
 * the end releases the control and perhaps clicks it. After the touches, the keys go to the
 * focused input field or to a joystick that the same hit test can reach.
 */
#include "engine/ui/TouchRouter.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

/// Canvas units that a finger may wander before its press becomes a scroll.
constexpr float ScrollThreshold = 24;
/// Where a thumb would try, in fractions of the screen. There are several, as a button may lie on one.
const Vec2 ThumbPoints[] = {{0.5f, 0.25f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.45f}};

UIControl* ControlOn(const Object& object) {
    for (const auto& component : object.RawComponents()) {
        auto* control = dynamic_cast<UIControl*>(component.get());
        if (control && control->Enabled()) return control;
    }
    return nullptr;
}

bool TakesTouches(const Object& object) {
    const Image* image = Exactly<Image>(object);
    return (image && image->Enabled() && image->blocksTouches) || ControlOn(object);
}

bool IsJoystick(const Object& object) { return Exactly<Joystick>(object) && ControlOn(object); }

// An image that also carries an enabled control keeps its touches, whatever its flag says.
bool LetsJoystickThrough(const Object& object) {
    const Image* image = Exactly<Image>(object);
    return image && image->letsJoystickThrough && !ControlOn(object);
}

bool Covers(const Object& object, const CanvasView& view, Vec2 point) {
    const UIRect* rect = Exactly<UIRect>(object);
    const std::optional<Vec2> local = rect ? view.ToLocal(object, point) : std::nullopt;
    return local && rect->Area().Contains(*local);
}

using Takes = bool (*)(const Object&);

/// The reverse of the drawing order.
Object* TopmostUnder(Object& object, const CanvasView& view, Vec2 point, Takes takes) {
    // Children that stick out of a scroll view cannot be touched there, whether or not they cover
    // the point.
    if (Exactly<ScrollView>(object) && !Covers(object, view, point)) return nullptr;
    const auto& children = object.RawChildren();
    for (auto place = children.rbegin(); place != children.rend(); ++place) {
        Object& child = **place;
        // A nested canvas is left to its own view.
        if (!child.ActiveSelf() || Exactly<Canvas>(child)) continue;
        if (Object* hit = TopmostUnder(child, view, point, takes)) return hit;
    }
    // The object itself comes last, as its children are drawn over it.
    return takes(object) && Covers(object, view, point) ? &object : nullptr;
}

Object* Topmost(Canvas::Space space, Vec2 point, Takes takes = TakesTouches) {
    const std::vector<CanvasView> views = CanvasView::InDrawOrder(space);
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (Object* hit = TopmostUnder(*view->canvas->Owner(), *view, point, takes)) return hit;
    }
    return nullptr;
}

/// What a finger there reaches on the screen canvases.
Object* OnScreen(Vec2 point) {
    Object* hit = Topmost(Canvas::Space::Screen, point);
    if (!hit || !LetsJoystickThrough(*hit)) return hit;
    Object* stick = Topmost(Canvas::Space::Screen, point, IsJoystick);
    return stick ? stick : hit;
}

/// The joystick that a thumb can reach, if any, and where.
std::pair<Ref<Joystick>, Vec2> ReachableJoystick() {
    for (const Vec2& fraction : ThumbPoints) {
        // The keys use the same test as a finger, so a joystick covered at each of these points by
        // something that blocks touches cannot be steered by them.
        const Vec2 point = fraction * Vec2(Screen::Size());
        const Object* hit = OnScreen(point);
        if (Joystick* joystick = hit ? Exactly<Joystick>(*hit) : nullptr) return {joystick, point};
    }
    return {nullptr, Vec2(0)};
}

}  // namespace

Ref<Object> TouchRouter::HitTest(Vec2 point) {
    // The joystick covers the screen, and takes only what the world's controls leave.
    Object* onScreen = OnScreen(point);
    if (onScreen && !Exactly<Joystick>(*onScreen)) return onScreen;
    Object* inWorld = Topmost(Canvas::Space::World, point);
    return inWorld && !(onScreen && LetsJoystickThrough(*inWorld)) ? inWorld : onScreen;
}

void TouchRouter::Process() {
    for (const Touch& touch : Input::Touches()) {
        const auto grip = std::ranges::find(grips, touch.fingerId, &Grip::finger);
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (grip != grips.end() && touch.phase == TouchPhase::Moved) {
            Move(*grip, touch.position);
        } else if (grip != grips.end() && touch.phase == TouchPhase::Ended) {
            End(*grip, touch);
            grips.erase(grip);
        }
    }
    RouteKeys();
}

void TouchRouter::Begin(const Touch& touch) {
    const Ref<Object> hit = HitTest(touch.position);
    // Comes before the early return, so that a touch on nothing also ends the editing.
    if (const Ref<InputField> field = InputField::Focused(); field && field->Owner() != hit) field->EndEdit();
    if (!hit) return;
    // The control may be null, as when a plain image blocks the touch. The grip is still kept,
    // because the scroll view around it may take over.
    Grip grip{touch.fingerId, touch.position, ControlOn(*hit), hit->GetInParent<ScrollView>()};
    // A finger that came down on the scroll view itself has nothing to hand over.
    if (grip.control == Ref<UIControl>(grip.scrollView)) grip.scrollView = nullptr;
    grips.push_back(grip);
    Press(grip, touch.position);
}

void TouchRouter::Move(Grip& grip, Vec2 point) {
    // The threshold becomes screen pixels here: at a screen scale of 1.5 the finger may wander 36
    // of them.
    if (grip.scrollView && glm::distance(point, grip.start) > ScrollThreshold * Canvas::ScreenScale()) {
        // The first control gets its release but no click. The scroll view is then pressed where
        // the finger came down, so the drag below includes the distance already covered.
        if (Holds(grip)) grip.control->LetGo();
        grip.control = std::exchange(grip.scrollView, nullptr);
        Press(grip, grip.start);
    }
    if (Holds(grip)) grip.control->OnDrag(point);
}

void TouchRouter::End(const Grip& grip, const Touch& touch) {
    // The control may have been hidden since the press, which clears its finger, or it may have
    // belonged to another finger all along.
    if (!Holds(grip)) return;
    grip.control->LetGo();
    // A click needs the finger to lift on the object where the control sits, and LetGo has already
    // run by then.
    if (!touch.cancelled && HitTest(touch.position) == grip.control->Owner()) grip.control->OnClick();
}

void TouchRouter::Press(const Grip& grip, Vec2 point) {
    // A second finger on a held control is ignored, and Holds stays false for its grip.
    if (!grip.control || !grip.control->ActiveAndEnabled() || grip.control->IsHeld()) return;
    grip.control->finger = grip.finger;
    grip.control->OnPress(point);
}

bool TouchRouter::Holds(const Grip& grip) { return grip.control && grip.control->finger == grip.finger; }

void TouchRouter::RouteKeys() {
    Vec2 keys{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    if (const Ref<InputField> field = InputField::Focused()) {
        field->TakeKeys();
        // Typing also lets go of a joystick that the keys were steering, since zero keys find none
        // below.
        keys = Vec2(0);
    }
    const auto [joystick, point] = keys != Vec2(0) ? ReachableJoystick() : std::pair<Ref<Joystick>, Vec2>();
    // Once the keys are released, or another joystick is reached, the former one is set back to
    // the middle a single time.
    if (steeredByKeys && steeredByKeys != joystick) steeredByKeys->SteerByKeys(Vec2(0), point);
    steeredByKeys = joystick;
    if (joystick) joystick->SteerByKeys(keys, point);
}

}  // namespace engine

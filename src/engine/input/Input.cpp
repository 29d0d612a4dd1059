/*
 * Collects window events in queues and turns them into one snapshot per frame. The Queue functions
 * and ReleaseAll write only to the queues. BeginFrame takes over the queued keys and replays the
 * queued touches through Apply, which keeps `fingers` and the pointer up to date and passes
 * accepted touches to List. What the readers see therefore stays the same between two calls of
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/base/Global.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Enter) + 1>;

struct Keyboard {
    KeySet held;
    // Kept apart from `held`, so that a key tapped and released between two frames is still
    // noticed.
    KeySet wentDown;
    std::string text;
};

struct InputState {
    std::vector<Touch> queuedTouches;
    Keyboard queuedKeys;

    std::vector<Touch> touches;
    /// Those that are down, oldest first.
    std::vector<Touch> fingers;
    Keyboard keys;
    Vec2 pointer{0};
    bool multiTouch = true;
};

Global<InputState> state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

/// Several moves of a finger in a row are listed as one.
void List(const Touch& touch) {
    // Searches from the newest entry, since only the finger's latest one may be overwritten.
    // Began, Moved, Moved, Ended is listed as Began, Moved, Ended.
    const auto last =
        std::ranges::find(state->touches.rbegin(), state->touches.rend(), touch.fingerId, &Touch::fingerId);
    if (touch.phase == TouchPhase::Moved && last != state->touches.rend() && last->phase == TouchPhase::Moved) {
        *last = touch;
    } else {
        state->touches.push_back(touch);
    }
}

void Apply(Touch touch) {
    std::vector<Touch>& fingers = state->fingers;
    auto finger = std::ranges::find(fingers, touch.fingerId, &Touch::fingerId);
    if (finger == fingers.end()) {
        // A finger that is not down can only begin. Stray moves and lifts are dropped, and so is a
        // second finger while multi-touch is off.
        if (touch.phase != TouchPhase::Began || (!state->multiTouch && !fingers.empty())) return;
        finger = fingers.insert(fingers.end(), touch);
    } else if (touch.phase != TouchPhase::Ended) {
        // A second Began for a finger that is already down counts as a move.
        touch.phase = TouchPhase::Moved;
    }
    finger->position = touch.position;
    if (finger == fingers.begin()) state->pointer = touch.position;
    // Erasing invalidates `finger`, so its position and the pointer are stored first. The next
    // oldest finger then leads the pointer, from its next event on.
    if (touch.phase == TouchPhase::Ended) fingers.erase(finger);
    List(touch);
}

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }
Vec2 Input::PointerPosition() { return state->pointer; }
bool Input::KeyHeld(Key key) { return state->keys.held[Bit(key)]; }
bool Input::KeyWentDown(Key key) { return state->keys.wentDown[Bit(key)]; }
const std::string& Input::TypedText() { return state->keys.text; }
void Input::SetMultiTouch(bool enabled) { state->multiTouch = enabled; }

float Input::Axis(std::string_view name) {
    const auto between = [](Key less, Key more) { return static_cast<float>(KeyHeld(more) - KeyHeld(less)); };
    if (name == "Horizontal") return between(Key::Left, Key::Right);
    return name == "Vertical" ? between(Key::Down, Key::Up) : 0;
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    state->queuedTouches.push_back({fingerId, phase, position});
}

void Input::QueueKey(Key key, bool down) {
    Keyboard& keys = state->queuedKeys;
    // Only the change from up to down counts, so a repeated key-down does not register as a new
    // press.
    if (down && !keys.held[Bit(key)]) keys.wentDown.set(Bit(key));
    keys.held[Bit(key)] = down;
}

void Input::QueueText(std::string_view text) { state->queuedKeys.text += text; }

void Input::ReleaseAll() {
    state->queuedKeys.held.reset();
    // Lifting a finger that is already up does nothing, so every finger that may be down is lifted.
    std::vector<Touch> lifts(state->queuedTouches.rbegin(), state->queuedTouches.rend());
    // Queued touches come newest first, so the lift that takes effect has the finger's latest
    // position. Apply ignores the later ones.
    lifts.insert(lifts.end(), state->fingers.begin(), state->fingers.end());
    for (const Touch& touch : lifts) {
        if (touch.phase == TouchPhase::Ended) continue;
        state->queuedTouches.push_back({touch.fingerId, TouchPhase::Ended, touch.position, true});
    }
}

void Input::BeginFrame() {
    // Held keys carry over into the new queue; presses and text start empty and so last one frame.
    state->keys = std::exchange(state->queuedKeys, {state->queuedKeys.held, {}, {}});

    state->touches.clear();
    for (const Touch& touch : state->queuedTouches) Apply(touch);
    state->queuedTouches.clear();
    // A finger that is down without an event this frame is still listed, as Stationary.
    for (const Touch& finger : state->fingers) {
        if (std::ranges::count(state->touches, finger.fingerId, &Touch::fingerId) > 0) continue;
        state->touches.push_back({finger.fingerId, TouchPhase::Stationary, finger.position});
    }
}

}  // namespace engine

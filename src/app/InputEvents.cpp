/*
 * Translates SDL's mouse, finger, key and text events into the engine's input queue. Mouse and
 * fingers both go through fractions of the window and come out as touches in screen pixels, the
 * mouse under a number of its own. Keys are looked up by place in a table in which several places
 * may stand for one key.
 */
#include "app/InputEvents.h"

#include <SDL.h>

#include <array>

#include "engine/Application.h"
#include "engine/input/Input.h"

namespace app {
namespace {

using namespace engine;

constexpr int MouseFinger = 0;

struct Binding {
    SDL_Scancode place;
    Key key;
};

// By place, so that WASD is the same four keys in every layout.
constexpr auto Bindings = std::to_array<Binding>({
    {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_A, Key::Left},
    {SDL_SCANCODE_S, Key::Down},
    {SDL_SCANCODE_D, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
});

bool AnyHeld(Key key) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return std::ranges::any_of(Bindings, [&](const Binding& other) { return other.key == key && held[other.place]; });
}

void QueueKey(const SDL_KeyboardEvent& event) {
    const auto binding = std::ranges::find(Bindings, event.keysym.scancode, &Binding::place);
    if (binding == Bindings.end()) return;
    if (event.repeat) {
        if (binding->key != Key::Backspace) return;
        // A held Backspace goes on deleting, as each repeat is queued as a release and then the
        // press below.
        Input::QueueKey(binding->key, false);
    }
    const bool down = event.state == SDL_PRESSED;
    // With W and the up arrow both held, letting go of W queues nothing, since the arrow still
    // holds Key::Up; the release follows when the last one is let go.
    if (down || !AnyHeld(binding->key)) Input::QueueKey(binding->key, down);
}

/// `fraction` counts from the window's top left corner.
void QueueTouch(int finger, TouchPhase phase, Vec2 fraction) {
    // The y axis is turned over: the fraction (0.25, 0.25) on a screen of 800 by 600 becomes (200,
    // 450).
    Input::QueueTouch(finger, phase, Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size()));
}

void QueueFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    constexpr SDL_FingerID IdMask = 0xFFFFFF;
    // The low 24 bits fit an int, and the added 1 keeps every finger clear of the mouse's 0.
    QueueTouch(MouseFinger + 1 + static_cast<int>(event.fingerId & IdMask), phase, {event.x, event.y});
}

}  // namespace

void QueueInput(const SDL_Event& event, IVec2 windowSize) {
    const auto queueMouse = [&](TouchPhase phase, int x, int y) {
        // The size is raised to at least 1, so an empty window causes no division by zero.
        QueueTouch(MouseFinger, phase, Vec2(x, y) / Vec2(glm::max(windowSize, 1)));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return queueMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                              event.button.y);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) queueMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            return;
        case SDL_FINGERDOWN: return QueueFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return QueueFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return QueueFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return QueueKey(event.key);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        default: return;
    }
}

}  // namespace app

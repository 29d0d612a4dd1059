/*
 * Steers the player with one simulated thumb on the joystick. GoTo asks the map for a route and
 * heads for one corner after another, and Push turns each heading into a press or a drag and runs
 * the frame that takes it in. The thumb's place is kept between calls and GoTo does not lift it at
 * the end, whatever the outcome, so a caller that is done must call LetGo.
 */
#include "playtest/Walker.h"

#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UISystem.h"
#include "player/CharacterMovement.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;
using game::CharacterMovement;

/// Neither the finger of `Touch` nor that of `Tap`.
constexpr int Thumb = 8;
constexpr float CloseEnough = 0.15f;
constexpr int PatienceFrames = 45;
constexpr int MostDetours = 4;

Ref<Joystick> TheJoystick() {
    const auto restaurant = game::GameManager::Instance();
    return restaurant ? restaurant->Joystick() : nullptr;
}

/// A panel that the joystick works through is still a panel, which the bot answers before it walks on.
bool IsUnderPanel(Vec2 point) {
    return std::ranges::any_of(Scenes::FindAll<Image>(Hidden::Skip), [&](Ref<Image> image) {
        const Ref<Canvas> canvas = image->Owner()->GetInParent<Canvas>();
        return image->blocksTouches && image->letsJoystickThrough && image->ActiveAndEnabled() && canvas &&
               canvas->space == Canvas::Space::Screen && image->Get<UIRect>()->ContainsScreenPoint(point);
    });
}

}  // namespace

std::optional<Vec2> FreePlaceOnJoystick() {
    const Ref<Joystick> joystick = TheJoystick();
    if (!joystick) return std::nullopt;
    // On a screen of 1080 by 1920 the first try is 540, 480, followed by the heights 768, 192 and
    // 1152.
    for (const float height : {0.25f, 0.4f, 0.1f, 0.6f}) {
        const Vec2 point = Vec2(Screen::Size()) * Vec2(0.5f, height);
        if (UISystem::HitTest(point) == joystick->Owner() && !IsUnderPanel(point)) return point;
    }
    return std::nullopt;
}

Walker::Outcome Walker::GoTo(Playtest& game, Vec3 point, const std::function<bool()>& interrupt) {
    const Ref<CharacterMovement> player = CharacterMovement::Instance();
    if (!player) return Outcome::NoWay;
    for (int detour = 0; detour <= MostDetours; ++detour) {
        const std::vector<Vec3> route = map.RouteTo(point);
        if (route.empty()) return Outcome::NoWay;

        auto corner = route.begin();
        float closest = INFINITY;
        for (int fruitless = 0; fruitless < PatienceFrames;) {
            if (!player || interrupt()) return Outcome::Interrupted;
            const Vec3 at = player->Position();
            // Measured to the end of the route, which may lie short of the point asked for.
            if (FloorDistance(at, route.back()) <= CloseEnough) return Outcome::Arrived;
            while (corner + 1 != route.end() && FloorDistance(at, *corner) < CloseEnough) {
                ++corner;
                closest = INFINITY;
            }
            if (const float left = FloorDistance(at, *corner); left < closest - 0.01f) {
                closest = left;
                fruitless = 0;
            } else if (pressedAt && !player->Stop()) {
                // Frames in which the player is held or the thumb is up cost no patience. After 45
                // others without getting 0.01 nearer, 0.75 s in all, a new route is tried.
                ++fruitless;
            }
            Push(game, *corner - at);
        }
    }
    return Outcome::Stuck;
}

void Walker::Push(Playtest& game, Vec3 heading) {
    const Ref<Joystick> joystick = TheJoystick();
    if (!joystick) return game.Frames();
    // The joystick no longer feels the touch, so the thumb lifts and a later call presses anew.
    if (pressedAt && joystick->IsPointerUp()) return LetGo(game);
    if (!pressedAt) {
        pressedAt = FreePlaceOnJoystick();
        return pressedAt ? game.Touch(TouchPhase::Began, *pressedAt, Thumb) : game.Frames();
    }
    const Vec3 right = Camera::Main()->Owner()->Right();
    // Splits the heading along the camera's right and the level direction ahead: with right along
    // x, a heading of 3 on x and 4 on z becomes 3, 4 on screen.
    const Vec2 onScreen{glm::dot(heading, right), glm::dot(heading, glm::cross(right, AxisY))};
    // Just inside the rim, beyond which the stick would be dragged along.
    const float rim = 0.999f * joystick->background->Size().x / 2 * Canvas::ScreenScale();
    game.Touch(TouchPhase::Moved, *pressedAt + Normalized(onScreen) * rim, Thumb);
}

void Walker::LetGo(Playtest& game) {
    // Cleared first, so the thumb counts as up even when the game has ended and no touch is sent.
    // The walker is used again after the next launch.
    const std::optional<Vec2> point = std::exchange(pressedAt, std::nullopt);
    if (point && game.IsRunning()) game.Touch(TouchPhase::Ended, *point, Thumb);
}

}  // namespace playtest

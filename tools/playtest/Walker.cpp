#include "playtest/Walker.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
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
/// How far from its middle the edge of a piece of furniture may be.
constexpr float LargestThing = 3.5f;
/// A route may end this much further from the point than the nearest floor is.
constexpr float Shortfall = 0.8f;
constexpr float CornerCut = 0.2f;
constexpr int PatienceFrames = 45;
constexpr int MostDetours = 4;

bool IsSolidNow(const Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    return collider.ActiveAndEnabled() && size.x * size.z > 0;
}

/// A place on the screen where nothing lies over the joystick.
std::optional<Vec2> FreePlaceOn(Ref<Joystick> joystick) {
    for (const float height : {0.25f, 0.4f, 0.15f, 0.6f}) {
        const Vec2 point = Vec2(Screen::Size()) * Vec2(0.5f, height);
        if (UISystem::HitTest(point) == joystick->Owner()) return point;
    }
    return std::nullopt;
}

}  // namespace

void FloorMap::Refresh() {
    if (!body) {
        body = CharacterMovement::Instance()->Get<CharacterController>();
        solids = Scenes::FindAll<Collider>(Hidden::Include);
        std::erase_if(solids, [&](Ref<Collider> other) {
            return other->isTrigger || other->Owner() == body->Owner() || other->navRole == NavRole::Ground ||
                   !(other->layer & body->meets) || !(other->meets & body->layer);
        });
        mesh.reset();
    }
    std::vector<Ref<Collider>> standing = solids;
    std::erase_if(standing, [](Ref<Collider> solid) { return !solid || !IsSolidNow(*solid); });
    // Furniture grows from nothing when it is built, and is mapped again until it has its size.
    float girth = 0;
    for (const Ref<Collider>& solid : standing) girth += solid->WorldBounds().Size().x;
    if (mesh && standing == mapped && girth == mappedGirth) return;

    mapped = std::move(standing);
    mappedGirth = girth;
    const auto roleOf = [&](const Collider& collider) {
        if (collider.navRole == NavRole::Ground) return NavRole::Ground;
        const bool stops = std::ranges::any_of(mapped, [&](Ref<Collider> solid) { return &*solid == &collider; });
        return stops ? NavRole::Obstacle : NavRole::Ignored;
    };
    mesh = std::make_unique<NavMesh>(Scenes::Roots().front(), roleOf, body->radius);
}

std::vector<Vec3> FloorMap::RouteTo(Vec3 point) {
    Refresh();
    point.y = 0;
    const std::optional<Vec3> floor = mesh->NearestPoint(point, LargestThing);
    std::vector<Vec3> route = mesh->FindPath(body->Position(), point);
    if (!floor || route.empty() || FloorDistance(route.back(), point) > FloorDistance(*floor, point) + Shortfall)
        return {};
    return route;
}

Walker::Outcome Walker::GoTo(Playtest& game, Vec3 point, const std::function<bool()>& interrupt, float near) {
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
            if (FloorDistance(at, route.back()) <= near) return Outcome::Arrived;
            while (corner + 1 != route.end() && FloorDistance(at, *corner) < CornerCut) {
                ++corner;
                closest = INFINITY;
            }
            if (const float left = FloorDistance(at, *corner); left < closest - 0.01f) {
                closest = left;
                fruitless = 0;
            } else if (pressedAt && !player->Stop()) {
                ++fruitless;
            }
            Push(game, *corner - at);
        }
    }
    return Outcome::Stuck;
}

void Walker::Push(Playtest& game, Vec3 heading) {
    const Ref<Joystick> joystick = game::GameManager::Instance()->Joystick();
    if (!joystick) return game.Frames();
    if (pressedAt && joystick->IsPointerUp()) return LetGo(game);
    if (!pressedAt) {
        pressedAt = FreePlaceOn(joystick);
        return pressedAt ? game.Touch(TouchPhase::Began, *pressedAt, Thumb) : game.Frames();
    }
    const Vec3 right = Camera::Main()->Owner()->Right();
    const Vec2 onScreen{glm::dot(heading, right), glm::dot(heading, glm::cross(right, AxisY))};
    // Just inside the rim, beyond which the stick would be dragged along.
    const float rim = 0.999f * joystick->background->Size().x / 2 * Canvas::ScreenScale();
    game.Touch(TouchPhase::Moved, *pressedAt + Normalized(onScreen) * rim, Thumb);
}

void Walker::LetGo(Playtest& game) {
    const std::optional<Vec2> point = std::exchange(pressedAt, std::nullopt);
    if (point && game.IsRunning()) game.Touch(TouchPhase::Ended, *point, Thumb);
}

}  // namespace playtest

/*
 * Moves a camera that trails its target and leaves it to serve two queues, `zoomArray` for looks
 * and `zoomArray2` for stops. One routine serves each queue, and `isProcessing` keeps them from
 * flying at the same time; it also pauses the following and blocks the toggles. The toggles shift
 * `initialCameraPosition`, the base from which the following is worked out, so a new view lasts
 * after the tween.
 */
#include "player/adscenes/RunnerZoomManager2.h"

#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float PollDelay = 0.1f;
/// The share of its way that the camera makes up each second.
constexpr float FollowRate = 5;
/// How far before an object the camera stops, in the normal and the wide view.
constexpr float StandOff = 8;
constexpr float WideStandOff = 20;
constexpr float FirstStay = 3;
constexpr float LaterStay = 2.5f;

constexpr float ToggleSeconds = 1;
constexpr float LensSeconds = 0.5f;
const Vec3 WideViewOffset{0, 12, -12.5f};

struct View {
    Vec3 euler;
    float fieldOfView;
    /// From the other view.
    Vec3 offset;
};
// The two offsets cancel out, so turning there and back leaves the base where it was.
const View SideView{{51, 140, 0}, 60, {-8, 0, -3}};
const View FrontView{{48, 180, 0}, 45, {8, 0, 3}};

}  // namespace

void RunnerZoomManager2::OnStart() {
    initialCameraPosition = baseGoal = Position();
    initialCameraRotation = Owner()->Rotation();
    initialPlayerPosition = target->Position();
    playerOffset = initialPlayerPosition - Position();
    // Queued before the routines start, so the scene opens with these two stops.
    zoomTest();
    Run(ServeFlights(Flight::Look));
    Run(ServeFlights(Flight::Stop));
}

void RunnerZoomManager2::zoomTest() { zoomArray2.insert(zoomArray2.end(), {bigVac, secondPos}); }

void RunnerZoomManager2::OnAfterFrame() {
    if (!target || isProcessing) return;
    Vec3 goal = initialCameraPosition + (target->Position() - initialPlayerPosition);
    // The height comes from the base alone, so the camera does not bob when the target rises or
    // falls.
    goal.y = initialCameraPosition.y;
    // At 60 frames a second this closes 5 / 60, about 8 percent, of the gap per frame.
    Owner()->SetPosition(Lerp(Position(), goal, Time::Delta() * FollowRate));
}

Routine RunnerZoomManager2::ServeFlights(Flight kind) {
    std::vector<Ref<Object>>& queue = kind == Flight::Look ? zoomArray : zoomArray2;
    for (;;) {
        if (queue.empty() || isProcessing) {
            co_await Seconds(PollDelay);
        } else if (!queue.front()) {
            queue.erase(queue.begin());
        } else {
            isProcessing = true;
            // The wait counts from take-off, not from arrival, so the flight time is part of the
            // stay.
            co_await Seconds(FlyTo(queue.front(), kind));
            isProcessing = false;
            // The queue is open to change during the wait, so it may be empty by now.
            if (!queue.empty()) queue.erase(queue.begin());
            // With more requests waiting, the camera goes straight on to the next and returns only
            // after the last.
            if (queue.empty() && target) FlyBack(kind);
        }
    }
}

float RunnerZoomManager2::FlyTo(Ref<Object> head, Flight kind) {
    if (kind == Flight::Look) {
        // An object at z 30 puts the camera at z 22, or at z 10 in the wide view. Its height stays
        // as it is.
        const Vec3 goal = head->Position() - AxisZ * (isZoomedOut ? WideStandOff : StandOff);
        Move({goal.x, Position().y, goal.z}, kind, &RunnerZoomManager2::ZoomEndEvent);
        return CameraMoveDuration;
    }
    // Here the object itself is the camera's pose: its local position and rotation are taken over
    // without a stand-off.
    Move(head->LocalPosition(), kind, &RunnerZoomManager2::ZoomEndEvent);
    Tween::Rotate(Owner(), head->LocalRotation(), CameraMoveDuration);
    // Reading `firstZoom` also clears it, so the stop after this one gets the shorter stay.
    return std::exchange(firstZoom, false) ? FirstStay : LaterStay;
}

void RunnerZoomManager2::FlyBack(Flight kind) {
    Move(target->Position() - playerOffset, kind, &RunnerZoomManager2::ZoomFinishedEvent);
    // A look never turned the camera, so only a stop has a rotation to undo.
    if (kind == Flight::Stop) Tween::Rotate(Owner(), initialCameraRotation, CameraMoveDuration);
}

void RunnerZoomManager2::Move(Vec3 goal, Flight kind, Event<> RunnerZoomManager2::*arrival) {
    Tween::Move(Owner(), goal, CameraMoveDuration)
        .Ease(kind == Flight::Stop ? Ease::Linear : Ease::OutQuad)
        .OnComplete(this, [this, arrival] { std::exchange(this->*arrival, {}).Raise(); });
}

void RunnerZoomManager2::ToggleZoom() {
    // Tests and claims the flag in one step; it is released when the shift is done.
    if (std::exchange(isProcessing, true)) return;
    ShiftBase(isZoomedOut ? -WideViewOffset : WideViewOffset, [this] {
        isProcessing = false;
        isZoomedOut = !isZoomedOut;
        UIManager::Instance()->ChangeZoomIcon(isZoomedOut);
    });
}

void RunnerZoomManager2::ToggleRotation() {
    Log::Info("ToggleRotation");
    if (isProcessing) return;
    // Flipped at once, so that a second toggle in the middle of the first turns back.
    isRotated = !isRotated;
    const View& view = isRotated ? FrontView : SideView;
    Tween::Rotate(Owner(), FromEuler(view.euler), ToggleSeconds);
    const auto camera = Camera::Main();
    Tween::Float(
        camera, [camera] { return camera->fieldOfView; }, [camera](float degrees) { camera->fieldOfView = degrees; },
        view.fieldOfView, LensSeconds);
    ShiftBase(view.offset, [] {});
}

// Goals add up in `baseGoal` instead of starting from the moving base. If a shift of +8 is at +4
// when -8 is asked for, the goal is 0 again, not -4.
void RunnerZoomManager2::ShiftBase(Vec3 offset, const std::function<void()>& done) {
    Tween::Vector(
        this, [this] { return initialCameraPosition; }, [this](Vec3 base) { initialCameraPosition = base; },
        baseGoal += offset, ToggleSeconds)
        .OnComplete(this, [this, done] {
            // Measured again from the new view, or `FlyBack` would return to the old one.
            if (target) playerOffset = target->Position() - Position();
            done();
        });
}

}  // namespace game

#include "player/ZoomManager.h"

#include "core/RenderingScripts.h"
#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "player/CharacterMovement.h"

namespace game {
namespace {

constexpr float PollDelay = 0.5f;
/// How far before the shown object the camera stops, in the normal and the wide view.
constexpr float StandOff = 18;
constexpr float WideStandOff = 20;
/// After a change of target the camera closes this share of the gap each second, for so long.
constexpr float SmoothingRate = 5;
constexpr float SmoothingTime = 1.5f;
constexpr float ToggleDuration = 1;

const Vec3 WideViewOffset{0, 12, -12.5f};
const Vec3 NightViewOffset{0, 10, -8};
const Vec3 RotatedViewOffset{-1.7f, -3, 15.5f};

void FreezePlayer(bool frozen) {
    if (const auto player = CharacterMovement::Instance()) player->StopMovement(frozen);
}

/// What a handler adds belongs to the next request.
void RaiseOnce(Event<>& event) { std::exchange(event, {}).Raise(); }

}  // namespace

void ZoomManager::OnStart() {
    if (const auto player = CharacterMovement::Instance()) {
        target = player->Owner();
        initialPlayerPosition = player->Position();
    }
    initialCameraPosition = newCameraPos = Position();
    initialCameraRotation = Owner()->Rotation();
    Run(ServeRequests());
}

void ZoomManager::OnAfterFrame() {
    if (rend) rend->color = RandomColor(colors);

    const auto player = CharacterMovement::Instance();
    if (!target || (player && player->Stop() && !targetChanged)) return;
    newCameraPos = doLerp ? Lerp(newCameraPos, FollowPosition(), Time::Delta() * SmoothingRate) : FollowPosition();
    Owner()->SetPosition(newCameraPos);
}

Vec3 ZoomManager::FollowPosition() const {
    return initialCameraPosition + (target ? target->Position() - initialPlayerPosition : Vec3(0));
}

Routine ZoomManager::ServeRequests() {
    for (;;) {
        // A return that ended during the next request would release the player too early.
        while (isReturning && !zoomArray.empty()) co_await NextFrame();

        if (zoomArray.empty() || isProcessing) {
            co_await Seconds(PollDelay);
        } else {
            co_await ServeFirstRequest();
        }
    }
}

Routine ZoomManager::ServeFirstRequest() {
    if (const Ref<Object> shown = zoomArray.front()) {
        isProcessing = true;
        FreezePlayer(true);
        FlyTo(shown);
        co_await Seconds(settings.pauseTime);
        isProcessing = false;
    } else if (zoomArray.size() > 1 || !isAway) {
        // Dropped unseen. The settings go to the next one that can be shown.
        zoomArray.erase(zoomArray.begin());
        co_return;
    }

    // Also when the last request was only dropped while the camera is away, which would leave it there and the player
    // frozen. A camera that never left has no way back, and a player that somebody else froze stays so.
    if (!zoomArray.empty()) zoomArray.erase(zoomArray.begin());
    if (zoomArray.empty()) FlyBack();
    settings = {};
}

void ZoomManager::FlyTo(Ref<Object> shown) {
    isAway = true;
    Vec3 targetZoomPos = shown->Position() - AxisZ * (isZoomedOut ? WideStandOff : StandOff);
    if (!settings.changeYPos) targetZoomPos.y = Position().y;
    Tween::Move(Owner(), targetZoomPos, settings.duration).OnComplete(this, [this] { RaiseOnce(ZoomEndEvent); });
    Tween::Rotate(Owner(), settings.doRotate ? shown->LocalRotation() : initialCameraRotation, settings.duration);
}

void ZoomManager::FlyBack() {
    isAway = false;
    isReturning = true;
    Tween::Move(Owner(), FollowPosition(), settings.duration).OnComplete(this, [this] {
        isReturning = false;
        FreezePlayer(false);
        RaiseOnce(ZoomFinishedEvent);
    });
    Tween::Rotate(Owner(), initialCameraRotation, settings.duration);
}

void ZoomManager::ChangeTarget(Ref<Object> newTarget) { Follow(newTarget, true); }

void ZoomManager::ResetTargetToPlayer() { Follow(CharacterMovement::Instance()->Owner(), false); }

void ZoomManager::Follow(Ref<Object> followed, bool isOther) {
    FreezePlayer(isOther);
    target = followed;
    targetChanged = isOther;
    doLerp = true;
    CallAfter(SmoothingTime, &ZoomManager::ResetLerp);
}

void ZoomManager::ToggleZoom() { Zoom(isZoomedOut ? -WideViewOffset : WideViewOffset, !isZoomedOut); }
void ZoomManager::ZoomOut() { Zoom(NightViewOffset, true); }
void ZoomManager::ZoomIn() { Zoom(-NightViewOffset, false); }

void ZoomManager::Zoom(Vec3 offset, bool zoomedOut) {
    if (isProcessing) return;
    ShiftBase(offset, [this, zoomedOut] {
        isZoomedOut = zoomedOut;
        if (const auto hud = UIManager::Instance()) hud->ChangeZoomIcon(isZoomedOut);
    });
}

void ZoomManager::ToggleRotation() {
    Log::Error("ToggleRotation");
    if (isProcessing) return;

    const bool rotate = !isRotated;
    ShiftBase(rotate ? RotatedViewOffset : -RotatedViewOffset, [this, rotate] { isRotated = rotate; });
    Tween::Rotate(Owner(), FromEuler(rotate ? Vec3(30, 130, 0) : Vec3(45, 45, 0)), ToggleDuration);
    if (const auto camera = Camera::Main()) {
        Tween::Float(
            camera, [camera] { return camera->fieldOfView; },
            [camera](float degrees) { camera->fieldOfView = degrees; }, rotate ? 55 : 60, 0.5f);
    }
}

void ZoomManager::ShiftBase(Vec3 offset, const std::function<void()>& done) {
    isProcessing = true;
    Tween::Vector(
        this, [this] { return initialCameraPosition; }, [this](Vec3 base) { initialCameraPosition = base; },
        initialCameraPosition + offset, ToggleDuration)
        .OnComplete(this, [this, done] {
            isProcessing = false;
            done();
        });
}

}  // namespace game

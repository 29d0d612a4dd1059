#pragma once

#include "core/Singleton.h"

namespace game {

/// On the main camera. Follows the player, and serves zoom requests: the camera flies to each object of `zoomArray` in
/// turn and then back, while the player is frozen.
///
/// The settings and events are not tied to a request. They go to the one that starts next; the settings are reset after
/// every request, and a handler is called once.
class ZoomManager final : public Singleton<ZoomManager> {
public:
    static constexpr float CameraMoveDuration = 0.5f;
    static constexpr float CameraPauseTimeOnEnd = 1.5f;

    /// Takes a random colour every frame; may be absent.
    Ref<MeshRenderer> rend;
    /// The requests. The first stays here until its pause is over; a destroyed one is dropped.
    std::vector<Ref<Object>> zoomArray;
    /// The camera has arrived at a request.
    Event<> ZoomEndEvent;
    /// The camera is back, and the player released.
    Event<> ZoomFinishedEvent;

    /// Whether the camera turns to the object's local rotation.
    bool DoRotate() const { return settings.doRotate; }
    void SetDoRotate(bool value) { settings.doRotate = value; }
    /// Whether the camera goes to the object's height.
    bool ChangeYPos() const { return settings.changeYPos; }
    void SetChangeYPos(bool value) { settings.changeYPos = value; }
    /// Of the way there, and of the way back.
    float Duration() const { return settings.duration; }
    void SetDuration(float seconds) { settings.duration = seconds; }
    /// From the start of the move until the queue goes on.
    float PauseTime() const { return settings.pauseTime; }
    void SetPauseTime(float seconds) { settings.pauseTime = seconds; }

    /// Freezes the player and follows another object.
    void ChangeTarget(Ref<Object> newTarget);
    void ResetTargetToPlayer();
    bool TargetChanged() const { return targetChanged; }
    void ResetLerp() { doLerp = false; }

    // Each of these is ignored while a request or another of them runs.
    void ToggleZoom();
    void ZoomOut();
    void ZoomIn();
    void ToggleRotation();

private:
    struct Settings {
        bool doRotate = false;
        bool changeYPos = false;
        float duration = CameraMoveDuration;
        float pauseTime = CameraPauseTimeOnEnd;
    };

    void OnStart() override;
    void OnAfterFrame() override;

    Routine ServeRequests();
    Routine ServeFirstRequest();
    void FlyTo(Ref<Object> shown);
    void FlyBack();
    void Follow(Ref<Object> followed, bool isOther);
    Vec3 FollowPosition() const;
    void Zoom(Vec3 offset, bool zoomedOut);
    void ShiftBase(Vec3 offset, const std::function<void()>& done);

    Settings settings;
    Generator colors;
    Ref<Object> target;
    Vec3 initialPlayerPosition{0};
    /// Where the camera stands while the player is where it started. The toggles move it.
    Vec3 initialCameraPosition{0};
    Quat initialCameraRotation = NoRotation;
    Vec3 newCameraPos{0};
    bool isProcessing = false;
    /// From the first move to a request until the move back.
    bool isAway = false;
    bool isReturning = false;
    bool isZoomedOut = false;
    bool isRotated = false;
    bool doLerp = false;
    bool targetChanged = false;
};

}  // namespace game

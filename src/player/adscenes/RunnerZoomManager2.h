#pragma once

#include <vector>

#include "core/Singleton.h"

namespace game {

/// The camera of the bag snake. It opens with a flight to two stops, and then trails its target at a fixed height.
class RunnerZoomManager2 final : public Singleton<RunnerZoomManager2> {
public:
    static constexpr float CameraMoveDuration = 1.5f;

    Ref<Object> target;
    /// The stops of the opening flight.
    Ref<Object> bigVac;
    Ref<Object> secondPos;

    /// Objects to look at, from the camera's own height.
    std::vector<Ref<Object>> zoomArray;
    /// Stops whose local pose the camera takes, and holds for a while.
    std::vector<Ref<Object>> zoomArray2;
    /// The camera has arrived, and it is back on the target. A handler is called once.
    Event<> ZoomEndEvent;
    Event<> ZoomFinishedEvent;

    // Both are ignored during a flight, and while the first runs.
    void ToggleZoom();
    void ToggleRotation();
    /// Queues the opening flight.
    void zoomTest();

private:
    enum class Flight { Look, Stop };

    void OnStart() override;
    void OnAfterFrame() override;

    Routine ServeFlights(Flight kind);
    /// Answers the seconds until the queue goes on.
    float FlyTo(Ref<Object> head, Flight kind);
    void FlyBack(Flight kind);
    void Move(Vec3 goal, Flight kind, Event<> RunnerZoomManager2::*arrival);
    void ShiftBase(Vec3 offset, const std::function<void()>& done);

    bool isProcessing = false;
    bool isZoomedOut = false;
    bool isRotated = false;
    bool firstZoom = true;
    Vec3 playerOffset{0};
    Vec3 initialPlayerPosition{0};
    /// Where the camera stands while the target is where it started, and where the toggles are taking that.
    Vec3 initialCameraPosition{0};
    Vec3 baseGoal{0};
    Quat initialCameraRotation = NoRotation;
};

}  // namespace game

#pragma once

#include "core/Game.h"

namespace game {

// The small scripts that a tutorial's scene is put together from.

class BarCleanerRequestHandler;
class TrashGenerator;

/// A trigger at the cash desk: seats the first burger customer in line while any collider that it meets stays inside.
class ServiceCustomerManually final : public Component {
private:
    void OnTriggerStay(Ref<Collider> other) override;
};

/// Makes a cleared table need washing at once.
class MakeTrashGeneratorImmediate final : public Component {
public:
    Ref<TrashGenerator> trashGenerator;

    void MakeImmediate();
};

class MakeTrashGeneratorUnImmediate final : public Component {
public:
    Ref<TrashGenerator> trashGenerator;

    void MakeUnImmediate();
};

/// Has a newly hired bar cleaner ask for spray at once, and shows where to get it.
class BarCleanerTut final : public Component {
public:
    Ref<BarCleanerRequestHandler> barCleaner;
    /// Over the cleaning stuff; starts hidden.
    Ref<Object> arrow;

    void OnBuildingUnlocked();
};

class MapTutorialWithDelay final : public Component {
public:
    /// Both start hidden.
    Ref<Object> mapTutorialPanel;
    Ref<Object> closeHand;

    void ShowTutorial();

private:
    void ShowPanel();
    void ShowCloseHand();
};

/// Two seconds after its start, moves under `newParent` and begins to clean there.
class VacuumTutForRest1 final : public Component {
public:
    Ref<Object> newParent;
    /// Starts disabled.
    Ref<PaintSphere> heatNearby;
    /// Starts hidden.
    Ref<Object> tutCanvas;

private:
    void OnStart() override;
    void Begin();
};

/// Queues `panel` each time its own object is shown.
class TutPanel final : public Component {
public:
    Ref<Object> panel;

private:
    void OnEnable() override;
};

/// Keeps one of two sets of tutorial objects, as the tuning says, and destroys the other.
class TutorialVersion2Handler final : public Component {
public:
    std::vector<Ref<Object>> originalTutObjects;
    std::vector<Ref<Object>> newTutObjects;

private:
    void OnStart() override;
};

}  // namespace game

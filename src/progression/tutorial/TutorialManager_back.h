#pragma once

#include "core/Game.h"

namespace game {

class Block;

/// The earlier, shorter tutorial, which moves one arrow from goal to goal. It saves its own steps under the same key as
/// `TutorialManager`, so no game may hold both.
class TutorialManager_back final : public Component {
public:
    Ref<Object> arrow;
    Ref<Block> firstBlock, secondBlock, thirdBlock;
    Ref<Object> trashBin, cashDesk;
    /// These start disabled.
    Ref<Collider> firstTrashCollider, secondTrashCollider, cashDeskCollider;

    int Step() const { return step; }
    /// The player has reached the goal.
    void OnPlayerEnter();
    /// The customer has reached the cash desk.
    void OnCustomerExit() { customerAtCashDesk = true; }

private:
    enum : int { BuildFirst = 1, BuildSecond, ClearTable, UseBin, UseCashDesk, Reveal, Finished };

    void OnCreate() override;
    void OnStart() override;

    Routine RunSteps();
    void ActOnStep();
    void SetStep(int value);
    void PointAt(Ref<Object> goal);
    void VisitOnce(Ref<Object> goal);

    int step = BuildFirst;
    int visitedStep = 0;
    bool customerAtCashDesk = false;
};

}  // namespace game

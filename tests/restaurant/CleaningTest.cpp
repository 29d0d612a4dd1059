/*
 * Covers two kinds of cleaning that go on by themselves, each with its own fixture on top of the
 * one-table scene. Dust builds a floor that gets dirty over time, with a machine that either the
 * player or a robot uses. Sprays builds a bar cleaner whose stock runs down, also while the game
 * is closed. Both start from saved values close to the moment of interest and then let the clock
 * run.
 */
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "player/Item.h"
#include "player/StackManager.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/OneTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/CleanBot.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/producers/StackBasedProducer.h"
#include "restaurant/service/BarCleanerRequestHandler.h"

namespace test {
namespace {

using namespace game;

class Dust : public OneTable {
protected:
    static Ref<DustyFloorManager> Floor() { return DustyFloorManager::Instance(); }

    void AddMore(Ref<Object> root) override {
        const auto back = root->GetInChildren<StackManager>(Hidden::Include);
        back->washingMachineParent = back->Owner()->Parent();
        const auto floor = root->AddChild("Dust")->Add<DustyFloorManager>();
        floor->washingMachineParent = root->AddChild("Dock", {-8, 0, 0});
        floor->playerCollider = AddTrigger(floor->washingMachineParent, 2);
        // The trigger sits on the dock and the floor manager on another object, so the manager has
        // to be told of entries explicitly.
        floor->playerCollider->alsoTells = floor->Owner();
        floor->washingMachine = floor->washingMachineParent->AddChild("Machine");
        const auto robot = floor->washingMachine->AddChild("Robot");
        AddTrigger(robot, 1);
        robot->Add<NavAgent>()->SetEnabled(false);
        floor->cleanBot = robot->Add<CleanBot>();
    }
};

TEST_F(Dust, AFullMeterWaitsForTheInvestorAndTurnsDirtyOnce) {
    // The meter starts just below full, so the waiting is due to the investor and the delay and
    // not to the filling.
    Launch({{"Restaurant1_Z1_Done", 1}, {"Restaurant1_DustAmount", 0.999f}});
    MetaManager::Instance()->SetIsInvestorActive(true);
    world->Wait(5);
    Floor()->DelayProgress();
    MetaManager::Instance()->SetIsInvestorActive(false);
    world->Wait(9);
    EXPECT_FALSE(Floor()->FloorIsDirty());
    world->Wait(15);
    // Asked for once the floor is dirty, a delay must neither clean it nor let it be counted
    // again.
    Floor()->DelayProgress();
    EXPECT_TRUE(Floor()->FloorIsDirty());
    EXPECT_EQ(Floor()->CurrentDustProgress(), 1);
    EXPECT_EQ(PlayerPrefsManager::Instance()->CurrentDustCount(), 1);
}

TEST_F(Dust, ARobotRunTakesTheMachineBackFromAScrub) {
    Launch({{"Restaurant1_Z1_Done", 1}, {"Restaurant1_DustAmount", 1.0f}});
    PutPlayer({-8, 0, 0});
    // Standing at the dock starts a scrub, and the robot below has to interrupt one that is really
    // under way.
    ASSERT_TRUE(world->RunUntil([] { return StackManager::Instance()->IsWashingEnabled(); }, 1));
    Floor()->OnActiveAI(true);
    EXPECT_FALSE(StackManager::Instance()->InCleaningMode());
    // The machine must be back under its dock, since the robot is a child of it and starts from
    // there.
    EXPECT_EQ(Floor()->washingMachine->Parent(), Floor()->washingMachineParent);
    world->Wait(25);
    EXPECT_FALSE(Floor()->FloorIsDirty());
    EXPECT_EQ(Floor()->CurrentDustProgress(), 0);

    // The run outlasts a restart.
    Launch();
    EXPECT_TRUE(Floor()->IsAIActive());
}

class Sprays : public OneTable {
protected:
    Ref<BarCleanerRequestHandler> order;

    void AddMore(Ref<Object> root) override {
        const auto body = root->AddChild("BarCleaner", {-8, 0, 0});
        body->Add<NavAgent>();
        order = body->Add<BarCleanerRequestHandler>();
        order->assistant = body->Add<Assistant>();
        order->assistant->anim = body->Add<Animator>();
        order->clearTakersOnEnable = false;
        order->takers = {AddContainer(body, 3)};
        // Every slot gets its spray here, and the saved stock decides how many of them count as
        // occupied.
        for (const auto& slot : order->takers[0]->itemsParent->Children()) slot->AddChild("Spray")->Add<Item>();
        order->cleanStuffProducer = root->AddChild("Supply")->Add<StackBasedProducer>();
        order->cleanStuffProducer->takerGiver = AddContainer(root, 3);
    }
};

TEST_F(Sprays, TheTimeAwayUsesThemOnlyOnce) {
    const int64_t now = ToInt64(ManualClock().WallSeconds());
    // The time is saved as text, 1250 s before the manual clock's now.
    Launch({{"BCStock", 3}, {"Restaurant1_BarCTime", std::to_string(now - 1250)}});
    // The second start comes at the same moment, so the time away must not be charged again. Two
    // of three sprays are used, not all of them.
    Launch();
    EXPECT_EQ(order->takers[0]->OccupiedCount(), 1);

    // The last spray ends between 255 and 265 s later. That is far sooner than a fresh one would,
    // so the rest of the 1250 s was counted towards it.
    world->Wait(255);
    EXPECT_FALSE(order->HasRequest());
    world->Wait(10);
    EXPECT_TRUE(order->HasRequest());
    EXPECT_TRUE(order->assistant->isResting);
    EXPECT_EQ(Prefs::GetInt("BCStock"), 0);
}

}  // namespace
}  // namespace test

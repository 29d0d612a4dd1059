/*
 * Plays the recording scenes from start to finish and checks what a viewer would see: stacks
 * filling, camera moves, machines appearing and coins being paid. Each test launches its own game
 * through Open, then drives the player by walking, tapping or pressing keys, and reads the result
 * from the scene's managers, the labels on screen or the saved values. The managers are fetched
 * after the launch, and the steps within a test build on one another, so their order and waits
 * matter.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "play/PlayTest.h"
#include "player/CharacterMovement.h"
#include "player/adscenes/CarpetVideos.h"
#include "player/adscenes/PileManager.h"
#include "player/adscenes/RunnerZoomManager2.h"
#include "player/adscenes/SnakeNode.h"
#include "player/adscenes/SnakeStackManager.h"
#include "restaurant/building/Block.h"

namespace test {
namespace {

using namespace game;

PlayTest Open(std::string_view scene) {
    PlayTest game;
    game.Launch(scene);
    game.Wait(1s);
    return game;
}

TEST(BagSnake, FillsUpIsUpgradedAndPaysOnceAtTheBin) {
    PlayTest game = Open("BagSnake");
    const auto snake = SnakeStackManager::Instance();
    game.Wait(7s);
    game.Walk(Vec3(-6, 0, 0));
    game.Walk(Vec3(6, 0, 1));
    EXPECT_EQ(snake->GetCurrentStackCount(), 4);
    EXPECT_FALSE(snake->levels[0].collider->ActiveAndEnabled());

    game.Walk("UpgradeZone");
    // The last label appears twice because a fifth tap must leave the level at 100.
    for (const char* label : {"Level 10", "Level 25", "Level 50", "Level 100", "Level 100"}) {
        game.Tap("VacuumUpgradeButton");
        EXPECT_THAT(game.Texts(), testing::Contains(label));
    }
    game.Walk(Vec3(0, 0, 7));
    EXPECT_GT(snake->GetCurrentStackCount(), 8);
    EXPECT_EQ(snake->Owner()->Parent()->LocalScale(), Vec3(1));

    game.Walk("BigBin");
    ASSERT_TRUE(game.RunUntil([&] { return snake->GetCurrentStackCount() == 0; }));
    // Payment comes some time after the snake is empty. No coins may have arrived 0.9 seconds
    // later, while 5 seconds after that the save must hold the exact sum, so a second payment
    // within that time would fail too.
    game.Wait(0.9s);
    EXPECT_EQ(GameManager::Instance()->CoinAmount(), 0);
    game.Wait(5s);
    EXPECT_EQ(game.Saved<int>("CoinAmount"), 4680);
    // Hidden nodes are searched as well, so a piece that was merely switched off still counts as
    // left behind.
    EXPECT_FALSE(Scenes::FindFirst<SnakeNode>(Hidden::Include));
}

TEST(BagSnake, EveryFiftyFirstPieceMakesABagAndAFullSnakeRefusesPieces) {
    PlayTest game = Open("BagSnake");
    const auto snake = SnakeStackManager::Instance();
    const int before = snake->GetCurrentStackCount();
    int pieces = 0;
    for (; snake->HasCapacity(); ++pieces) snake->Take(Spawn("Piece"), GiverType::Other);
    // The count rises by one for each 51 pieces until it reaches 4. Starting from 1, for example,
    // the loop must hand over 51 * 3 = 153 pieces.
    EXPECT_EQ(pieces, 51 * (4 - before));

    const Ref<Object> refused = Spawn("Piece");
    snake->Take(refused, GiverType::Other);
    // Gives a removal time to take effect, so that a reference which is still set shows the piece
    // was not consumed.
    game.Frames(2);
    EXPECT_TRUE(refused);
}

TEST(RunnerCamera, FliesToBothStopsAndKeepsItsViewAfterAToggleThatIsTakenBack) {
    PlayTest game = Open("BagSnake");
    const auto runner = RunnerZoomManager2::Instance();
    // The order is that of the flight: the camera has to reach the first stop before the wait for
    // the second begins.
    for (const Ref<Object> stop : {runner->bigVac, runner->secondPos}) {
        EXPECT_TRUE(game.RunUntil([&] { return glm::distance(runner->Position(), stop->Position()) < 0.01f; }));
    }
    game.Wait(5s);
    // Taken once the camera has settled, as both later positions are measured against it.
    const Vec3 rest = runner->Position();

    runner->ToggleRotation();
    // Short enough to take the turn back early, which must still end at the old position and
    // angle.
    game.Wait(0.4s);
    runner->ToggleRotation();
    game.Wait(4s);
    EXPECT_LT(glm::distance(runner->Position(), rest), 0.01f);
    EXPECT_NEAR(runner->Owner()->Euler().y, 140, 0.01);

    // Both toggles are set off without a wait between them, so the final offset has to come out
    // right when zoom and turn overlap.
    runner->ToggleZoom();
    runner->ToggleRotation();
    game.Wait(4s);
    EXPECT_LT(glm::distance(runner->Position(), rest + Vec3(0, 12, -12.5f)), 0.01f);
}

TEST(PushedPile, GathersTrashUpToItsCapacityAndEmptiesIntoTheBin) {
    PlayTest game = Open("PushedPile");
    const auto pile = PileManager::Instance();
    for (const TrashLevel level : {TrashLevel::Level2, TrashLevel::Level3}) {
        game.Walk("PloughPad");
        EXPECT_EQ(pile->collectingLevel, level);
        // Steps off the pad, so that the next round walks onto it anew and raises the level once
        // more.
        game.Walk(Vec3(0, 0, -5));
    }
    for (const Vec3& corner : {Vec3(-5, 0, 1), Vec3(5, 0, 1), Vec3(-5, 0, 4)}) game.Walk(corner);
    EXPECT_EQ(pile->GetCurrentStackCount(), pile->GetCapacity());
    EXPECT_THAT(game.Texts(), testing::Contains("🗑已满"));

    game.Walk("BigBin");
    game.Wait(1s);
    EXPECT_EQ(pile->GetCurrentStackCount(), 0);
}

TEST(CarpetShots, TheFirstOffersSoapOnceTheTrashIsNearlyGone) {
    PlayTest game = Open("Carpet1");
    const auto shot = game.Find<CarpetVideo1>("Shot");
    EXPECT_FALSE(shot->soapBuilder->ActiveSelf());
    // Sweeps the floor in four lanes two units apart. From the far end of one lane the player
    // crosses back diagonally to the near end of the next, for example from (-3, 7) to (-1, -2).
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        game.Walk(Vec3(x, 0, -2));
        game.Walk(Vec3(x, 0, 7));
    }
    game.Wait(1s);
    EXPECT_NEAR(shot->dryBuilder->LocalScale().x, 0.7f, 0.001f);
    game.Walk("SoapSpot");
    EXPECT_TRUE(game.Find("SoapMachine")->ActiveInHierarchy());
}

TEST(CarpetShots, TheOthersPayAndRevealTablesOnTheCue) {
    // Only the first entry spells out the tuple, since the element type is deduced from it and the
    // bare braces convert to that type.
    for (const auto& [scene, revealed, busy] : {std::tuple{"Carpet2", "Carpet2Table1", "Carpet2Table2"},
                                                {"Carpet3", "Carpet3NewTable1", "Carpet3BusyTable1"}}) {
        SCOPED_TRACE(scene);
        PlayTest game = Open(scene);
        game.Walk("DrySpot");
        EXPECT_TRUE(game.Find("DryMachine")->ActiveInHierarchy());
        EXPECT_FALSE(game.Find<Block>(revealed)->IsBuilderUnlocked());

        // The key is the cue: the table checked just above is still locked, and the payment, the
        // hidden machine and the tables are looked for only after it.
        game.Key(Key::Space);
        game.Wait(1s);
        EXPECT_EQ(game.Saved<int>("CoinAmount"), 4680);
        EXPECT_FALSE(game.Find("DryMachine")->ActiveInHierarchy());
        EXPECT_TRUE(game.Find<Block>(revealed)->IsBuilderUnlocked());
        EXPECT_TRUE(game.Find<Block>(busy)->IsBusy());
        // The restaurant's clock runs from here on, and drops its pickups.
        game.Wait(120s);
    }
}

}  // namespace
}  // namespace test

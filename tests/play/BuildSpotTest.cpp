/*
 * Checks the spots on which blocks are built: payment by coins, gems or a video, part payments,
 * and a spot hidden under trash. Prices, parents and kinds come from the restaurant's plan, so a
 * change of the content does not break the numbers here. Most tests save the game up to the parent
 * of the wanted piece, which brings its spot into play, then stand on it and look at the block and
 * the wallet.
 */
#include "core/GameManager.h"
#include "play/Restaurant.h"
#include "player/StackManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/building/PreBuilder.h"

namespace test {
namespace {

using namespace game;

template <class Test>
const content::Piece& FirstBlock(int restaurant, Test test) {
    const auto& blocks = PlanOf(restaurant).blocks;
    // With no match the index equals the size and at() throws, where using the end iterator
    // directly would be undefined. The result refers into the plan and is not a copy.
    return blocks.at(static_cast<size_t>(std::ranges::find_if(blocks, test) - blocks.begin()));
}

void StandOn(PlayTest& game, const std::string& block, playtest::Duration time = 2s) {
    game.Walk(block);
    game.Wait(time);
}

TEST(BuildSpotPlay, KeepsAPartPaymentWhenTheGameIsKilled) {
    // Seven coins are meant to be less than the price, so the wallet runs dry with the table
    // unbuilt. After the relaunch the spot must ask for the price less 7.
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 7}});
    const int price = PlanOf(1).FindBlock("BurgerTable1")->cost;

    StandOn(game, "BurgerTable1");
    game.KillAndLaunch();
    game.Frames();

    EXPECT_EQ(game.Find<Builder>("BurgerTable1")->CurrentCost(), price - 7);
    EXPECT_EQ(game.Saved<int>("CoinAmount"), 0);
}

TEST(BuildSpotPlay, BuildsOnceAndBringsWhatFollows) {
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 1000}});
    const content::Piece& table = *PlanOf(1).FindBlock("BurgerTable1");

    StandOn(game, table.name);
    // The block stands already. A second unlock must not charge, add stars or start anything
    // again, so the sums below hold for one building.
    game.Find<Block>(table.name)->UnlockBuilding();

    EXPECT_EQ(game.Saved<int>("CoinAmount"), 1000 - table.cost);
    EXPECT_EQ(GameManager::Instance()->CurrentAreaProgress(), table.stars);
    // The key of the part payment has to go once the block is paid for.
    EXPECT_FALSE(game.Keys().contains("BurgerTable1_Builder_Cost"));
    EXPECT_TRUE(game.Find<Block>("BurgerBin1")->building->ActiveInHierarchy()) << "the first bin is free";
}

TEST(BuildSpotPlay, AGemSpotLeavesTheCoinsAlone) {
    const auto& piece = FirstBlock(4, [](const auto& block) { return block.payment == content::Payment::Gems; });
    // One gem more than the price, so exactly 1 is left. Coins are compared with "at least", since
    // guests may pay in the meantime.
    PlayTest game = OpenRestaurant(SaveUpTo(4, {piece.parent}), {{"GemAmount", piece.cost + 1}, {"CoinAmount", 500}});

    StandOn(game, piece.name);

    EXPECT_TRUE(game.Find<Block>(piece.name)->IsBuildingUnlocked());
    EXPECT_EQ(game.Saved<int>("GemAmount"), 1);
    EXPECT_GE(game.Saved<int>("CoinAmount"), 500);
}

TEST(BuildSpotPlay, AnAdvertisementSpotBuildsOnlyWhenTheVideoWasWatched) {
    const auto& piece =
        FirstBlock(4, [](const auto& block) { return block.payment == content::Payment::Advertisement; });
    for (const std::string reply : {"failure", "success"}) {
        PlayTest game;
        // Doubled braces are literal ones for fmt. The reply decides how the video ends, and the
        // rest of the two games is the same.
        game.MergeSettings(fmt::format(R"({{"publisher": {{"channel": "store", "videoReply": "{}"}}}})", reply));
        game.Set(SaveUpTo(4, {piece.parent}));
        game.Launch();

        StandOn(game, piece.name, 4s);

        EXPECT_EQ(game.Find<Block>(piece.name)->IsBuildingUnlocked(), reply == "success");
    }
}

TEST(BuildSpotPlay, ASpotUnderTrashAppearsWhenThePileIsVacuumed) {
    const auto& piece = FirstBlock(3, [](const auto& block) { return block.underTrash; });
    // This game is a temporary and is gone before the next one opens.
    EXPECT_FALSE(OpenRestaurant(3).Find<PreBuilder>(piece.name)->ActiveAndEnabled()) << "before its parent is built";

    PlayTest game = OpenRestaurant(SaveUpTo(3, {piece.parent}));
    const auto block = game.Find<Block>(piece.name);
    EXPECT_FALSE(block->builder->ActiveInHierarchy());

    // Walks to the middle of the pile and then round it at 1.8 units, ending where the circle
    // began so that its last quarter is covered too.
    for (const Vec3& offset : {Vec3(0), -AxisX, AxisZ, AxisX, -AxisZ, -AxisX}) game.Walk(piece.at + offset * 1.8f);
    game.Wait(1s);

    EXPECT_TRUE(block->builder->ActiveInHierarchy());
    // The vacuum must be put away again once the pile is gone.
    EXPECT_FALSE(StackManager::Instance()->IsVacuumEnabled());
}

}  // namespace
}  // namespace test

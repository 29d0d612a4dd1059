/*
 * Walks the player onto sand, water, a money pile, a gift and the taxi stop, and checks what each
 * of them does. Positions, names and amounts mostly come from the restaurant's plan, while the
 * effects are read from the running game or its save.
 */
#include "core/GameManager.h"
#include "engine/particles/ParticleSystem.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "restaurant/building/Map.h"
#include "restaurant/service/FreeMoney.h"
#include "restaurant/service/MoneyGenerator.h"

namespace test {
namespace {

using namespace game;

// Gives the first fixture of that kind. The plan must hold one, since the search result is
// dereferenced as it is.
const content::Piece& FixtureOfKind(int restaurant, std::string_view kind) {
    return *std::ranges::find(PlanOf(restaurant).fixtures, kind, &content::Piece::kind);
}

/// The seaside with its beach open and nothing built, so that no guest pays.
PlayTest OpenBeach() {
    PlayTest game = OpenRestaurant(SaveIn(2, {"SeafoodZone2"}), {{"Restaurant2_Z2_Done", 1}});
    game.Wait(8s);
    return game;
}

TEST(FixturesPlay, ThePlayerLeavesFootprintsOnlyInTheSandAndSwimsOnlyInTheWater) {
    PlayTest game = OpenBeach();
    const auto player = CharacterMovement::Instance();
    const auto prints = game.Find<ParticleSystem>("SeafoodSand");
    const content::Area sand = *FixtureOfKind(2, "sand").area;
    const Vec3 raft = FixtureOfKind(2, "water").at;

    // The area is flat, so its y is the world's z: this point lies one unit outside the sand's
    // lower edge.
    game.Walk({raft.x, 0, sand.min.y - 1});
    EXPECT_EQ(prints->ParticleCount(), 0);
    game.Walk(sand.Center());
    EXPECT_GT(prints->ParticleCount(), 5);
    EXPECT_FALSE(player->InWater());

    // The raft is dry although water lies four units to either side of it, so the player has to
    // leave the water and enter it again.
    for (const auto& [point, wet] :
         {std::pair{raft + AxisX * 4.0f, true}, {raft, false}, {raft - AxisX * 4.0f, true}, {sand.Center(), false}}) {
        game.Walk(point);
        EXPECT_EQ(player->InWater(), wet) << point.x << ", " << point.z;
    }
}

TEST(FixturesPlay, AMoneyPileGrowsByItselfAndIsTakenWhole) {
    PlayTest game = OpenBeach();
    const content::Piece& piece = FixtureOfKind(2, "moneyPile");
    const auto pile = game.Find<MoneyGenerator>(piece.name);
    ASSERT_TRUE(game.RunUntil([&] { return pile->PieceCount() == pile->moneyCapacity; }, 90s));

    game.Walk(piece.name);
    game.Wait(2s);

    EXPECT_EQ(pile->PieceCount(), 0);
    // The balance starts at nothing, so it must equal the full pile: pieces times the worth of
    // one.
    EXPECT_EQ(GameManager::Instance()->CoinAmount(), pile->moneyCapacity * piece.amount);
}

TEST(FixturesPlay, AGiftIsTakenOnceForGood) {
    const content::Piece& gift = FixtureOfKind(3, "gift");
    PlayTest game = OpenRestaurant(SaveIn(3, {gift.parent}), {{"Restaurant3_Z2_Done", 1}});

    // The second visit follows a kill and a launch; the saved balance must still be one gift's
    // amount, not two.
    for (int visit = 0; visit < 2; ++visit) {
        game.Wait(8s);
        game.Walk(gift.name);
        game.Wait(2s);
        EXPECT_EQ(game.Saved<int>("CoinAmount"), gift.amount);
        game.KillAndLaunch();
    }
}

// The door, which guests open and the player does not, has its own story.
TEST(FixturesPlay, TheTaxiStopOpensTheMap) {
    PlayTest game = OpenRestaurant(1);
    game.Wait(5s);
    game.Walk("BurgerTaxiStop");
    game.Wait(1s);
    EXPECT_TRUE(playtest::ObjectsWith("Map").at(0)->ActiveInHierarchy());
}

}  // namespace
}  // namespace test

// Where each coin comes from. Every expected sum is worked out from the balance's defaults (a guest pays 8 + 2 a
// level, the player's trash 0 + 1 a level, a cleaner's 0.2 a level) and the restaurant files, never read back from
// the rules that pay it.

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "play/Panels.h"
#include "play/Restaurant.h"
#include "player/StackManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/Station.h"

namespace test::earnings {
namespace {

using namespace game;
using Status = Customer::Status;

float Wallet() { return GameManager::Instance()->CoinAmount(); }

// Guests still walking to a table count too, so a seat shows up here as soon as it is given out.
int SeatedGuests() { return GuestsWho(Status::IsGoingToTable) + GuestsWho(Status::isEating); }

/// A diner with its cashier, its first bin and these blocks, on the balance's defaults.
PlayTest Diner(std::vector<std::string> built, const playtest::SavedValues& keys = {}) {
    built.insert(built.end(), {"BurgerCashier", "BurgerBin1"});
    return OpenRestaurant(SaveIn(1, built), keys);
}

bool SeatFillsUp(PlayTest& game, Ref<Block> seat) {
    return game.RunUntil([&] { return GuestsWho(Status::isEating) == seat->CustomerCapacity() && seat->IsBusy(); },
                         60s);
}

bool SeatEmpties(PlayTest& game, Ref<Block> seat) {
    return game.RunUntil([&] { return !seat->IsBusy() && !seat->IsTargeted(); }, 25s);
}

void WalkToStation(PlayTest& game, Ref<Block> seat) { game.Walk(seat->Station()->AssistantPosition()); }

TEST(EarningsPlay, EachGuestPaysTheCustomerProfitAndHalfAgainAtAVipTable) {
    const struct {
        const char* seat;
        int profitLevel;
        int guests;
        int each;
    } cases[] = {
        {"BurgerTable4", 1, 4, 10},
        {"BurgerTable1", 3, 2, 14},
        {"BurgerVipTable1", 1, 2, 15},
        {"BurgerVipTable1", 2, 2, 18},
    };
    // With 8 + 2 a level, level 3 gives 8 + 6 = 14. A VIP table adds half: 10 * 1.5 = 15 at level
    // 1 and 12 * 1.5 = 18 at level 2, where two guests leave 36.
    for (const auto& [seat, profitLevel, guests, each] : cases) {
        SCOPED_TRACE(fmt::format("{} at profit level {}", seat, profitLevel));
        PlayTest game = Diner({seat}, {{"Restaurant1_AllCust-PRF", profitLevel}});

        ASSERT_TRUE(SeatFillsUp(game, game.Find<Block>(seat)));
        game.Wait(1s);

        EXPECT_EQ(game.Find<Block>(seat)->CustomerCapacity(), guests);
        EXPECT_EQ(game.Saved<int>("CoinAmount"), guests * each);
    }
}

TEST(EarningsPlay, NobodyIsSeatedOnADustyFloorOrBeforeTheCashierIsBuilt) {
    const struct {
        const char* what;
        std::vector<std::string> built;
        float dust;
        bool seats;
    } cases[] = {
        {"a clean floor", {"BurgerTable1", "BurgerTable2", "BurgerCashier"}, 0, true},
        {"a dusty floor", {"BurgerTable1", "BurgerTable2", "BurgerCashier"}, 1, false},
        {"no cashier", {"BurgerTable1", "BurgerTable2"}, 0, false},
    };
    for (const auto& [what, built, dust, seats] : cases) {
        SCOPED_TRACE(what);
        PlayTest game = OpenRestaurant(SaveIn(1, built), {{"Restaurant1_DustAmount", dust}});

        // The cases that expect nobody run for the whole 40 seconds; the clean floor ends as soon
        // as a guest is sent to a table.
        EXPECT_EQ(game.RunUntil([] { return SeatedGuests() > 0; }, 40s), seats);
        // Needs no further wait, because guests pay before they go to a table.
        EXPECT_EQ(Wallet() > 0, seats);
    }
}

TEST(EarningsPlay, NobodyIsSeatedOnceTheDayIsOver) {
    // The day ends before the first guests have reached the cashier, and the player leaves its panel unanswered.
    PlayTest game = OpenOnChannel("common", SaveIn(1, {"BurgerTable1", "BurgerTable2", "BurgerCashier"}),
                                  R"({"S_DAY_COOLDOWN": "2;600"})");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DayFinishPanel"); }, 10s));
    // Makes sure that the day ended first. With a guest already seated, the wait below would
    // succeed at once and say nothing about the end of the day.
    ASSERT_EQ(SeatedGuests(), 0);

    EXPECT_FALSE(game.RunUntil([] { return SeatedGuests() > 0; }, 40s));
    EXPECT_EQ(Wallet(), 0);
}

/// The player carries a seat's trash to the bin, trip by trip, until the seat is washed.
float PlayerClears(PlayTest& game, Ref<Block> seat, const std::string& bin) {
    // The result is the rise of the wallet, so the guests must be recalled before the call, or
    // their payments would be counted as well.
    const float before = Wallet();
    // Cleanness is tested at the start of a trip, so a seat that gets clean during one is still
    // followed by the walk to the bin, where the last load is paid.
    for (int trip = 0; trip < 12 && !seat->IsClean(); ++trip) {
        WalkToStation(game, seat);
        game.Wait(1s);
        // Washing follows the last piece and needs the player at the seat, so the walk to the bin
        // is held back for it.
        if (seat->HasNoTrash()) game.RunUntil([&] { return seat->IsClean(); }, 4s);
        game.Walk(game.Find<Block>(bin)->Station()->AssistantPosition());
        game.Wait(0.5s);
    }
    EXPECT_TRUE(seat->IsClean());
    return Wallet() - before;
}

TEST(EarningsPlay, TheBinPaysThePlayerByProfitLevelSkinAndVipTrashAndAVipTableForItsWashing) {
    const struct {
        const char* seat;
        int profitLevel;
        int skin;
        int vipLevel;
        float eachPiece;
        float washing;
    } cases[] = {
        {"BurgerTable1", 3, 0, 1, 3, 0},
        {"BurgerTable1", 1, 10, 1, 1.1f, 0},
        {"BurgerVipTable1", 2, 0, 2, 3, 20},
    };
    // A piece brings the profit level, so 3 at level 3. Skin 10 adds a tenth, 1 * 1.1 = 1.1, and
    // VIP trash half, 2 * 1.5 = 3. Five pieces at the VIP table would bring 5 * 3 + 20 = 35.
    for (const auto& [seat, profitLevel, skin, vipLevel, eachPiece, washing] : cases) {
        SCOPED_TRACE(fmt::format("{} at profit level {} in skin {}", seat, profitLevel, skin));
        PlayTest game = Diner({seat}, {{"Restaurant1Player-PRF", profitLevel},
                                       {"SelectedSkin", skin},
                                       {std::string(seat) + "_VipTLvl", vipLevel}});
        const auto block = game.Find<Block>(seat);
        ASSERT_TRUE(SeatFillsUp(game, block) && SeatEmpties(game, block));
        // No more guests, so that only the bin and the washing pay.
        CustomerManager::Instance()->RecallCustomers();
        // Counted before the player starts, since clearing takes the pieces away. Zero pieces
        // would leave the rate untested.
        const int pieces = block->trashGenerator->TrashCount();
        ASSERT_GT(pieces, 0);

        EXPECT_NEAR(PlayerClears(game, block, "BurgerBin1"), static_cast<float>(pieces) * eachPiece + washing, 0.01f);
        EXPECT_EQ(EventManager::Instance()->PlayerTrashCount(), pieces);
    }
}

TEST(EarningsPlay, AnAssistantsTrashPaysAtTheBinAndAVipTableAFifthOfItsWashing) {
    const struct {
        const char* seat;
        int cleanerProfitLevel;
        float eachPiece;
        float washing;
    } cases[] = {
        {"BurgerTable2", 3, 0.6f, 0},
        {"BurgerVipTable1", 1, 0.3f, 2},
    };
    // A piece brings 0.2 a level: 0.2 * 3 = 0.6, and at a VIP table 0.2 * 1.5 = 0.3. Five pieces
    // there would make 1.5, and with 2 for the washing the wallet rises by 3.5.
    for (const auto& [seat, cleanerProfitLevel, eachPiece, washing] : cases) {
        SCOPED_TRACE(seat);
        PlayTest game = Diner({seat, "BurgerAssistant1"}, {{"Restaurant1_AllCln-PRF", cleanerProfitLevel}});
        const auto block = game.Find<Block>(seat);
        ASSERT_TRUE(SeatFillsUp(game, block));
        // Read while the guests still eat. They have paid by now, and the assistant sets to work
        // by itself once the seat is free, so a later reading could already include some of its
        // earnings.
        const float paid = Wallet();
        ASSERT_TRUE(SeatEmpties(game, block));
        CustomerManager::Instance()->RecallCustomers();
        const int pieces = block->trashGenerator->TrashCount();
        ASSERT_GT(pieces, 0);

        // Both conditions are needed, because the seat can be clean while the last pieces are
        // still on their way to the bin.
        ASSERT_TRUE(game.RunUntil(
            [&] { return block->IsClean() && EventManager::Instance()->CleanerTrashCount() == pieces; }, 120s));
        game.Wait(1s);

        EXPECT_NEAR(Wallet() - paid, static_cast<float>(pieces) * eachPiece + washing, 0.01f);
    }
}

TEST(EarningsPlay, ABuildSpotShowsWhatIsLeftToPayAlsoAfterAKill) {
    // The first table costs 40 and the first assistant 80, before the tuning's multipliers.
    const struct {
        const char* spot;
        std::vector<std::string> before;
        const char* tuning;
        const char* left;
    } cases[] = {
        {"BurgerTable1", {}, "{}", "33"},
        {"BurgerTable1", {}, R"({"F_TABLES_COST_MULTIPLIER": 1.5})", "53"},
        {"BurgerAssistant1", {"BurgerCashier"}, R"({"F_CLEANERS_COST_MULTIPLIER": 0.5})", "33"},
    };
    // The seven coins all go into the spot: 40 - 7 = 33, 40 * 1.5 - 7 = 53 and 80 * 0.5 - 7 = 33.
    for (const auto& [spot, before, tuning, left] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", spot, tuning));
        PlayTest game;
        // Doubled braces come out as single ones, and the pair between them is replaced by the
        // case's tuning object.
        game.MergeSettings(fmt::format(R"({{"tuning": {}}})", tuning));
        game.Set(SaveUpTo(1, before));
        game.Set({{"CoinAmount", 7}});
        game.Launch();
        game.Wait(1s);

        game.Walk(spot);
        game.Wait(2s);
        EXPECT_EQ(game.Find<Builder>(spot)->costText->text, left);
        EXPECT_EQ(game.Saved<int>("CoinAmount"), 0);

        // The wallet is empty by now, so nothing more can be paid in after the launch and the text
        // has to be the same as before.
        game.KillAndLaunch();
        game.Wait(1s);
        EXPECT_EQ(game.Find<Builder>(spot)->costText->text, left);
    }
}

}  // namespace
}  // namespace test::earnings

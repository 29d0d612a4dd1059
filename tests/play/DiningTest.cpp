/*
 * Plays whole rounds of table service on a prepared save: guests pay, eat and leave trash, and the
 * player, an assistant or an upgrade then changes the seat. A scenario launches a game, runs it
 * until a seat or the guests reach some state, and compares coins, trash and flags with what the
 * round should give. Filling a seat has to come before waiting for it to empty, since a seat
 * nobody has taken yet already counts as empty.
 */
#include <optional>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "player/FrontStackManager.h"
#include "player/Item.h"
#include "player/StackManager.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/ResturantTable.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/ToiletCustomerIntract.h"

namespace test {
namespace {

using namespace game;
using Status = Customer::Status;

float Coins() { return GameManager::Instance()->CoinAmount(); }

/// A diner that is open for business with that one seat.
PlayTest DinerWith(const std::string& seat, std::vector<std::string> more = {},
                   const playtest::SavedValues& keys = {}) {
    // Without a cashier nobody is seated, so a seat alone would leave FillsUp waiting out its
    // minute.
    more.insert(more.end(), {seat, "BurgerCashier", "BurgerBin1"});
    return OpenRestaurant(SaveIn(1, more), keys);
}

bool FillsUp(PlayTest& game, Ref<Block> seat) {
    // Eaters are counted over the whole restaurant, not per seat, so the equality works while no
    // other seat is in use. A table for four needs exactly four; eaters elsewhere would push the
    // count past the capacity.
    return game.RunUntil([&] { return GuestsWho(Status::isEating) == seat->CustomerCapacity() && seat->IsBusy(); },
                         60s);
}

bool Empties(PlayTest& game, Ref<Block> seat) {
    // Free means that nobody sits there and nobody is on the way. The limit leaves room for the
    // fifteen seconds of a stay.
    return game.RunUntil([&] { return !seat->IsBusy() && !seat->IsTargeted(); }, 25s);
}

void GoTo(PlayTest& game, const std::string& station) { game.Walk(game.Find<Station>(station)->AssistantPosition()); }

/// As if it had been fetched from its producer.
void Carry(ServiceType item, int count) {
    const auto hands = FrontStackManager::Instance();
    for (int i = 0; i < count; ++i) {
        hands->objectStack.push_back(
            Instantiate(GameManager::Instance()->GetItemPrefab(item), hands->Owner())->Get<Item>());
    }
}

TEST(DiningPlay, AGroupQueuesPaysEatsAndLeavesItsTrash) {
    PlayTest game = DinerWith("BurgerTable4");
    const auto table = game.Find<Block>("BurgerTable4");

    ASSERT_TRUE(FillsUp(game, table));
    game.Wait(1s);
    EXPECT_EQ(game.Saved<int>("CoinAmount"), 4 * 10) << "a guest pays 8, and 2 for the first profit level";
    for (const auto& guest : CustomerManager::Instance()->AllCustomers()) {
        EXPECT_LT(glm::distance(guest->Position(), guest->TargetIntract()->EndPoint()->Position()), 0.01f);
    }

    ASSERT_TRUE(Empties(game, table));
    EXPECT_GT(table->trashGenerator->TrashCount(), 4);
    EXPECT_TRUE(game.RunUntil([] { return GuestsWho(Status::InQ) == 4; }, 40s)) << "they come again";
    // Gives the queue time to be sent over wrongly. Checked at once, the flag could be off just
    // because nothing had happened yet.
    game.Wait(3s);
    EXPECT_FALSE(table->IsTargeted()) << "nobody is sent to a dirty table";
}

TEST(DiningPlay, EachGuestStaysFifteenSecondsAtTheTable) {
    PlayTest game = DinerWith("BurgerTable4");
    const auto& guests = CustomerManager::Instance()->AllCustomers();
    std::vector<std::optional<playtest::Duration>> seatedAt(guests.size());
    std::vector<double> stays;
    // The result is not looked at here: on a timeout fewer than four stays are collected, and the
    // size check below reports it.
    game.RunUntil(
        [&] {
            for (size_t i = 0; i < seatedAt.size(); ++i) {
                const Status status = guests[i]->CurrentStatus();
                if (status == Status::isEating && !seatedAt[i]) seatedAt[i] = game.Elapsed();
                if (status == Status::CheckedOut && seatedAt[i]) {
                    // The exchange empties the slot while reading it, so a guest who stays checked
                    // out for several frames adds one stay. Seated at 20 s and checked out at 35 s
                    // gives 15.
                    stays.push_back((game.Elapsed() - *std::exchange(seatedAt[i], std::nullopt)).count());
                }
            }
            return stays.size() >= 4;
        },
        90s);

    ASSERT_EQ(stays.size(), 4u);
    for (const double stay : stays) EXPECT_NEAR(stay, 15, 0.05);
}

TEST(DiningPlay, SeatedGuestsAreBackAfterAKillAndDoNotPayAgain) {
    PlayTest game = DinerWith("BurgerTable4");
    ASSERT_TRUE(FillsUp(game, game.Find<Block>("BurgerTable4")));
    game.Wait(2s);
    const float paid = Coins();

    game.KillAndLaunch();
    game.Wait(4s);

    const auto table = game.Find<Block>("BurgerTable4");
    // Shows that the guests were restored. Without it, Empties would also pass for a table that
    // came back free.
    EXPECT_EQ(table->trashGenerator->ActiveCustomersCount(), 4);
    EXPECT_TRUE(Empties(game, table));
    EXPECT_EQ(Coins(), paid);
}

TEST(DiningPlay, ThePlayerClearsAndWashesATableAndTheBinPaysForEveryPiece) {
    PlayTest game = DinerWith("BurgerTable1");
    const auto table = game.Find<Block>("BurgerTable1");
    const auto stack = StackManager::Instance();
    ASSERT_TRUE(FillsUp(game, table) && Empties(game, table));
    // A piece earns the first profit level's 1.
    const float expected = Coins() + static_cast<float>(table->trashGenerator->TrashCount());
    // No more guests, so that only the bin pays.
    CustomerManager::Instance()->RecallCustomers();

    // One load may not be enough, so the trips repeat. The limit of ten turns a table that never
    // gets clean into a failure instead of an endless loop.
    for (int trip = 0; trip < 10 && !table->IsClean(); ++trip) {
        GoTo(game, "BurgerTable1");
        game.Wait(1s);
        EXPECT_LE(stack->GetCurrentStackCount(), stack->GetCapacity());
        // A table without trash still has to be washed, so the player stays until that is done.
        // The bin comes next even if the table is clean by then, because the last pieces are paid
        // for there.
        if (table->HasNoTrash()) game.RunUntil([&] { return table->IsClean(); }, 4s);
        GoTo(game, "BurgerBin1");
        game.Wait(0.5s);
    }
    EXPECT_TRUE(table->IsClean());
    // Two guests at 10 each make 20, so five pieces of trash, for example, would bring the sum to
    // 25.
    EXPECT_FLOAT_EQ(Coins(), expected);

    game.Quit();
    EXPECT_EQ(game.Saved<int>("CoinAmount"), static_cast<int>(expected));
}

TEST(DiningPlay, AnAssistantKeepsATableGoingAlone) {
    PlayTest game = DinerWith("BurgerTable2", {"BurgerAssistant1"});
    const auto table = game.Find<Block>("BurgerTable2");
    ASSERT_TRUE(FillsUp(game, table) && Empties(game, table));
    const int pieces = table->trashGenerator->TrashCount();

    ASSERT_TRUE(game.RunUntil([&] { return table->IsClean(); }, 120s));

    ASSERT_TRUE(FillsUp(game, table));
    // The last pieces may still be on their way to the bin when the table is clean, so their count
    // is waited for. The second group is just eating and has not added its own trash yet.
    EXPECT_TRUE(game.RunUntil([&] { return EventManager::Instance()->CleanerTrashCount() == pieces; }));
    const auto assistant = game.Find<Assistant>("BurgerAssistant1");
    EXPECT_TRUE(game.RunUntil(
        [&] { return glm::distance(assistant->Position(), PlanOf(1).FindBlock("BurgerAssistant1")->at) < 0.3f; }));
}

TEST(DiningPlay, AVipTableIsUpgradedFromItsMenuWhileGuestsAreSeated) {
    const int price = PlanOf(1).FindBlock("BurgerVipTable1")->levelCosts.front();
    PlayTest game = DinerWith("BurgerVipTable1", {}, {{"CoinAmount", price}});
    const auto block = game.Find<Block>("BurgerVipTable1");
    const auto table = game.Find<UpgradableTable>("BurgerVipTable1");
    game.Walk(table->upgradePos->Position());
    ASSERT_TRUE(FillsUp(game, block));
    // Read with the guests seated, when they have paid, so that the upgrade is the one change
    // left. Two guests at 15 each take the wallet to the price plus 30, and the purchase takes it
    // down to 30.
    const float before = Coins();

    game.Tap(table->ui->FindDescendant("VipTableButton"));
    game.Wait(1s);

    EXPECT_EQ(game.Saved<int>("BurgerVipTable1_VipTLvl"), 2);
    EXPECT_EQ(Coins(), before - static_cast<float>(price));
    EXPECT_EQ(GuestsWho(Status::isEating), 0);
    EXPECT_EQ(block->CustomerCapacity(), 4);
    EXPECT_TRUE(FillsUp(game, block)) << "the larger table is not left reserved";
}

TEST(DiningPlay, AVipMenuStaysOpenForAPlayerWhoStepsOffAndStraightBackOn) {
    PlayTest game = OpenRestaurant(SaveIn(1, {"BurgerVipTable1"}));
    const auto table = game.Find<UpgradableTable>("BurgerVipTable1");
    const Vec3 pad = table->upgradePos->Position();
    game.Walk(pad);
    game.Wait(1s);
    const Vec3 fullScale = table->ui->LocalScale();

    // Sets the position directly instead of walking, so that the player is off the pad for just
    // four frames and the menu is caught in the middle of its change.
    for (const Vec3& place : {pad + AxisX * 2.0f, pad}) {
        CharacterMovement::Instance()->Owner()->SetPosition(place);
        game.Frames(4);
    }
    game.Wait(1s);

    EXPECT_TRUE(table->ui->ActiveInHierarchy());
    EXPECT_LT(glm::distance(table->ui->LocalScale(), fullScale), 1e-5f);
}

TEST(DiningPlay, LeavingTheRestaurantKeepsUnsavedCoinsAndForgetsItsBins) {
    PlayTest game = DinerWith("BurgerTable1", {}, {{"Restaurant1_CUP", 200}});
    GameManager::Instance()->SetCoinAmount(77);

    Loader::Instance()->LoadArea(RestaurantName::Restaurant3);
    game.Wait(1.5s);

    EXPECT_EQ(GameManager::Instance()->CurrentArea(), RestaurantName::Restaurant3);
    EXPECT_GE(Coins(), 77);
    // The list belongs to the class and not to one bin, so the first restaurant's bins have to
    // drop out of it when that restaurant is left.
    EXPECT_TRUE(TrashBinManager::AllTrashBins().empty());
}

TEST(DiningPlay, AVipTableIsOrdinaryWhenTheTuningSwitchesThemOff) {
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"B_ACTIVE_VIP_TABLES": false}})");
    game.Set(SaveIn(1, {"BurgerVipTable1", "BurgerCashier"}));
    game.Launch();

    ASSERT_TRUE(FillsUp(game, game.Find<Block>("BurgerVipTable1")));
    // Two guests at 10 each; as a VIP table it would be 2 * 15 = 30.
    EXPECT_EQ(Coins(), 2 * 10) << "without the half again of a VIP table";
}

TEST(DiningPlay, AToiletTurnsGuestsAwayUntilItHasPaperAndRunsOutAgain) {
    PlayTest game = OpenRestaurant(SaveIn(1, {"BurgerToilet1", "BurgerCashier", "BurgerZone2", "BurgerZone3"}),
                                   {{"Restaurant1_Z2_Done", 1}, {"Restaurant1_Z3_Done", 1}});
    const auto block = game.Find<Block>("BurgerToilet1");
    const auto toilet = game.Find<ToiletCustomerIntract>("BurgerToilet1");
    // Without stock the guest is checked out without a visit, and the seat must not stay reserved
    // for it.
    ASSERT_TRUE(game.RunUntil([] { return GuestsWho(Status::CheckedOut) == 1; }, 60s));
    EXPECT_FALSE(block->IsBusy() || block->IsTargeted());

    // Whatever its name says, this item is what the toilet takes as stock: afterwards its canvas
    // is off and guests are let in.
    Carry(ServiceType::Pizza, 1);
    game.Walk(toilet->Position() - AxisZ * 2.0f);
    game.Wait(1s);
    game.Walk(toilet->Position() - AxisZ * 5.0f);
    EXPECT_FALSE(toilet->canvas->ActiveAndEnabled());

    ASSERT_TRUE(FillsUp(game, block) && Empties(game, block));
    game.Wait(1s);
    EXPECT_EQ(toilet->moneyGenerator->PieceCount(), 2);
    // Leaves one visit before the limit instead of playing them all. With a limit of 10 the count
    // is set to 9, and the next visit uses up the stock.
    block->accessCount = block->customerMaxAccessCount - 1;
    ASSERT_TRUE(FillsUp(game, block) && Empties(game, block));
    EXPECT_TRUE(toilet->canvas->ActiveAndEnabled());
}

TEST(DiningPlay, AnOrderTableIsServedFromItsPadsAndTipsGems) {
    PlayTest game = OpenRestaurant(SaveIn(2, {"SeafoodOrderTable1", "SeafoodCashier", "SeafoodZone2", "SeafoodZone3"}),
                                   {{"Restaurant2_Z2_Done", 1}, {"Restaurant2_Z3_Done", 1}});
    const auto block = game.Find<Block>("SeafoodOrderTable1");
    const auto table = game.Find<ResturantTable>("SeafoodOrderTable1");
    game.Walk(block->Position() - AxisZ * 3.0f);
    ASSERT_TRUE(FillsUp(game, block));

    for (size_t i = 0; i < table->BuyingList().size(); ++i) {
        Carry(table->BuyingList()[i].first, table->BuyingList()[i].second);
        // Takers and buying list share their index, so pad i takes item i. The goods are put into
        // the hands just before, one kind for each pad.
        game.Walk(table->takers[i]->Owner()->FindChild("Decal")->Position());
        game.Wait(1s);
    }
    EXPECT_TRUE(table->IsOrderCompleted());
    EXPECT_FALSE(table->canvas->ActiveAndEnabled());

    ASSERT_TRUE(Empties(game, block));
    game.Wait(1s);
    // The pile pays whoever steps onto it, and the last pad lies so near that the body already covers it.
    game.Walk(block->Position() - AxisZ * 4.0f);
    game.Walk(table->moneyGenerator->Position());
    game.Wait(2s);
    EXPECT_EQ(game.Saved<int>("GemAmount"), 2);
}

TEST(DiningPlay, TheNightSendsEverybodyHomeAndTheMorningBringsThemBack) {
    PlayTest game = DinerWith("BurgerTable4", {"BurgerTable1", "BurgerTable2"});
    const auto guests = CustomerManager::Instance();
    // Waits for a moment with some guests walking and others eating, so that the recall has to
    // deal with both at once.
    ASSERT_TRUE(
        game.RunUntil([] { return GuestsWho(Status::IsGoingToTable) > 0 && GuestsWho(Status::isEating) > 0; }, 60s));

    guests->RecallCustomers();
    EXPECT_TRUE(game.RunUntil([] { return GuestsWho(Status::Entrance) == 8; }, 30s));
    for (const char* name : {"BurgerTable1", "BurgerTable2", "BurgerTable4"}) {
        EXPECT_FALSE(game.Find<Block>(name)->IsBusy() || game.Find<Block>(name)->IsTargeted()) << name;
    }

    guests->ActiveCustomerProcess();
    EXPECT_TRUE(game.RunUntil([] { return GuestsWho(Status::InQ) > 0; }, 30s));
}

}  // namespace
}  // namespace test

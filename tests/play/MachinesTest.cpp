/*
 * Plays the machines that make items and those who take them: the courier, the bar cleaner and the
 * guests. The usual path is to open a tuned game, wait for a request, fetch items from the
 * producer, carry them over, and compare coins, levels or stock. Producers, courier and managers
 * are reached through their instances or by name in the launched game, so launching comes first.
 * Waiting is done by polling, and RunUntil tells by its result whether the state came within the
 * limit.
 */
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "play/Panels.h"
#include "player/CharacterMovement.h"
#include "player/FrontStackManager.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/GeneralProducerMachine.h"
#include "restaurant/producers/StackBasedProducer.h"
#include "restaurant/producers/TimeBasedProducer.h"
#include "restaurant/service/BarCleanerRequestHandler.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace test {
namespace {

using namespace game;

std::string BlockOfKind(int restaurant, std::string_view kind) {
    return std::ranges::find(PlanOf(restaurant).blocks, kind, &content::Piece::kind)->name;
}

PlayTest OpenTuned(const playtest::SavedValues& save, std::string_view tuning) {
    PlayTest game;
    // Doubled braces print as single ones, so the caller passes pairs without outer braces: "A": 1
    // becomes {"tuning": {"A": 1}}. OpenOnChannel differs and expects the braces around the pairs.
    game.MergeSettings(fmt::format(R"({{"tuning": {{{}}}}})", tuning));
    game.Set(save);
    game.Launch();
    game.Wait(1s);
    return game;
}

/// Waits at a machine until the player holds that many of its items.
void Fetch(PlayTest& game, Ref<ItemSource> machine, int count) {
    // The point is 1.4 units along the machine's own negative z, so it turns with the machine.
    game.Walk(machine->Owner()->ToWorld(AxisZ * -1.4f));
    // Items already in hand count too, so a player who arrives with enough of them need not wait.
    EXPECT_TRUE(game.RunUntil([&] { return FrontStackManager::Instance()->GetCurrentStackCount() >= count; }, 30s));
}

/// Only the delivery table stands, so that nobody but the courier pays.
PlayTest WithCourierWaiting(int restaurant, int patience) {
    PlayTest game =
        OpenTuned(SaveIn(restaurant, {BlockOfKind(restaurant, "deliveryTable")}),
                  fmt::format(R"("I_DELIVERY_CUSTOMER_COOLDOWN": 15, "I_DELIVERY_CUSTOMER_WAIT_TIME": {})", patience));
    EXPECT_TRUE(game.RunUntil([] { return DeliveryCustomer::Instance()->InOrderMode(); }, 40s));
    game.Wait(8s);
    return game;
}

bool CourierGoesHome(PlayTest& game) {
    // He counts as gone once his animated figure is no longer active; his position is not looked
    // at.
    return game.RunUntil([] { return !DeliveryCustomer::Instance()->anim->ActiveAndEnabled(); }, 40s);
}

class Delivery : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(MachinesPlay, Delivery, testing::Range(1, 5));

/// Carries the delivery table's items to the courier until his order is complete.
void FillTheOrder(PlayTest& game) {
    const auto courier = DeliveryCustomer::Instance();
    // Up to four trips of five items. The order is looked at before each, so a complete one ends
    // the carrying early.
    for (int trip = 0; trip < 4 && !courier->AwaitsPayment(); ++trip) {
        Fetch(game, TimeBasedProducer::Instance(), 5);
        game.Walk(courier->Position() + AxisX);
        game.Wait(1.5s);
    }
    // A failed ASSERT leaves this function but not the test that called it, which goes on with its
    // own checks.
    ASSERT_TRUE(courier->AwaitsPayment());
}

TEST_P(Delivery, IsFilledFromItsTableAndPaid) {
    // A tenth more than the first free money of each restaurant (300, 1500, 6000, 30000), in whole hundreds.
    constexpr int FirstRewards[] = {300, 1600, 6600, 33000};
    PlayTest game = WithCourierWaiting(GetParam(), 240);
    const auto courier = DeliveryCustomer::Instance();
    const auto table = TimeBasedProducer::Instance();
    EXPECT_TRUE(table->tutBox->ActiveInHierarchy());

    FillTheOrder(game);
    EXPECT_FALSE(table->tutBox->ActiveSelf() || courier->arrowTut->ActiveSelf()) << "the pointers were followed";

    // Even restaurants take the doubled reward and odd ones the plain: 300, 3200, 6600 and 66000
    // coins.
    const bool doubled = GetParam() % 2 == 0;
    // For restaurant 2, 1500 and a tenth make 1650, cut to 1600.
    const int reward = FirstRewards[GetParam() - 1];
    EXPECT_EQ(game.Find<Text>("DeliveryReward")->text, UIManager::NumberToDisplayText(reward));
    game.Tap(doubled ? "DoubleDeliveryButton" : "CollectDeliveryButton");
    EXPECT_EQ(Coins(), doubled ? 2 * reward : reward);
    EXPECT_TRUE(CourierGoesHome(game));
    // Compared again once he has left, so that a late second payment would show.
    EXPECT_EQ(Coins(), doubled ? 2 * reward : reward);
    EXPECT_TRUE(game.RunUntil([&] { return courier->InOrderMode(); }, 40s)) << "he comes again";
    // The next order must start empty and not carry over what the last one was given.
    EXPECT_EQ(courier->vipRequestHandler->FilledOrder(), 0);
}

TEST(MachinesPlay, TheCourierPaysOnceWhateverIsTouchedWhileHisVideoPlays) {
    // Restaurant 1 at no progress: 300 coins, or 600 for the video.
    const struct {
        const char* meanwhile;
        int paid;
    } cases[] = {{"CollectDeliveryButton", 300}, {"", 600}};
    for (const auto& [meanwhile, paid] : cases) {
        SCOPED_TRACE(meanwhile);
        PlayTest game = OpenOnChannel(AdChannel, SaveIn(1, {BlockOfKind(1, "deliveryTable")}),
                                      R"({"I_DELIVERY_CUSTOMER_COOLDOWN": 15, "I_DELIVERY_CUSTOMER_WAIT_TIME": 240})");
        ASSERT_TRUE(game.RunUntil([] { return DeliveryCustomer::Instance()->InOrderMode(); }, 40s));
        game.Wait(8s);
        FillTheOrder(game);
        const int before = Coins();

        // The doubled reward waits for the video. If the plain button is touched meanwhile, 300 is
        // paid and the end of the video must add nothing to it.
        game.Tap("DoubleDeliveryButton");
        if (*meanwhile) game.Tap(meanwhile);
        game.Wait(2s);
        EXPECT_EQ(Coins() - before, paid);

        EXPECT_TRUE(CourierGoesHome(game));
        game.Wait(5s);
        EXPECT_EQ(Coins() - before, paid);
        EXPECT_EQ(game.Saved<int>("CoinAmount") - before, paid);
    }
}

TEST(MachinesPlay, AnAdvertisementCallsTheCourierEarly) {
    PlayTest game = OpenOnChannel(AdChannel, SaveIn(1, {BlockOfKind(1, "deliveryTable")}),
                                  R"({"I_DELIVERY_CUSTOMER_COOLDOWN": 120, "I_DELIVERY_CUSTOMER_WAIT_TIME": 10})");
    const auto hasCome = [] { return DeliveryCustomer::Instance()->InOrderMode(); };
    // The first visit comes after a cooldown of 120 and ends after a patience of 10, hence the
    // long limit.
    ASSERT_TRUE(game.RunUntil([] { return IsShown("DeliveryWaitButton"); }, 200s)) << "it follows his first visit";

    Press(game, "DeliveryWaitButton");
    Press(game, "Decline");
    // The two windows of 30 s together stay well under the cooldown of 120, so an arrival in the
    // second one comes from the advertisement.
    EXPECT_FALSE(game.RunUntil(hasCome, 30s));

    Press(game, "DeliveryWaitButton");
    Watch(game);
    EXPECT_TRUE(game.RunUntil(hasCome, 30s));
}

TEST(MachinesPlay, AMissedDeliveryPaysNothingAndTakesItsPanelAlong) {
    PlayTest game = WithCourierWaiting(1, 30);
    const auto courier = DeliveryCustomer::Instance();
    const Ref<Object> panel = UIManager::Instance()->deliveryCustomerPanel;
    // One trip brings five items, which leaves the order unfinished when his patience of 30 runs
    // out.
    Fetch(game, TimeBasedProducer::Instance(), 5);
    game.Walk(courier->Position() + AxisX);
    game.Wait(1.5s);
    EXPECT_EQ(courier->vipRequestHandler->FilledOrder(), 5);
    EXPECT_TRUE(panel->ActiveInHierarchy());

    EXPECT_TRUE(CourierGoesHome(game));

    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_FALSE(CharacterMovement::Instance()->Stop());
}

TEST(MachinesPlay, TheBarCleanersSpraysAreRefilledKeptOverARestartAndUsedWhileAway) {
    playtest::SavedValues save = SaveUpTo(1, {"BurgerBarCleaner"});
    save["BurgerSprayShelf_Producer_Level"] = 3;
    PlayTest game = OpenRestaurant(save);
    // Looked up anew at each use, because a kill and a launch replace the scene and a kept
    // reference would belong to the old one.
    const auto order = [&] { return game.Find<BarCleanerRequestHandler>("BurgerBarCleaner"); };
    const auto sprays = [&] { return order()->takers.front()->OccupiedCount(); };
    ASSERT_TRUE(game.RunUntil([&] { return order()->HasRequest(); }, 15s));
    EXPECT_TRUE(order()->assistant->isResting);
    game.Wait(5s);

    Fetch(game, StackBasedProducer::Instance(), 3);
    game.Walk("BurgerBarCleaner");
    game.Wait(1s);
    EXPECT_EQ(sprays(), 3);
    EXPECT_TRUE(game.RunUntil([&] { return bool(order()->assistant->TargetBlock()); }, 90s));

    game.Kill();
    game.Wait(600s);
    for (int launch = 0; launch < 2; ++launch) {
        game.Launch();
        game.Wait(1s);
        // Three sprays have become two. The second launch follows without a long absence and must
        // find two again, so the time away is not charged twice.
        EXPECT_EQ(sprays(), 2);
        EXPECT_FALSE(order()->assistant->isResting);
        game.Kill();
    }
}

TEST(MachinesPlay, AnUpgradeModuleKeepsAPartPaymentRaisesItsMachineAndComesBackDearer) {
    PlayTest game = OpenRestaurant(SaveIn(1, {"BurgerDeliveryTable"}), {{"CoinAmount", 100}});
    const auto spot = [&] { return game.Find<Builder>("BurgerDeliveryTableUpgrade"); };
    // Read before the restart. Entry 0 is the price of level 2, entry 1 that of level 3.
    const std::vector<int> prices = TimeBasedProducer::Instance()->LevelCosts();
    game.Wait(6s);
    game.Walk("BurgerDeliveryTableUpgrade");
    game.Wait(3s);

    game.KillAndLaunch();
    game.Wait(6s);
    EXPECT_EQ(spot()->CurrentCost(), prices[0] - 100);
    // Exactly the rest is given, so level 2 can be reached only if the 100 paid before the kill
    // were kept.
    GameManager::Instance()->AddToCoin(prices[0] - 100, true, 0);
    game.Walk("BurgerDeliveryTableUpgrade");
    ASSERT_TRUE(game.RunUntil([] { return TimeBasedProducer::Instance()->Level() == 2; }));

    // The spot goes away after a purchase and is back within 12 s at the next price. An upgrade
    // adds nothing to the area's progress.
    EXPECT_FALSE(spot()->ActiveAndEnabled());
    EXPECT_EQ(GameManager::Instance()->CurrentAreaProgress(), 0);
    EXPECT_TRUE(game.RunUntil([&] { return spot()->ActiveAndEnabled(); }, 12s));
    EXPECT_EQ(spot()->CurrentCost(), prices[1]);
}

TEST(MachinesPlay, EachExtraFoodMachineServesItsQueueAndSellsLevelsAtItsRestaurantsPrices) {
    for (const auto& [restaurant, price] : {std::pair{2, 1500}, {3, 6000}, {4, 30000}}) {
        SCOPED_TRACE(restaurant);
        const std::string name = BlockOfKind(restaurant, "foodMachine");
        playtest::SavedValues save = SaveUpTo(restaurant, {name});
        save["CoinAmount"] = 2 * price;
        PlayTest game = OpenTuned(save, R"("I_EXTRA_FOOD_FIRST_TRIGGER": 0)");
        const auto machine = game.Find<GeneralProducerMachine>(name);
        EXPECT_EQ(machine->SpeedCost(), price);

        const auto hasExtraFood = [](Ref<Customer> guest) { return guest->requestHandler->IsOrderCompleted(); };
        EXPECT_TRUE(game.RunUntil(
            [&] { return std::ranges::any_of(CustomerManager::Instance()->AllCustomers(), hasExtraFood); }, 60s));

        game.Walk(machine->upgradePos->Position());
        game.Wait(1s);
        game.Tap(machine->speedButton->Owner());
        game.Tap(machine->capacityButton->Owner());
        EXPECT_EQ(game.Saved<int>(name + "Building_GProd_SL"), 2);
        EXPECT_EQ(machine->takerGiver->SlotCount(), 2);
        // For restaurant 2, 3000 less the speed price of 1500 leaves 1500, so a balance below that
        // shows that the capacity level was paid for too.
        EXPECT_LT(Coins(), price);
    }
}

TEST(MachinesPlay, AFoodMachinesSpeedLevelShortensItsWaitAtOnce) {
    // 3.6 s less 0.6 s a speed level: an item every 3 s at first, and every 2.4 s once the second level is bought,
    // for restaurant 2's first speed price of 1500.
    const std::string name = BlockOfKind(2, "foodMachine");
    playtest::SavedValues save = SaveUpTo(2, {name});
    save["CoinAmount"] = 1500;
    // Several items are timed below, and the machine needs free slots to go on making them.
    save[name + "Building_GProd_Cap"] = 5;
    PlayTest game = OpenTuned(save, R"("B_ACTIVE_EXTRA_FOOD": false)");
    const auto machine = game.Find<GeneralProducerMachine>(name);
    const auto nextItem = [&] {
        int held = machine->takerGiver->OccupiedCount();
        EXPECT_TRUE(game.RunUntil([&] { return std::exchange(held, machine->takerGiver->OccupiedCount()) < held; }));
        return game.Elapsed();
    };

    // The first item just marks a start, since the time until it depends on when the watching
    // began. The wait is measured between two items.
    const auto first = nextItem();
    EXPECT_NEAR((nextItem() - first).count(), 3.0, 0.05);
    ASSERT_TRUE(game.RunUntil([&] { return machine->upgradePos->ActiveInHierarchy(); }));
    game.Walk(machine->upgradePos->Position());
    game.Wait(0.5s);
    game.Tap(machine->speedButton->Owner());
    ASSERT_EQ(game.Saved<int>(name + "Building_GProd_SL"), 2);

    // A new start is taken after the purchase, so the measured wait lies wholly at the new level.
    const auto third = nextItem();
    EXPECT_NEAR((nextItem() - third).count(), 2.4, 0.05);
}

}  // namespace
}  // namespace test

/*
 * Plays the round of one table: guests queue, pay, eat and leave a mess, and the player or an
 * assistant washes it away. The fixture adds an assistant that stays inactive until a test turns
 * it on, so each test decides who can wash. Tests wait for a state with a time limit instead of a
 * fixed moment, since walking takes a varying time. Many recall the customers first and dirty the
 * table by hand, which leaves the washing as the one thing that happens. The last tests draw food
 * orders without any customer.
 */
#include <climits>
#include <optional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/OneTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/NormalCustomerRequestHandler.h"
#include "restaurant/service/Station.h"

namespace test {
namespace {

using namespace game;
using Status = Customer::Status;

class Dining : public OneTable {
protected:
    Ref<Assistant> assistant;

    void AddMore(Ref<Object> root) override {
        const auto body = root->AddChild("Assistant", {14, 0, -4});
        // Inactive before its components are added, so that the assistant begins its work when a
        // test activates it, with animator and stack already set.
        body->SetActive(false);
        body->Add<NavAgent>();
        AddTrigger(body, 0.6f);
        assistant = body->Add<Assistant>();
        assistant->anim = body->Add<Animator>();
        assistant->stackParent = body;
    }

    void Open() { Launch({{"Restaurant1_Z1_Done", 1}}); }
    bool AllReach(Status status, double seconds = 30) {
        return world->RunUntil(
            [&] {
                // Also true when there are no customers at all.
                return std::ranges::all_of(Customers()->AllCustomers(),
                                           [&](Ref<Customer> c) { return c->CurrentStatus() == status; });
            },
            seconds);
    }
    bool Seated() {
        return world->RunUntil([&] { return table->trashGenerator->ActiveCustomersCount() == 2; }, 30);
    }
    bool Vacated() {
        // A table that a group is still walking to counts as taken, so both conditions are needed.
        return world->RunUntil([&] { return !table->IsBusy() && !table->IsTargeted(); }, 30);
    }
};

TEST_F(Dining, AGroupPaysEatsAndLeavesATableThatAnAssistantMakesReadyAgain) {
    Open();
    ASSERT_TRUE(Seated());
    const float takings = Game()->CoinAmount();
    EXPECT_GT(takings, 0);
    ASSERT_TRUE(Vacated());
    EXPECT_FALSE(table->HasNoTrash());
    ASSERT_TRUE(AllReach(Status::InQ));
    world->Wait(5);
    EXPECT_EQ(Game()->CoinAmount(), takings) << "nobody is seated at a dirty table";

    assistant->SetActive(true);
    EXPECT_TRUE(world->RunUntil([&] { return table->IsBusy(); }, 240));
    // The assistant must give up its claim, or the table would look reserved for cleaning.
    EXPECT_FALSE(table->isAssistantTargeted);
}

/// Its guests may stay longer than the customers' own default.
class LongStay : public Dining {
protected:
    // Longer than the 30 s that Vacated waits. The test therefore lets 35 s pass first, checks
    // that both guests are still there, and leaves 5 s of the stay to run.
    static constexpr int StaySeconds = 40;

    void AddMore(Ref<Object> root) override {
        Dining::AddMore(root);
        root->GetInChildren<CustomerManager>(Hidden::Include)->customerEatTime = StaySeconds;
    }
};

TEST_F(LongStay, GuestsStayAsLongAsTheSceneLetsThem) {
    Open();
    ASSERT_TRUE(Seated());
    world->Wait(StaySeconds - 5);
    EXPECT_EQ(table->trashGenerator->ActiveCustomersCount(), 2);
    EXPECT_TRUE(Vacated());
}

TEST_F(Dining, GuestsAreBackAfterARestartWithoutPayingAgain) {
    Open();
    ASSERT_TRUE(Seated());
    world->Wait(2);
    const float takings = Game()->CoinAmount();
    Open();
    ASSERT_TRUE(Seated());
    // The same guests sit down again from the saved state, and equal takings show that they were
    // not charged twice.
    EXPECT_EQ(Game()->CoinAmount(), takings);
    EXPECT_TRUE(Vacated());
}

TEST_F(Dining, ARecallAtAnyMomentReleasesEverything) {
    // The moments spread over the round, so the recall meets customers in different states.
    for (const double moment : {1.1, 2.0, 4.5, 6.0, 12.0}) {
        SCOPED_TRACE(moment);
        // Clears the guests that the round before may have saved, or they would be seated again at
        // this launch.
        Launch({{"Table_HasCustomer", 0}});
        world->Wait(moment);
        Customers()->RecallCustomers();
        world->Wait(1.1);
        ASSERT_TRUE(AllReach(Status::Entrance));
        EXPECT_FALSE(table->IsBusy() || table->IsTargeted() || table->Station()->HasCustomer());
        EXPECT_TRUE(Customers()->Queue(FoodType::Burger).empty());

        Customers()->ActiveCustomerProcess();
        EXPECT_TRUE(AllReach(Status::InQ));
    }
}

TEST_F(Dining, ACustomerOffTheMeshLeavesItsPlaceAndComesAgain) {
    Open();
    // A dirty table keeps everybody in the queue, where the positions can be checked.
    table->trashGenerator->SetIsWashed(false);
    ASSERT_TRUE(AllReach(Status::InQ));
    const auto lost = Customers()->Queue(FoodType::Burger).front();
    lost->EnableAgent(false);
    lost->Owner()->SetPosition({500, 0, 500});
    // Works out the places anew, finds that the first customer can't get to its own and drops it,
    // so one of two is left. It later joins at the back and doesn't get its old place again.
    Customers()->RecalculateCustomersQPositions(FoodType::Burger);
    EXPECT_EQ(Customers()->Queue(FoodType::Burger).size(), 1u);
    world->Wait(10);
    ASSERT_EQ(Customers()->Queue(FoodType::Burger).size(), 2u);
    EXPECT_EQ(Customers()->Queue(FoodType::Burger).back(), lost);
}

TEST_F(Dining, WashingNeedsAWasherWhoStays) {
    Open();
    Customers()->RecallCustomers();
    const auto top = table->trashGenerator;
    top->SetIsWashed(false);
    world->Wait(5);
    ASSERT_TRUE(top->IsDusty());

    PutPlayer(TableSide);
    world->Wait(0.2);
    ASSERT_TRUE(top->Washer());
    const auto washer = top->Washer();
    washer->SetEnabled(false);
    // Far longer than a wash takes, so a table that is still dirty means that the wash has stopped
    // and not just slowed down.
    world->Wait(10);
    EXPECT_FALSE(top->Washer());
    EXPECT_FALSE(table->IsClean());

    washer->SetEnabled(true);
    EXPECT_TRUE(world->RunUntil([&] { return table->IsClean(); }));
}

TEST_F(Dining, AWashTakesTheWashersOwnTime) {
    // The player washes in 3 s less 0.4 s a level, an assistant in 4 s less 0.2 s a level.
    const struct {
        const char* levelKey;
        int level;
        bool byAssistant;
        double seconds;
    } washes[] = {
        {"Restaurant1Avatar-Wash", 1, false, 2.6},
        {"Restaurant1Avatar-Wash", 4, false, 1.4},
        {"Restaurant1_AllCln-Wash", 3, true, 3.4},
    };
    for (const auto& [levelKey, level, byAssistant, seconds] : washes) {
        SCOPED_TRACE(fmt::format("{} at {}", levelKey, level));
        Launch({{"Restaurant1_Z1_Done", 1}, {levelKey, level}});
        Customers()->RecallCustomers();
        const auto top = table->trashGenerator;
        top->SetIsWashed(false);
        // The table must be dirty before anyone comes, because a washer is chosen on entering.
        ASSERT_TRUE(world->RunUntil([&] { return top->IsDusty(); }, 10));

        byAssistant ? assistant->SetActive(true) : PutPlayer(TableSide);
        ASSERT_TRUE(world->RunUntil([&] { return bool(top->Washer()); }, 60));
        // Counting starts when the washer is chosen, so the assistant's walk isn't measured. The
        // limit of 600 frames ends the loop if the table never gets clean.
        int frames = 0;
        for (; !table->IsClean() && frames < 600; ++frames) world->Frames();
        EXPECT_NEAR(frames * world->frameSeconds, seconds, 0.05);
    }
}

TEST_F(Dining, AWasherWhoStepsOutStartsTheWashAgain) {
    // The player washes in 3 s less 0.4 s for its first level.
    Open();
    Customers()->RecallCustomers();
    const auto top = table->trashGenerator;
    top->SetIsWashed(false);
    ASSERT_TRUE(world->RunUntil([&] { return top->IsDusty(); }, 10));
    PutPlayer(TableSide);
    // Short of the 2.6 s that the wash needs. Were the progress kept, about 0.6 s would be left
    // after the return, and the count below would show it.
    world->Wait(2);
    PutPlayer(Nowhere);
    world->Wait(0.5);
    ASSERT_FALSE(table->IsClean());

    PutPlayer(TableSide);
    ASSERT_TRUE(world->RunUntil([&] { return bool(top->Washer()); }, 5));
    int frames = 0;
    for (; !table->IsClean() && frames < 600; ++frames) world->Frames();
    EXPECT_NEAR(frames * world->frameSeconds, 2.6, 0.05);
}

TEST_F(Dining, AWasherIsChosenOnTheWayInAndNotAgainWhileStaying) {
    Open();
    Customers()->RecallCustomers();
    const auto top = table->trashGenerator;
    PutPlayer(TableSide);
    // No frame runs between placing the player and this call, so the entry is noticed with the
    // table already dirty.
    top->SetIsWashed(false);
    ASSERT_TRUE(world->RunUntil([&] { return table->IsClean(); }, 10));
    ASSERT_FALSE(top->Washer());

    top->SetIsWashed(false);
    world->Wait(10);
    EXPECT_TRUE(top->IsDusty());
    EXPECT_FALSE(top->Washer());

    PutPlayer(Nowhere);
    // Gives physics time to notice the exit; with both moves in one frame there would be no new
    // entry.
    world->Wait(0.2);
    PutPlayer(TableSide);
    EXPECT_TRUE(world->RunUntil([&] { return table->IsClean(); }, 10));
}

TEST_F(Dining, WhoeverComesInWashesAndNotAnAssistantThatWasAlreadyThere) {
    Open();
    Customers()->RecallCustomers();
    const auto top = table->trashGenerator;
    // Its home is beside the table, in the table's trigger, where it waits while the table is clean.
    assistant->Owner()->SetPosition({9, 0, 1});
    assistant->SetActive(true);
    world->Wait(2);
    ASSERT_FALSE(top->Washer());

    top->SetIsWashed(false);
    // The assistant has taken the job and stands in the trigger, yet that doesn't make it the
    // washer.
    ASSERT_TRUE(world->RunUntil([&] { return assistant->WorksAt(table) && top->IsDusty(); }, 10));
    world->Wait(1);
    EXPECT_FALSE(top->Washer()) << "one already inside is not chosen";

    PutPlayer(TableSide);
    world->Wait(0.2);
    ASSERT_TRUE(top->Washer());
    EXPECT_NE(top->Washer()->Owner(), assistant->Owner());
    // An assistant at its first level needs 4 - 0.2 = 3.8 s, so the limit of 3 s also rules out
    // that it did the work.
    EXPECT_TRUE(world->RunUntil([&] { return table->IsClean(); }, 3)) << "in the player's own time of 2.6 s";
}

TEST_F(Dining, AnOrderTunedBeyondItsSlotsAsksForOneItemASlot) {
    services.tuning.Set("I_EXTRA_FOOD_MAX_REQUEST", INT_MAX);
    Open();
    const auto order = Spawn("Guest")->Add<NormalCustomerRequestHandler>();
    // Four slots hold the order at 4, however large the tuned number is.
    order->takers = {AddContainer(order->Owner(), 4)};
    order->InitRequestList();
    EXPECT_EQ(order->OrderCount(), 4);
    EXPECT_EQ(order->takers.front()->serviceType, ServiceType::ExtraFoodSoda);
}

TEST_F(Dining, AnExtraFoodOrderIsOfOneItemUpToOneFewerThanTheTunedMost) {
    // By default the most is 5, so that an order asks for 1 to 4 items.
    const struct {
        // The case without a value has to stay first: a tuned value remains in services for the
        // cases after it.
        std::optional<int> most;
        std::set<int> sizes;
    } cases[] = {{std::nullopt, {1, 2, 3, 4}}, {2, {1}}};
    for (const auto& [most, sizes] : cases) {
        SCOPED_TRACE(most.value_or(0));
        if (most) services.tuning.Set("I_EXTRA_FOOD_MAX_REQUEST", *most);
        Open();
        const auto order = Spawn("Guest")->Add<NormalCustomerRequestHandler>();
        // Ten slots are more than the largest order of 4, so the slots don't limit the draw.
        order->takers = {AddContainer(order->Owner(), 10)};
        std::set<int> drawn;
        // With 200 draws from at most four sizes, each possible size is practically certain to
        // appear, so the sets can be compared exactly.
        for (int i = 0; i < 200; ++i) {
            order->InitRequestList();
            drawn.insert(order->OrderCount());
        }
        EXPECT_EQ(drawn, sizes);
    }
}

}  // namespace
}  // namespace test

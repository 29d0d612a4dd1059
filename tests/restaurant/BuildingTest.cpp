/*
 * Tests the spots that the player pays for by standing on them, from part payments to modules that
 * raise a machine's level. The fixture adds a machine, a child block that appears once the machine
 * is built, and an upgrade module under the machine. What is left to pay is saved while a spot is
 * unfinished and removed when it is built, so a test can set that key to arrive in the middle of a
 * payment. Advertisement replies are given by hand, after the area has changed.
 */
#include "core/Loader.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "restaurant/OneTable.h"
#include "restaurant/building/Builder.h"
#include "restaurant/producers/MachineUpgradeBuilder.h"
#include "restaurant/producers/MachineUpgradeManager.h"
#include "restaurant/producers/StackBasedProducer.h"

namespace test {
namespace {

using namespace game;

class Building : public OneTable {
protected:
    Ref<Block> machine, child, module;
    Ref<StackBasedProducer> producer;

    void AddMore(Ref<Object> root) override {
        machine = AddBlock(root, "Machine", {-8, 0, 0}, 100);
        child = AddBlock(root, "Child", {-8, 0, 8}, 100);
        child->visibleFromScrach = false;
        child->parent = machine->Owner();
        // With the table locked as well, an area progress of 1 after the purchase stands for the
        // machine alone.
        table->unlockedFromScrach = false;

        producer = machine->Owner()->Add<StackBasedProducer>();
        producer->takerGiver = AddContainer(machine->Owner(), 3);
        producer->producerName = RemoteConfigManager::ProducerName::BarCleaner;
        producer->maxUpgradeLevel = 3;
        // The price of 0 isn't what the player pays: the module asks for the entry of the
        // producer's LevelCosts that fits its level.
        module = AddBlock(machine->Owner(), "Module", {0, 0, -4}, 0);
        module->effectiveInGameProgress = false;
        module->SetActive(false);
        machine->Owner()->Add<MachineUpgradeManager>()->machineUpgradeBuilder =
            module->Owner()->Add<MachineUpgradeBuilder>();
    }

    static int Price(Ref<Block> block) { return block->builder->Get<Builder>()->CurrentCost(); }
    // The player stays on the spot afterwards and goes on paying as long as there are coins, so a
    // test that needs an end to it has to move the player away.
    void StandOn(Ref<Block> block) {
        PutPlayer(block->Position());
        world->Wait(2);
    }
};

TEST_F(Building, APartPaymentSurvivesAKillAndTheRestBuildsOnce) {
    Launch({{"CoinAmount", 33}});
    // All 33 coins go into the price of 100, which leaves 67 for the next run.
    StandOn(machine);
    Launch();
    EXPECT_EQ(Price(machine), 67);
    EXPECT_EQ(Game()->CoinAmount(), 0);
    EXPECT_FALSE(child->builder->ActiveSelf());

    Game()->SetCoinAmount(70);
    StandOn(machine);
    // A second unlock of a finished building must not count in the progress again.
    machine->UnlockBuilding();
    EXPECT_TRUE(machine->IsBuildingUnlocked());
    EXPECT_EQ(Game()->CoinAmount(), 3);
    EXPECT_EQ(Game()->CurrentAreaProgress(), 1);
    EXPECT_FALSE(Prefs::Has("Machine_Builder_Cost"));
    EXPECT_TRUE(child->builder->ActiveSelf());
}

/// A visit to a spot of which `left` is still to pay.
struct Visit {
    int left;
    int coins;
    std::vector<int> payments;

    // GoogleTest finds this by argument lookup and prints the case in words when it fails.
    friend void PrintTo(const Visit& visit, std::ostream* out) {
        *out << visit.left << " left with " << visit.coins << " coins";
    }
};

/// That many payments of one size, and then the others.
std::vector<int> Payments(int count, int each, std::vector<int> then = {}) {
    std::vector<int> all(static_cast<size_t>(count), each);
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

class BuildingStep : public Building, public testing::WithParamInterface<Visit> {};

INSTANTIATE_TEST_SUITE_P(Building, BuildingStep,
                         testing::Values(Visit{7, 100, Payments(7, 1)}, Visit{10, 100, Payments(10, 1)},
                                         Visit{25, 100, Payments(12, 2, {1})}, Visit{100, 3, {3}}));

TEST_P(BuildingStep, PaysATenthOfWhatWasLeftOnArrival) {
    const auto& [left, coins, payments] = GetParam();
    Launch({{"CoinAmount", coins}, {"Machine_Builder_Cost", left}});
    std::vector<int> paid;
    PutPlayer(machine->Position());
    // Compares the price before and after each frame. The loop runs on after the last payment, so
    // one too many would show up as well.
    for (int frame = 0, before = Price(machine); frame < 120; ++frame, before = Price(machine)) {
        world->Frames();
        if (Price(machine) != before) paid.push_back(before - Price(machine));
    }
    EXPECT_EQ(paid, payments);
}

TEST_F(Building, AnAdvertisementAnsweredAfterLeavingStillBuilds) {
    services.bridge.channel = "store";
    Launch();
    const auto spot = machine->builder->Get<Builder>();
    spot->openWithAd = true;
    spot->progressImage = Spawn("Fill")->Add<UIRect>()->Owner()->Add<Image>();
    StandOn(machine);
    // The area changes while the video is still open, and nothing may be built before its reply.
    Loader::Instance()->LoadArea(RestaurantName::Restaurant2);
    world->Wait(1);
    ASSERT_FALSE(Prefs::Has("Building_Machine_Unlocked"));

    FakeBridge::FinishVideo("shop_mfzs");
    world->Wait(0.1);
    EXPECT_EQ(Prefs::GetInt("Building_Machine_Unlocked"), 1);
    // The progress belongs to the restaurant where the video was asked for, not to the one loaded
    // now.
    EXPECT_EQ(Prefs::GetInt("Restaurant1_CUP"), 1);
    EXPECT_EQ(Prefs::GetInt("Restaurant2_CUP"), 0);
}

TEST_F(Building, AModuleKeepsItsRemainderAndThenAsksTheNextPrice) {
    Launch({{"CoinAmount", 10}, {"Building_Machine_Unlocked", 1}});
    const auto prices = producer->LevelCosts();
    StandOn(module);
    Launch();
    world->Frames();
    EXPECT_EQ(Price(module), prices[0] - 10);

    // The full price is 10 more than what is left, so 10 coins remain after the upgrade.
    Game()->SetCoinAmount(static_cast<float>(prices[0]));
    StandOn(module);
    EXPECT_EQ(producer->Level(), 2);
    EXPECT_EQ(producer->takerGiver->OccupiedCount(), 2);
    // A player still standing there would put those 10 coins into the next price, and the module
    // would no longer ask for all of prices[1].
    PutPlayer(Nowhere);
    ASSERT_TRUE(world->RunUntil([&] { return module->Owner()->ActiveSelf(); }, 11));
    EXPECT_EQ(Price(module), prices[1]);
}

TEST_F(Building, ASavedLevelIsHeldWithinItsRange) {
    // A level of -5 is raised to 1 and 99 is lowered to the maximum of 3, where no module is
    // offered any more.
    for (const auto& [saved, level] : {std::pair{-5, 1}, {99, 3}}) {
        Launch({{"Machine_Producer_Level", saved}, {"Building_Machine_Unlocked", 1}});
        EXPECT_EQ(producer->Level(), level);
        EXPECT_EQ(module->Owner()->ActiveSelf(), level < 3);
    }
    // The last round left the producer at its maximum, so this call must change nothing.
    producer->UpgradeLevel();
    EXPECT_EQ(producer->Level(), 3);
}

}  // namespace
}  // namespace test

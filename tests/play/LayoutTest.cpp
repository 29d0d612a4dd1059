/*
 * Tries restaurants 1 to 4 with every block of their plans built, in three ways: by asking the
 * navigation for paths, by watching seats fill and empty, and by sampling ten minutes of play for
 * states that last too long. The fixture supplies the plan and the save; a test hands the save to
 * a game, launches it, and then reads blocks, guests and assistants from it. The path test asks
 * for ways without walking them, whereas the other two let the game run by itself.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "play/Restaurant.h"
#include "progression/upgrades/CleanerUpgrade.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"

namespace test {
namespace {

using namespace game;

class LayoutPlay : public testing::TestWithParam<int> {
protected:
    const content::RestaurantPlan& plan = PlanOf(GetParam());

    playtest::SavedValues EverythingBuilt() const {
        std::vector<std::string> names;
        for (const content::Piece& block : plan.blocks) names.push_back(block.name);
        return SaveUpTo(GetParam(), names);
    }

    void ExpectWayTo(Vec3 goal, const std::string& what, float tolerance = 0.3f) const {
        const std::vector<Vec3> path = Navigation::FindPath(plan.start, goal);
        // A path may stop short of its goal, so its last point is measured: 0.5 away fails the
        // usual 0.3 but passes the 1.9 of a build spot. An empty path has no last point, and
        // NavMesh::Reach stands in for the distance.
        EXPECT_LT(path.empty() ? NavMesh::Reach : glm::distance(path.back(), goal), tolerance) << what;
    }
};

TEST_P(LayoutPlay, EverySpotSeatStandAndPlaceInLineCanBeReached) {
    PlayTest game = OpenRestaurant(EverythingBuilt());

    for (const content::Piece& piece : plan.blocks) {
        const auto block = game.Find<Block>(piece.name);
        // What is built on a spot already counts as an obstacle, so the way ends at its edge.
        ExpectWayTo(piece.at, piece.name + "'s spot", 1.9f);
        for (const auto& station : block->Owner()->GetAllInChildren<Station>(Hidden::Include)) {
            if (station->assistantDestination) ExpectWayTo(station->AssistantPosition(), piece.name + "'s stand");
            // Places for guests are tried just for blocks with isRelaxPosition, whereas the
            // assistant's stand above is tried wherever a station has one.
            if (!block->isRelaxPosition) continue;
            for (const auto& place : station->customerDestinations)
                ExpectWayTo(place->Position(), piece.name + "'s place");
        }
        if (block->GetInChildren<Assistant>()) ExpectWayTo(piece.at, piece.name + "'s post");
        // The level-up spot may be hidden at this moment, so hidden objects are searched as well.
        if (const auto levelUp = block->GetInChildren<CleanerUpgrade>(Hidden::Include)) {
            ExpectWayTo(levelUp->Position(), piece.name + "'s level-up spot");
        }
        if (const auto vip = block->GetInChildren<UpgradableTable>()) {
            ExpectWayTo(vip->upgradePos->Position(), piece.name + "'s pad");
        }
    }
    // The present is solid, so the way ends at its side.
    for (const content::Piece& piece : plan.fixtures) {
        if (piece.kind == "lostObject" || piece.kind == "rewardBox") ExpectWayTo(piece.at, piece.name, 1);
    }
    const auto guests = CustomerManager::Instance();
    for (const FoodType food : guests->foodTypes) {
        const std::string queue = fmt::format("the {} queue", ToString(food));
        ExpectWayTo(guests->GetManagerData(food).entrance->Position(), queue + "'s entrance");
        for (int i = 0; i < guests->maxQCount; ++i) ExpectWayTo(guests->GetCustomerTargetPositionInQ(i, food), queue);
    }
}

TEST_P(LayoutPlay, GuestsSitDownAtEverySeatAndGetUpAgain) {
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"B_ACTIVE_EXTRA_FOOD": false}})");
    game.Set(EverythingBuilt());
    game.Launch();
    std::map<std::string, int> mostSeated;
    std::set<std::string> waiting;
    for (const auto& seat : BlockManager::Instance()->UnlockedBlocks()) {
        if (seat->trashGenerator) waiting.insert(seat->Owner()->name);
    }

    game.RunUntil(
        [&] {
            for (const auto& seat : BlockManager::Instance()->UnlockedBlocks()) {
                if (!seat->trashGenerator) continue;
                int& most = mostSeated[seat->Owner()->name];
                // Keeps the highest count seen, since guests may leave again before all else is
                // fulfilled. With a capacity of 4, counts of 2, 4 and 0 leave 4 here, and the seat
                // is ticked off once it is no longer busy.
                most = std::max(most, seat->trashGenerator->ActiveCustomersCount());
                if (most == seat->CustomerCapacity() && !seat->IsBusy()) waiting.erase(seat->Owner()->name);
            }
            return waiting.empty();
        },
        240s);

    // When the time runs out, the names still waiting show up in the failure message.
    EXPECT_EQ(waiting, std::set<std::string>());
}

TEST_P(LayoutPlay, TenBusyMinutesLeaveNoSeatReservedAndNoAssistantStuck) {
    constexpr int LongestSeconds = 120;
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"S_DUSTY_FLOOR_COOLDOWN": "9999"}})");
    game.Set(EverythingBuilt());
    game.Launch();
    std::map<std::string, int> seconds;
    const auto mayNotLast = [&](const std::string& what, bool holds) {
        // Counts the seconds in a row with the text as key; one second without the state starts
        // again at 0. Comparing with exactly 120 reports a lasting state once: 119 in a row pass,
        // the 120th fails, and the 121st is silent.
        seconds[what] = holds ? seconds[what] + 1 : 0;
        EXPECT_NE(seconds[what], LongestSeconds) << what;
    };

    for (int second = 0; second < 600; ++second) {
        game.Wait(1s);
        const auto& guests = CustomerManager::Instance()->AllCustomers();
        for (const auto& guest : guests) {
            const auto status = guest->CurrentStatus();
            mayNotLast(guest->Owner()->name + " is on its way",
                       status != Customer::Status::InQ && status != Customer::Status::Entrance);
        }
        for (const auto& block : BlockManager::Instance()->AllBlockes()) {
            const std::string& name = block->Owner()->name;
            // A reservation is in order while some guest is on its way to this block. Without one,
            // and with the block not busy, it is held for nobody.
            const bool expectsGuests = std::ranges::any_of(guests, [&](Ref<Customer> guest) {
                return guest->TargetBlock() == block && guest->CurrentStatus() == Customer::Status::IsGoingToTable;
            });
            mayNotLast(name + " is reserved for nobody", block->IsTargeted() && !block->IsBusy() && !expectsGuests);
            mayNotLast(name + " is occupied", block->IsBusy());
            mayNotLast(name + " waits for its assistant", block->isAssistantTargeted);
        }
        for (const content::Piece& piece : plan.blocks) {
            if (piece.kind != "assistant") continue;
            const auto assistant = game.Find<Block>(piece.name)->GetInChildren<Assistant>();
            // An assistant may stand still for a while although it has a target, so this counts as
            // stuck only at the full limit.
            mayNotLast(piece.name + " stands about",
                       assistant->TargetBlock() && !assistant->Get<NavAgent>()->IsMoving());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, LayoutPlay, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace test

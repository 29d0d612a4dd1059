#include <map>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/Scenes.h"
#include "play/PlayTest.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/DeliveryCustomer.h"

namespace test {
namespace {

using namespace game;
using playtest::Duration;
using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

/// Fails the test for whoever stays too long in a state that should pass.
class StuckWatch {
public:
    explicit StuckWatch(const PlayTest& game) : game(game) {}

    void Look() {
        if (game.Elapsed() < nextLook || !CustomerManager::Instance()) return;
        nextLook = game.Elapsed() + 2s;
        earlier = std::exchange(states, {});
        LookAtCustomers();
        LookAtSeats();
        LookAtAssistants();
        const auto courier = DeliveryCustomer::Instance();
        if (courier && (courier->InOrderMode() || courier->TargetStation())) Note(*courier, "visiting", 6min);
    }

private:
    void LookAtCustomers() {
        using enum Customer::Status;
        for (const Ref<Customer>& customer : CustomerManager::Instance()->AllCustomers()) {
            const Customer::Status status = customer->CurrentStatus();
            if (status != Entrance && status != InQ) Note(*customer, fmt::format("in status {}", int(status)), 1min);
        }
        for (const FoodType food : CustomerManager::Instance()->foodTypes) {
            const auto& queue = CustomerManager::Instance()->Queue(food);
            if (!queue.empty()) Note(*queue.front(), "at the head of its queue", 5min);
        }
    }

    void LookAtSeats() {
        for (const Ref<Block>& seat : BlockManager::Instance()->UnlockedBlocks()) {
            if (seat->IsBusy()) Note(*seat, "occupied", 2min);
            if (seat->IsTargeted() && !seat->IsBusy()) Note(*seat, "reserved", 2min);
            if (!seat->IsBusy()) Note(*seat, "without guests", 15min);
            if (seat->isAssistantTargeted) Note(*seat, "left to an assistant", 5min);
        }
    }

    void LookAtAssistants() {
        if (assistants.empty() || !assistants.front()) assistants = Scenes::FindAll<Assistant>(Hidden::Include);
        for (const Ref<Assistant>& assistant : assistants) {
            if (!assistant->ActiveAndEnabled() || assistant->isResting || !HasWork(*assistant)) continue;
            const Vec3 at = glm::round(assistant->Position());
            Note(*assistant, fmt::format("standing at {}, {}", at.x, at.z), 1min);
        }
    }

    static bool HasWork(const Assistant& assistant) {
        const auto& own = assistant.cleaningBlockList;
        const auto waits = [](Ref<Block> seat) {
            return seat->IsBuildingUnlocked() && !seat->IsBusy() && !seat->IsClean() && !seat->isAssistantTargeted;
        };
        return assistant.GetCurrentStackCount() > 0 || assistant.WorksAt(assistant.TargetBlock()) ||
               std::ranges::any_of(own.empty() ? BlockManager::Instance()->UnlockedBlocks() : own, waits);
    }

    void Note(const Component& who, std::string state, Duration limit) {
        Key key{&who, std::move(state)};
        const auto seen = earlier.find(key);
        const Duration since = seen == earlier.end() ? game.Elapsed() : seen->second;
        if (game.Elapsed() - since <= limit) {
            states[std::move(key)] = since;
            return;
        }
        ADD_FAILURE() << fmt::format("{} at {:.1f}, {:.1f} in {} has been {} since second {:.0f}", who.Owner()->name,
                                     who.Position().x, who.Position().z, Scenes::CurrentName(), key.second,
                                     since.count());
    }

    using Key = std::pair<const Component*, std::string>;

    const PlayTest& game;
    Duration nextLook{0};
    /// Since when, as of this look and the one before.
    std::map<Key, Duration> states, earlier;
    std::vector<Ref<Assistant>> assistants;
};

/// Has the bot take a restaurant past 90 %, and answers whether it did so within the pace's limit.
bool Finish(PlayTest& game, RestaurantName restaurant) {
    StuckWatch watch(game);
    const auto isFinished = [&] {
        watch.Look();
        return PlayerPrefsManager::Instance()->GetAreaProgressAmount01(restaurant) > GameManager::NextAreaUnlockPercent;
    };
    return game.PlayUntil(isFinished, 75min);
}

/// The bot never stays for the cleaning night, so all its time is daytime.
Duration LongestWaitForAPurchase(const PlayTest& game, Duration since) {
    Duration longest{0};
    for (const playtest::Purchase& purchase : game.Purchases()) {
        if (purchase.time < since) continue;
        longest = std::max(longest, purchase.time - since);
        since = purchase.time;
    }
    return std::max(longest, game.Elapsed() - since);
}

TEST(LongRun, TheBotFinishesAllFourRestaurantsAtThePace) {
    using enum RestaurantName;
    PlayTest game;
    game.Launch();

    for (const RestaurantName restaurant : {Restaurant1, Restaurant2, Restaurant3, Restaurant4}) {
        SCOPED_TRACE(ToString(restaurant));
        const Duration start = game.Elapsed();
        ASSERT_TRUE(Finish(game, restaurant));

        const double minutes = Minutes(game.Elapsed() - start).count();
        const double wait = Minutes(LongestWaitForAPurchase(game, start)).count();
        fmt::print("{}: {:.1f} minutes, at most {:.1f} without a purchase\n", restaurant, minutes, wait);
        EXPECT_GE(minutes, 25);
        EXPECT_LT(wait, 4);
    }
}

TEST(LongRun, TheBotFinishesTheFirstRestaurantWithBothSwitchesFlippedAndAsksForNoVideo) {
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"B_SHOW_TUTORIAL_VERSION2": false, "B_REST1_HAS_TWO_ZONES": true},
                           "publisher": {"channel": "store"}})");
    game.Launch();

    ASSERT_TRUE(Finish(game, RestaurantName::Restaurant1));
    EXPECT_TRUE(PlayerPrefsManager::GetRestaurantUnlocked(RestaurantName::Restaurant2));
    EXPECT_FALSE(game.Keys().contains("Building_BurgerZone3_Unlocked"));

    int opened = 0;
    for (const host::BridgeCall& call : game.Calls()) {
        if (call.method != "openAd") continue;
        ++opened;
        const std::string& placement = std::get<std::string>(call.arguments.at(0));
        EXPECT_EQ(placement.find("_mfz"), std::string::npos) << placement;
    }
    EXPECT_GT(opened, 0) << "The channel shows no advertisements at all";
}

}  // namespace
}  // namespace test

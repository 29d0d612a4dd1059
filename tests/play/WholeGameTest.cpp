/*
 * Has a bot play through whole restaurants and checks its pace, its money and that nobody gets
 * stuck. Finish does the playing: while the bot plays, its condition feeds a StuckWatch and
 * collects the advertisements opened, and between the two halves KillAndCheckWorth kills the game.
 * Money is compared as Worth, the wallet together with what went into build spots, so that a
 * purchase does not look like a loss. The tests then judge the time taken, the waits between
 * purchases and the placements collected.
 */
#include <map>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/Scenes.h"
#include "play/Panels.h"
#include "player/CharacterMovement.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/Builder.h"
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
    // Keeps only a reference, so the game must outlive the watch.
    explicit StuckWatch(const PlayTest& game) : game(game) {}

    // Each look moves the last look's states to `earlier` and fills `states` afresh, so whatever
    // is not noted this time is forgotten. A seat seen occupied at seconds 10 and 12, free at 14
    // and occupied again at 16 counts from 16.
    void Look() {
        if (game.Elapsed() < nextLook || !CustomerManager::Instance()) return;
        nextLook = game.Elapsed() + 2s;
        earlier = std::exchange(states, {});
        LookAtCustomers();
        LookAtSeats();
        LookAtAssistants();
        const auto courier = DeliveryCustomer::Instance();
        // Both conditions share one text, so a courier who passes from one to the other keeps the
        // same clock.
        if (courier && (courier->InOrderMode() || courier->TargetStation())) Note(*courier, "visiting", 6min);
    }

private:
    void LookAtCustomers() {
        using enum Customer::Status;
        for (const Ref<Customer>& customer : CustomerManager::Instance()->AllCustomers()) {
            const Customer::Status status = customer->CurrentStatus();
            // The status is part of the text, so each change of status starts a new minute.
            // Waiting in a queue may rightly take longer and is judged below, by the guest at its
            // head.
            if (status != Entrance && status != InQ) Note(*customer, fmt::format("in status {}", int(status)), 1min);
        }
        for (const FoodType food : CustomerManager::Instance()->foodTypes) {
            const auto& queue = CustomerManager::Instance()->Queue(food);
            if (!queue.empty()) Note(*queue.front(), "at the head of its queue", 5min);
        }
    }

    void LookAtSeats() {
        for (const Ref<Block>& seat : BlockManager::Instance()->UnlockedBlocks()) {
            // Each text has a clock of its own, so one seat can be under several limits at once: a
            // reserved seat also goes on counting as one without guests.
            if (seat->IsBusy()) Note(*seat, "occupied", 2min);
            if (seat->IsTargeted() && !seat->IsBusy()) Note(*seat, "reserved", 2min);
            if (!seat->IsBusy()) Note(*seat, "without guests", 15min);
            if (seat->isAssistantTargeted) Note(*seat, "left to an assistant", 5min);
        }
    }

    void LookAtAssistants() {
        // Hidden assistants are listed too, so that one who becomes active later is watched
        // without a new search. The list is made again once its first entry no longer refers to a
        // living object.
        if (assistants.empty() || !assistants.front()) assistants = Scenes::FindAll<Assistant>(Hidden::Include);
        for (const Ref<Assistant>& assistant : assistants) {
            if (!assistant->ActiveAndEnabled() || assistant->isResting || !HasWork(*assistant)) continue;
            // Rounding makes small shuffles count as standing: 12.3, 4.8 and 12.4, 5.1 both give
            // "12, 5". A step to another whole unit changes the text and starts the minute again.
            const Vec3 at = glm::round(assistant->Position());
            Note(*assistant, fmt::format("standing at {}, {}", at.x, at.z), 1min);
        }
    }

    // An assistant with nothing to do may stand still for as long as it likes. Work means carrying
    // something, being at work on the target block, or a dirty, empty seat that no assistant has
    // taken on; an empty list of its own means that all unlocked blocks count.
    static bool HasWork(const Assistant& assistant) {
        const auto& own = assistant.cleaningBlockList;
        const auto waits = [](Ref<Block> seat) {
            return seat->IsBuildingUnlocked() && !seat->IsBusy() && !seat->IsClean() && !seat->isAssistantTargeted;
        };
        return assistant.GetCurrentStackCount() > 0 || assistant.WorksAt(assistant.TargetBlock()) ||
               std::ranges::any_of(own.empty() ? BlockManager::Instance()->UnlockedBlocks() : own, waits);
    }

    // Carries over the time at which the same state was first seen, or starts from now. With a
    // limit of one minute, a state first seen at second 100 passes at 160 and fails at 162. A
    // failed state is not stored, so its clock starts anew at 164 and it is reported once per
    // limit, not at every look.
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

/// Coins and gems, with what has gone into the restaurant's build spots: the whole price of each block built, and
/// what has been paid into each spot begun.
struct Worth {
    int64_t coins = 0;
    int64_t gems = 0;
};

// Gives a reference into `worth`, for the caller to add to. Whatever is not paid in gems counts as
// coins, so blocks paid by advertisement must be left out beforehand.
int64_t& In(Worth& worth, const content::Piece& block) {
    return block.payment == content::Payment::Gems ? worth.gems : worth.coins;
}

std::string CostKey(const content::Piece& block) { return block.name + "_Builder_Cost"; }

/// As the save holds it.
Worth SavedWorth(const playtest::SavedValues& keys, int restaurant) {
    const auto number = [&](const std::string& key) -> int64_t {
        const auto found = keys.find(key);
        // A missing key, or one that does not hold an int, counts as 0.
        return found != keys.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
    };
    Worth worth{number("CoinAmount"), number("GemAmount")};
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        if (block.payment == content::Payment::Advertisement) continue;
        if (number("Building_" + block.name + "_Unlocked") == 1) {
            In(worth, block) += block.cost;
        } else if (keys.contains(CostKey(block))) {
            // The saved cost is what is still to be paid: a block priced 200 with 150 saved has
            // taken 50.
            In(worth, block) += block.cost - number(CostKey(block));
        }
    }
    return worth;
}

/// As the running game has it; spots that were never paid into are not asked.
Worth LiveWorth(PlayTest& game, int restaurant) {
    const playtest::SavedValues keys = game.Keys();
    Worth worth{ToInt(GameManager::Instance()->CoinAmount()), GameManager::Instance()->GemAmount()};
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        if (block.payment == content::Payment::Advertisement) continue;
        if (game.Find<Block>(block.name)->IsBuildingUnlocked()) {
            In(worth, block) += block.cost;
        } else if (keys.contains(CostKey(block))) {
            // The save only tells whether the spot was begun; the amount left comes from the
            // running Builder.
            In(worth, block) += block.cost - game.Find<Builder>(block.name)->CurrentCost();
        }
    }
    return worth;
}

/// Kills the game and launches it again: what was saved comes back whole, and nothing more.
void KillAndCheckWorth(PlayTest& game, int restaurant) {
    // The order matters: the live worth is read before the kill, and the save while no game runs
    // that could change it. If 500 was live and 480 saved, the relaunch must show 480. A kill may
    // thus cost the latest gains but must never add any.
    const Worth before = LiveWorth(game, restaurant);
    game.Kill();
    const Worth saved = SavedWorth(game.Keys(), restaurant);
    game.Launch();
    const Worth after = LiveWorth(game, restaurant);

    EXPECT_EQ(after.coins, saved.coins) << "coins, with those in build spots, against the save";
    EXPECT_EQ(after.gems, saved.gems) << "gems, with those in build spots, against the save";
    EXPECT_LE(after.coins, before.coins);
    EXPECT_LE(after.gems, before.gems);
}

/// The player stands on a spot into which part of its price has gone.
bool IsPayingIntoASpot() {
    const Vec3 player = CharacterMovement::Instance()->Position();
    return std::ranges::any_of(Scenes::FindAll<Builder>(Hidden::Skip), [&](const Ref<Builder>& spot) {
        // An untouched spot still asks its full price and a paid one asks 0, so both fall outside
        // these bounds.
        return spot->CurrentCost() > 0 && spot->CurrentCost() < spot->FinalCost() &&
               glm::distance(spot->Position(), player) < 1.5f;
    });
}

/// Has the bot take a restaurant past 90 %, with a kill on the way, and answers whether it did so within the pace's
/// limit. Keeps the placements of the advertisements that were opened.
bool Finish(PlayTest& game, RestaurantName restaurant, std::vector<std::string>& opened) {
    // Holds for both halves together: if the first takes 40 minutes, the second has 35 left.
    constexpr Duration Limit = 75min;
    const Duration start = game.Elapsed();
    const auto progress = [&] { return PlayerPrefsManager::Instance()->GetAreaProgressAmount01(restaurant); };
    Duration nextLook = start;
    const auto noteAdvertisements = [&] {
        if (game.Elapsed() < nextLook) return;
        nextLook = game.Elapsed() + 10s;
        for (const host::BridgeCall& call : game.Calls()) {
            if (call.method == "openAd") opened.push_back(std::get<std::string>(call.arguments.at(0)));
        }
    };

    // Halfway, best while the bot is paying into a spot.
    StuckWatch firstHalf(game);
    Duration nextSearch = start;
    const bool halfway = game.PlayUntil(
        [&] {
            firstHalf.Look();
            noteAdvertisements();
            const float done = progress();
            // Between 50 % and 60 % the kill waits for a payment under way; past 60 % it comes
            // regardless. The search goes through all builders in the scene, so it is made at most
            // four times a second.
            if (done <= 0.5f || game.Elapsed() < nextSearch) return false;
            nextSearch = game.Elapsed() + 0.25s;
            return done > 0.6f || IsPayingIntoASpot();
        },
        Limit);
    if (!halfway) return false;
    // The enum counts from 0, the plans from 1.
    KillAndCheckWorth(game, static_cast<int>(restaurant) + 1);

    // A new watch is needed, as the old one knows components by their addresses, which mean
    // nothing after the relaunch.
    StuckWatch secondHalf(game);
    return game.PlayUntil(
        [&] {
            secondHalf.Look();
            noteAdvertisements();
            return progress() > GameManager::NextAreaUnlockPercent;
        },
        Limit - (game.Elapsed() - start));
}

/// Those that pay a reward once watched.
std::vector<std::string> Rewarded(const std::vector<std::string>& placements) {
    std::vector<std::string> rewarded;
    std::ranges::copy_if(placements, std::back_inserter(rewarded),
                         [](const std::string& placement) { return placement.find("_mfz") != std::string::npos; });
    return rewarded;
}

/// The bot never stays for the cleaning night, so all its time is daytime.
Duration LongestWaitForAPurchase(const PlayTest& game, Duration since) {
    // `since` moves on from purchase to purchase, which relies on their being in order of time.
    // With a start at 0, purchases at 3 and 5 and the present at 12, the gaps are 3, 2 and 7, and
    // the answer is 7. The last stretch counts even though no purchase ended it.
    Duration longest{0};
    for (const playtest::Purchase& purchase : game.Purchases()) {
        // One game plays several restaurants, so the purchases made in earlier ones are passed
        // over.
        if (purchase.time < since) continue;
        longest = std::max(longest, purchase.time - since);
        since = purchase.time;
    }
    return std::max(longest, game.Elapsed() - since);
}

TEST(LongRun, TheBotFinishesAllFourRestaurantsAtThePaceThroughAKillInEachAndAsksForNoVideo) {
    using enum RestaurantName;
    PlayTest game;
    // The doubled braces are how fmt writes single ones; only the inner pair takes the channel.
    game.MergeSettings(fmt::format(R"({{"publisher": {{"channel": "{}"}}}})", AdChannel));
    game.Launch();

    for (const RestaurantName restaurant : {Restaurant1, Restaurant2, Restaurant3, Restaurant4}) {
        SCOPED_TRACE(ToString(restaurant));
        const Duration start = game.Elapsed();
        std::vector<std::string> opened;
        ASSERT_TRUE(Finish(game, restaurant, opened));

        const double minutes = Minutes(game.Elapsed() - start).count();
        const double wait = Minutes(LongestWaitForAPurchase(game, start)).count();
        fmt::print("{}: {:.1f} minutes, at most {:.1f} without a purchase\n", restaurant, minutes, wait);
        EXPECT_GE(minutes, 25);
        EXPECT_LT(wait, 4);
        EXPECT_EQ(Rewarded(opened), std::vector<std::string>{}) << "the bot takes no advertisement rewards";
        // Without this the check above would also pass if no advertisement had ever been opened.
        EXPECT_FALSE(opened.empty()) << "the channel shows no advertisements at all";
    }
}

TEST(LongRun, TheBotFinishesTheFirstRestaurantWithBothSwitchesFlippedAndAsksForNoVideo) {
    PlayTest game;
    game.MergeSettings(R"({"tuning": {"B_SHOW_TUTORIAL_VERSION2": false, "B_REST1_HAS_TWO_ZONES": true},
                           "publisher": {"channel": "store"}})");
    game.Launch();

    std::vector<std::string> opened;
    ASSERT_TRUE(Finish(game, RestaurantName::Restaurant1, opened));
    EXPECT_TRUE(PlayerPrefsManager::GetRestaurantUnlocked(RestaurantName::Restaurant2));
    // With the switch for two zones on, the third zone must not have been saved at all.
    EXPECT_FALSE(game.Keys().contains("Building_BurgerZone3_Unlocked"));

    EXPECT_EQ(Rewarded(opened), std::vector<std::string>{});
    EXPECT_FALSE(opened.empty()) << "the channel shows no advertisements at all";
}

}  // namespace
}  // namespace test

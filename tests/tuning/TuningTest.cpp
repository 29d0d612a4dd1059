/*
 * Checks the tuning values from both ends: what the game reads through RemoteConfigManager and
 * DVR, and how values get there. Tests of the Tuning fixture put values straight into a fake
 * client, while the TuningFromOutside tests run a real host with settings, a loopback server and a
 * folder that outlives a launch. Both kinds build the same small scene with AssembleLoader, so
 * Config() and the saved progress exist once a world stands. The key table is included twice with
 * different macros, once to look up a value by key and once to compare the defaults with the
 * released balance.
 */
#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "host/Host.h"
#include "support/FakeServices.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"
#include "tuning/DVR.h"
#include "tuning/IntList.h"
#include "tuning/ReleasedBalance.h"
#include "tuning/RemoteConfigManager.h"
#include "tuning/TuningRanges.h"

namespace game {
namespace {

using testing::ElementsAre;
using Type = RemoteConfigManager::UpgradeTypeEnum;
using Producer = RemoteConfigManager::ProducerName;
using PriceList = RemoteConfigManager::PriceList;

// Builds the least scene that the tests need: saves, tuning and a loader. The loader does not load
// a scene by itself, so a test decides when a GameManager appears, and it counts five restaurants
// because the tests enter numbers 1 to 5.
void AssembleLoader(Ref<Object> root) {
    root->AddChild("Saves")->Add<PlayerPrefsManager>();
    root->AddChild("Tuning")->Add<RemoteConfigManager>();
    const auto loader = root->AddChild("Loader")->Add<Loader>();
    loader->autoLoadScene = false;
    loader->availableRestaurantCount = 5;
}

const RemoteConfigManager& Config() { return *RemoteConfigManager::Instance(); }
// The tests use this as a visible effect of B_REST1_HAS_TWO_ZONES: it is 100 when the key is true
// and 200 when it is false or has not been applied yet.
int FirstRestaurantsProgress() { return PlayerPrefsManager::Instance()->areasMaxProgress[0]; }

/// "I_MAX_RV_IN_A_ROW" gives "MaxRvInARow".
std::string PropertyOf(std::string_view key) {
    // The first two characters are the type prefix, such as "S_", and are dropped. Every word must
    // have at least one letter, because word[0] and substr(1) are taken without a check.
    std::string name;
    for (const std::string& word : Split(key.substr(2), '_')) {
        name += word[0];
        // A word of one letter, such as the A in "IN_A_ROW", has an empty rest and adds just its
        // capital.
        for (const char letter : word.substr(1)) name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

/// The value under that key, written as its default is in the key's table.
std::string Tuned(std::string_view wanted) {
// Each entry of the table becomes one if statement that returns when the key matches. The first
// test defines the same macro names with another body, so the table has to undefine them at its
// end.
#define TUNING_KEY(Stored, key, Property, fallback, range) \
    if (wanted == key) return fmt::format("{}", DVR::Property());
// Entries that also name a facade are reduced to the plain form, as the lookup needs just the key
// and the property.
#define TUNING_VALUE(Stored, key, Property, Facade, fallback, range) TUNING_KEY(Stored, key, Property, fallback, range)
#include "tuning/TuningKeys.def"
    // No expected value reads like this, so a mistyped key fails its comparison with a telling
    // text.
    return "no such key";
}

/// A launch of the game with the host, which fetches the tuning at once when it has an address.
void LaunchWithHost(const host::Settings& settings, const test::TempFolder& folder,
                    const std::function<void(test::TestWorld&)>& play) {
    // The range check is handed to the host here; the launches in
    // ComesFromTheSettingsThenFromTheServer do without it. The host is declared before the world,
    // so the world that uses its services is destroyed first.
    host::Host outside(settings, folder.Path(), nullptr, TuningRanges::AllowsValue);
    test::TestWorld world(AssembleLoader, {.services = outside.Services()});
    // Frames must keep running while the test waits, so each poll runs some before it asks. On a
    // timeout the assertion leaves this function and play is never called, so a caller must not
    // rely on what play would have set.
    ASSERT_TRUE(test::AwaitInRealTime([&] { return world.Frames(), !outside.IsFetchingTuning(); }));
    world.Frames();
    play(world);
}

// Gives each test its own fake client and its own world. The services must stay declared above the
// world, which is built from their options and destroyed before them.
class Tuning : public testing::Test {
protected:
    test::FakeServices services;
    test::TestWorld world{AssembleLoader, services.Options()};

    void SetList(std::string_view key, std::string text) { services.tuning.Set(key, std::move(text)); }

    /// Only the game root's create hook runs, which is where it learns its restaurant.
    void EnterRestaurant(int number) {
        // The old game root must be gone before a new one is made; the frames give its destruction
        // time to happen.
        if (GameManager::Instance()) Destroy(GameManager::Instance()->Owner());
        world.Frames();
        // The order holds this one number, so it is the first restaurant whatever the saved
        // progress. It has to be set before the root is created, as the create hook reads it.
        SetList("S_RESTAURANTS_ORDER", std::to_string(number));
        const Ref<Object> root = Object::Create("Game");
        // The component is disabled while its object is still outside the scene. Swapping this
        // with SetParent would let more than the create hook run.
        root->Add<GameManager>()->SetEnabled(false);
        root->SetParent({});
    }

    /// Gives the list prices that no other has.
    PriceList Mark(int restaurant, std::string_view kind) {
        // Lists differ in length, not in price: the first has 21 sevens, the next 22 and so on.
        // That makes the maximum levels differ as well, so a getter that reads a neighbour's list
        // fails both checks.
        const std::vector prices(++marks, 7);
        // The trailing "x" is no integer and must be skipped, so the result equals the returned
        // prices only if the text was parsed entry by entry.
        SetList(fmt::format("S_REST{}_{}_COST", restaurant, kind), fmt::format("{};x", fmt::join(prices, ";")));
        return prices;
    }

private:
    int marks = 20;
};

TEST_F(Tuning, EveryKeyHasItsReleasedDefaultAndIsNamedByTheRule) {
    std::vector<std::string> actual;
// Every entry yields two statements: one records "key=value" for the comparison below, the other
// checks that the property's name follows from the key.
#define TUNING_KEY(Stored, key, Property, fallback, range)        \
    actual.push_back(fmt::format("{}={}", key, DVR::Property())); \
    EXPECT_EQ(PropertyOf(key), #Property);
#define TUNING_VALUE(Stored, key, Property, Facade, fallback, range) TUNING_KEY(Stored, key, Property, fallback, range)
#include "tuning/TuningKeys.def"

    // Entries are split at white space, so no default may contain a space.
    std::istringstream released(test::ReleasedBalance);
    const std::vector<std::string> expected{std::istream_iterator<std::string>(released), {}};
    // Guards the reference list itself: an entry lost from both the table and the list would
    // otherwise go unnoticed.
    EXPECT_EQ(expected.size(), 170u);
    // The comparison is in order, so the table and the released list must keep the same sequence.
    EXPECT_THAT(actual, testing::ContainerEq(expected));
}

TEST_F(Tuning, ValuesAreConvertedAndFollowTheClientAtOnce) {
    EXPECT_EQ(Config().NightDuration(), 90);
    EXPECT_EQ(Config().CustomerBaseSpeed(), 2.8f);
    EXPECT_FALSE(Config().ShowSpecialBundle());
    EXPECT_THAT(Config().R1BarCleanerUpgradeCost(), ElementsAre(600, 1200, 2400, 4800));

    // No frame runs between these calls and the reads below, so a value cached until the next
    // frame would fail here.
    services.tuning.Set("I_NIGHT_DURATION", 120);
    // The client holds a double and the getter gives a float, so the expected value is 0.1f, the
    // float nearest to 0.1.
    services.tuning.Set("F_CUSTOMER_BASE_SPEED", 0.1);
    services.tuning.Set("B_STORE_SHOW_SPECIAL_BUNDLE", true);
    // The names are no guide here: restaurant 3's extra food list is read by the getter named for
    // the fries machine, while GetProducerUpgradeCost uses that list for the DonutMachine.
    SetList("S_REST3_EXTRA_FOOD_UPGRADE_SPEED_COST", "1;2");
    EXPECT_EQ(Config().NightDuration(), 120);
    EXPECT_EQ(Config().CustomerBaseSpeed(), 0.1f);
    EXPECT_TRUE(Config().ShowSpecialBundle());
    EXPECT_THAT(Config().R3FrenshFriesMachineUpgradeSpeedCost(), ElementsAre(1, 2));
}

TEST_F(Tuning, ListsSkipWhatIsNoInteger) {
    // Spaces and a sign are accepted. 2147483648 is one more than an int holds and is skipped, not
    // clamped, and "1.5" is skipped whole instead of being read as 1.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"10;abc;;20;", {10, 20}}, {"", {}}, {" 7 ;-3;+4", {7, -3, 4}}, {"2147483648;5", {5}}, {"1.5;2", {2}},
    };
    for (const auto& [text, values] : cases) {
        EXPECT_EQ(Config().ConvertStrToIntArray(text, ';'), values) << text;
        // IntList::Count has to agree with the conversion on what counts as an entry, or a list
        // could be judged by a length it does not have.
        EXPECT_EQ(IntList::Count(text), std::ssize(values)) << text;
    }
}

TEST_F(Tuning, AnUnusableOrderOrCooldownListFallsBackToItsDefault) {
    // Writes one text to three keys and returns their lists in the same order, so one matcher
    // covers all three.
    const auto setCooldowns = [&](const char* text) {
        for (const char* key : {"S_DAY_COOLDOWN", "S_DUSTY_FLOOR_COOLDOWN", "S_BAR_CLEANER_REQUEST_COOLDOWN"}) {
            SetList(key, text);
        }
        return std::vector{Config().DayIntervals(), Config().DustyFloorIntervals(),
                           Config().BarCleanerRequestInterval()};
    };
    // An entry that is no integer is merely skipped, and the rest, 5 and 1, is still usable.
    EXPECT_THAT(setCooldowns("5;x;1"), testing::Each(ElementsAre(5, 1)));
    // A zero or negative entry spoils the whole list: "60;0" gives the default, not a list of 60
    // alone. A text without any integer does the same.
    for (const char* text : {"", "soon", "60;0", "-1"}) {
        EXPECT_THAT(setCooldowns(text),
                    ElementsAre(ElementsAre(900, 900, 720), ElementsAre(600, 900), ElementsAre(500, 500)));
    }
    // Neither word is an integer, so nothing is left of the order and the default applies.
    SetList("S_RESTAURANTS_ORDER", "first;second");
    EXPECT_THAT(Config().RestaurantsOrder(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Tuning, EachUpgradeIsPricedByItsOwnListOfTheCurrentRestaurant) {
    using Manager = RemoteConfigManager;
    // Pairs an actor's two getters with the middle part of its keys. The position in kinds is the
    // numeric upgrade type, so the CleanBot's range is type 4; a null entry, also one left out at
    // the end, means that the actor has no such upgrade.
    const struct {
        PriceList (Manager::*cost)(Type) const;
        int (Manager::*maxLevel)(Type) const;
        /// By upgrade type.
        std::array<const char*, 7> kinds;
    } actors[] = {
        {&Manager::GetPlayerUpgradeCost,
         &Manager::GetPlayerMaxUpgradeLevel,
         {"PLAYER_CAPACITY", "PLAYER_SPEED", "PLAYER_PROFIT", "PLAYER_WASH"}},
        {&Manager::GetCleanerUpgradeCost,
         &Manager::GetCleanerMaxUpgradeLevel,
         {"CLEANER_CAPACITY", "CLEANER_SPEED", "CLEANER_PROFIT", "CLEANER_WASH"}},
        {&Manager::GetCustomerUpgradeCost,
         &Manager::GetCustomerMaxUpgradeLevel,
         {nullptr, "CUSTOMER_SPEED", "CUSTOMER_PROFIT"}},
        {&Manager::GetCleanBotUpgradeCost,
         &Manager::GetCleanBotMaxUpgradeLevel,
         {nullptr, "CLEANBOT_SPEED", nullptr, nullptr, "CLEANBOT_RANGE", "CLEANBOT_ACTIVE_TIME"}},
    };
    // The lists of earlier restaurants stay set, so a getter that sticks to an old restaurant
    // returns a list of the wrong length. The fifth restaurant has no lists and must give no
    // prices.
    for (int restaurant = 1; restaurant <= 5; ++restaurant) {
        EnterRestaurant(restaurant);
        // Sets the list and returns what the getter should give, so it has to run before the
        // getter is called.
        const auto mark = [&](const char* kind) {
            return kind && restaurant < 5 ? Mark(restaurant, kind) : PriceList();
        };
        for (const auto& actor : actors) {
            for (int type = 0; const char* kind : actor.kinds) {
                SCOPED_TRACE(fmt::format("restaurant {}, type {}", restaurant, type));
                const PriceList prices = mark(kind);
                EXPECT_EQ((Config().*actor.cost)(Type{type}), prices);
                // The maximum level is one above the number of prices, so 21 prices lead to level
                // 22; without a list it is 0. The type advances in this line, after its last use.
                EXPECT_EQ((Config().*actor.maxLevel)(Type{type++}), prices ? std::ssize(*prices) + 1 : 0);
            }
        }
        // The special food is asked for under the Range type, and its list follows the current
        // restaurant too.
        const PriceList specialFood = mark("SPECIAL_FOOD_UPGRADE");
        EXPECT_EQ(Config().GetProducerUpgradeCost(Producer::SpecialFood, Type::Range), specialFood);
    }
}

// No restaurant is entered, so each machine must find its list by its own fixed restaurant: soda
// in 2, donuts in 3 and fries in 4.
TEST_F(Tuning, MachinesArePricedWithoutARestaurant) {
    for (int restaurant = 2;
         const Producer machine : {Producer::SodaMachine, Producer::DonutMachine, Producer::FrenchFriesMachine}) {
        const PriceList stack = Mark(restaurant, "EXTRA_FOOD_UPGRADE_CAPACITY");
        // The number moves on with the second list, so both lists of a machine belong to the same
        // restaurant.
        const PriceList speed = Mark(restaurant++, "EXTRA_FOOD_UPGRADE_SPEED");
        EXPECT_EQ(Config().GetProducerUpgradeCost(machine, Type::Stack), stack);
        EXPECT_EQ(Config().GetProducerUpgradeCost(machine, Type::Speed), speed);
        // Machines have lists for stack and speed; another type gives nothing instead of one of
        // those two.
        EXPECT_FALSE(Config().GetProducerUpgradeCost(machine, Type::Profit));
    }
    // The bar cleaner keeps its default list, the same one that R1BarCleanerUpgradeCost returns.
    EXPECT_EQ(Config().GetProducerUpgradeCost(Producer::BarCleaner, Type::Wash), (std::vector{600, 1200, 2400, 4800}));
    // A producer number without a list must give nothing.
    EXPECT_FALSE(Config().GetProducerUpgradeCost(Producer{9}, Type::Stack));
}

TEST_F(Tuning, ProfitsScaleWithTheRestaurantAndSaturate) {
    // The base values of restaurant 1 serve all restaurants and are scaled by the current one's
    // multiplier. In the third, with 20, the player's 3 becomes 60, the customer's 8 becomes 160
    // and the cleaner's 0.5 becomes 10.
    services.tuning.Set("I_REST1_PLAYER_BASE_PROFIT", 3);
    services.tuning.Set("F_REST1_CLEANER_BASE_PROFIT", 0.5);
    // These are the multipliers of restaurants 1 to 5; the fifth has none, so its profits are 0.
    for (int restaurant = 1; const int multiplier : {1, 5, 20, 100, 0}) {
        EnterRestaurant(restaurant++);
        EXPECT_EQ(Config().GetPlayerBaseProfit(), 3 * multiplier);
        EXPECT_EQ(Config().GetPlayerUpgradeProfitFactor(), multiplier);
        EXPECT_EQ(Config().GetCustomerBaseProfit(), 8 * multiplier);
        EXPECT_EQ(Config().GetCustomerUpgradeProfitFactor(), 2 * multiplier);
        EXPECT_EQ(Config().GetCleanerBaseProfit(), 0.5f * multiplier);
        EXPECT_EQ(Config().GetCleanerUpgradeProfitFactor(), 0.2f * multiplier);
    }

    EnterRestaurant(4);
    // Eight times INT_MAX does not fit an int, so the product has to stop at INT_MAX instead of
    // wrapping round.
    services.tuning.Set("I_REST4_INCOME_MULTIPLIER", INT_MAX);
    // This fits a double but no float, so the result has to stop at the largest float instead of
    // becoming infinite.
    services.tuning.Set("F_REST1_CLEANER_BASE_PROFIT", 1e300);
    EXPECT_EQ(Config().GetCustomerBaseProfit(), INT_MAX);
    EXPECT_EQ(Config().GetCleanerBaseProfit(), std::numeric_limits<float>::max());
}

TEST_F(Tuning, TheFirstCopyStaysAndSetsTheProgressOnceTheClientIsReady) {
    const auto first = RemoteConfigManager::Instance();
    // A second manager in the same scene has to remove itself within the next frames; the
    // reference then tests false, and Instance() still gives the first.
    const auto copy = Spawn("Copy")->Add<RemoteConfigManager>();
    services.tuning.Set("B_REST1_HAS_TWO_ZONES", true);
    world.Frames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(RemoteConfigManager::Instance(), first);
    // The value is already true, but the client has not announced itself, so the progress is still
    // the one for false.
    EXPECT_EQ(FirstRestaurantsProgress(), 200);

    services.tuning.AnnounceInitialized();
    EXPECT_EQ(FirstRestaurantsProgress(), 100);
}

TEST(TuningFromOutside, ComesFromTheSettingsThenFromTheServerAndIsKeptForTheNextLaunch) {
    const test::TempFolder folder;
    test::LoopbackServer server({.body = R"({"I_NIGHT_DURATION": 45, "B_REST1_HAS_TWO_ZONES": false})"});
    host::Settings settings;
    settings.Merge(R"({"tuning": {"I_NIGHT_DURATION": 30, "S_DAY_COOLDOWN": "5;6", "B_REST1_HAS_TWO_ZONES": true}})",
                   "test");
    // Each call is a launch of its own, with a new host and world. The folder and the settings are
    // shared, so what one launch keeps on disk is there for the next.
    const auto launch = [&](const std::function<void(host::Host&, test::TestWorld&)>& play) {
        host::Host outside(settings, folder.Path());
        test::TestWorld world(AssembleLoader, {.services = outside.Services()});
        play(outside, world);
    };

    launch([&](host::Host& outside, test::TestWorld& world) {
        world.Frames();
        EXPECT_EQ(Config().NightDuration(), 30);
        EXPECT_EQ(FirstRestaurantsProgress(), 100);

        // The address arrives while the game runs, and that alone must start a fetch. Doubled
        // braces are fmt's way of writing one.
        outside.MergeSettings(fmt::format(R"({{"tuningUrl": "{}"}})", server.Url("/tuning")));
        ASSERT_TRUE(test::AwaitInRealTime([&] { return world.Frames(), !outside.IsFetchingTuning(); }));
        // The server's 45 replaces the settings' 30, while S_DAY_COOLDOWN, which the answer lacks,
        // keeps its value from the settings.
        EXPECT_EQ(Config().NightDuration(), 45);
        EXPECT_THAT(Config().DayIntervals(), ElementsAre(5, 6));
        EXPECT_EQ(FirstRestaurantsProgress(), 200);
    });

    settings.tuningUrl = server.Url("/tuning");
    // The server now fails, so 45 can come just from the kept answer, which also outranks the 30
    // in the settings. The test runs no frame before it looks.
    server.SetAnswer({.status = 500});
    launch([](host::Host&, test::TestWorld&) { EXPECT_EQ(Config().NightDuration(), 45); });
}

TEST(TuningFromOutside, AValueThatTheGameCannotUseIsLeftOutAndItsKeyLogged) {
    // The value is JSON text, so lists carry their quotes; what is held is written the way Tuned
    // formats it. One bad entry refuses a whole list: "900;-900" leaves the default of three
    // entries, not a list of 900.
    const struct {
        const char* key;
        const char* value;
        /// What the key holds afterwards: its default, where the value is refused.
        const char* held;
    } cases[] = {
        {"I_REST1_CUSTOMER_BASE_PROFIT", "-2147483648", "8"},
        {"I_REST2_INCOME_MULTIPLIER", "-5", "5"},
        {"I_PLAYER_BASE_CAPACITY", "-1", "3"},
        {"I_DELIVERY_CUSTOMER_WAIT_TIME", "-240", "240"},
        {"F_PLAYER_BASE_SPEED", "-3.5", "3.5"},
        {"F_TABLES_COST_MULTIPLIER", "-0.01", "1"},
        {"S_REST1_PLAYER_SPEED_COST", R"("400;-1000")", "400;1000;2500;5000;10000;20000"},
        {"S_DAY_COOLDOWN", R"("900;-900")", "900;900;720"},
        {"S_RESTAURANTS_ORDER", R"("2;5")", "1;2;3;4"},
    };
    // At the edges of their ranges, or of a kind that has none.
    const std::tuple<const char*, const char*, const char*> usable[] = {
        {"I_REST1_PLAYER_UPGRADE_PROFIT_FACTOR", "0", "0"}, {"I_FREE_MONEY_COOLDOWN", "2147483647", "2147483647"},
        {"F_REST1_CLEANER_BASE_PROFIT", "0.5", "0.5"},      {"B_SHOW_TUTORIAL_VERSION2", "false", "false"},
        {"S_REST1_PLAYER_WASH_COST", R"("0;5")", "0;5"},
    };

    // The two passes swap the roles: the source under test sends the refused values, and the other
    // one sends the usable ones.
    for (const bool fromServer : {false, true}) {
        SCOPED_TRACE(fromServer ? "from the server" : "from the settings");
        std::vector<std::string> refused;
        for (const auto& c : cases) refused.push_back(fmt::format(R"("{}": {})", c.key, c.value));
        std::vector<std::string> taken;
        for (const auto& [key, value, held] : usable) taken.push_back(fmt::format(R"("{}": {})", key, value));
        // The settings' value is what a key keeps when the server's is refused.
        const test::LoopbackServer server(
            {.body = fmt::format(R"({{{}, "I_NIGHT_DURATION": -1}})", fmt::join(fromServer ? refused : taken, ", "))});
        host::Settings settings;
        // The settings hold a night of 30 in both passes and the server sends -1, so a refused
        // answer must leave 30 in place rather than fall to the default of 90.
        settings.Merge(fmt::format(R"({{"tuning": {{{}, "I_NIGHT_DURATION": 30}}, "tuningUrl": "{}"}})",
                                   fmt::join(fromServer ? taken : refused, ", "), server.Url()),
                       "test");

        const test::TempFolder folder;
        LaunchWithHost(settings, folder, [&](test::TestWorld& world) {
            for (const auto& c : cases) {
                EXPECT_EQ(Tuned(c.key), c.held) << c.key;
                // The log has to name the key, so that whoever wrote the value can find it.
                EXPECT_TRUE(world.Logged(fmt::format(R"("{}" is out of the range)", c.key))) << c.key;
            }
            for (const auto& [key, value, held] : usable) EXPECT_EQ(Tuned(key), held) << key;
            EXPECT_EQ(Tuned("I_NIGHT_DURATION"), "30");
            EXPECT_TRUE(world.Logged(R"("I_NIGHT_DURATION" is out of the range)"));
        });
    }
}

TEST(TuningFromOutside, AnAnswerTooLargeToBeReadBackIsRefusedAndTheLastGoodOneStays) {
    // The host reads no file of more than 1 MB.
    constexpr size_t Limit = 1 << 20;
    // Pads with spaces before the closing brace, so the JSON stays valid at an exact size. For a
    // night of 45 the start takes 23 bytes and the brace one, so the smallest size is 24; less
    // would wrap the unsigned subtraction.
    const auto answerOf = [](int night, size_t bytes) {
        std::string body = fmt::format(R"({{"I_NIGHT_DURATION": {})", night);
        body.append(bytes - body.size() - 1, ' ');
        return body + '}';
    };
    const test::TempFolder folder;
    test::LoopbackServer server({.body = answerOf(45, Limit)});
    host::Settings settings;
    settings.tuningUrl = server.Url();
    // The night stays 0 if the launch times out, which no expectation accepts.
    const auto nightAtLaunch = [&] {
        int night = 0;
        LaunchWithHost(settings, folder, [&](test::TestWorld&) { night = Config().NightDuration(); });
        return night;
    };
    const auto kept = folder.Path() / "tuning.json";

    // An answer of exactly the limit is still taken and kept.
    EXPECT_EQ(nightAtLaunch(), 45);
    server.SetAnswer({.status = 500});
    // With the server failing, 45 proves that the kept file of that size can be read back.
    EXPECT_EQ(nightAtLaunch(), 45);

    // Tries one byte too many and four times the limit. The new answer says 60, so 45 shows that
    // it was not used.
    for (const size_t bytes : {Limit + 1, 4 * Limit}) {
        SCOPED_TRACE(bytes);
        server.SetAnswer({.body = answerOf(60, bytes)});
        LaunchWithHost(settings, folder, [](test::TestWorld& world) {
            EXPECT_EQ(Config().NightDuration(), 45);
            EXPECT_TRUE(world.Logged("The tuning server's answer is ignored"));
        });
        // The kept file still has the size of the good answer, so it was neither overwritten nor
        // cut short.
        EXPECT_EQ(std::filesystem::file_size(kept), Limit);

        server.SetAnswer({.status = 500});
        EXPECT_EQ(nightAtLaunch(), 45);
    }
}

}  // namespace
}  // namespace game

/*
 * Tests RemoteConfigManagerManual from the request it sends to the values its getters return. The
 * fixture puts the store on the loader's root; a test calls Launch and then either lets Fetch run
 * a real request against a loopback server or hands an answer straight to OnValueFetched. Results
 * are read from the saved preferences through Stored, and from the log and exceptions gathered by
 * the test world. The last two tests fetch nothing and check defaults and lookups.
 */
#include <gmock/gmock.h>

#include "core/BareRestaurant.h"
#include "core/PlayerPrefsManager.h"
#include "manualconfig/RemoteConfigManagerManual.h"
#include "support/LoopbackServer.h"
#include "tuning/RemoteConfigManager.h"

namespace game {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;
using testing::Optional;
using Store = RemoteConfigManagerManual;
using Type = Store::UpgradeTypeEnum;

class ManualStore : public test::BareRestaurant {
protected:
    // Fetch searches the log for this text, so it has to be one that nothing else would write
    // there.
    static constexpr char Token[] = "SeCrEtId";

    void FurnishLoader(Ref<Object> root) override { root->AddChild("ManualStore")->Add<Store>(); }

    // Doubled braces are fmt's escape for single ones: the member "i_rv_timer":7 becomes
    // {"res":{"o_conf":{"i_rv_timer":7}}}.
    static std::string Answer(std::string_view members) {
        return fmt::format(R"({{"res":{{"o_conf":{{{}}}}}}})", members);
    }

    // Dropping keys with other prefixes lets tests compare the whole map, so an unexpected extra
    // entry of the store fails them too.
    static Keys Stored() {
        Keys keys = Prefs::All();
        std::erase_if(keys,
                      [](const auto& key) { return !key.first.starts_with("RC_") && !key.first.starts_with("ST_"); });
        return keys;
    }

    // The log is cleared before the request, or the "IsDone" line of an earlier fetch would end
    // the wait at once. The device id contains a space, '&' and '=' to show that it is escaped in
    // the query. A timeout in ASSERT_TRUE leaves this helper only; the calling test goes on.
    void Fetch(std::string url) {
        services.device.settings["manualConfigUrl"] = std::move(url);
        services.device.settings["manualConfigToken"] = Token;
        world->log.clear();
        Store::Instance()->FetchLocalDeviceData("a b&ti=x");
        ASSERT_TRUE(test::AwaitInRealTime([&] {
            world->Frames();
            return world->Logged("___IsDone: True");
        }));
        EXPECT_FALSE(world->Logged(Token));
    }
};

TEST_F(ManualStore, FetchesOverVerifiedHttpsAndStoresOnlyWhatTheAnswerCarries) {
    Launch();
    const LoopbackServer server({.body = Answer(R"("b_rest1_has_two_zones":true, "i_rv_timer":null, "":"4;3")")},
                                LoopbackServer::Scheme::Https);
    // std::size counts the terminating null, hence the minus one: 9 - 1 = 8 characters of scheme
    // are cut off. The address without a scheme must still reach the HTTPS server.
    const std::string host = server.Url().substr(std::size("https://") - 1);
    Fetch(host);
    EXPECT_TRUE(world->Logged("Connection Failed")) << "nobody vouches for the certificate";

    services.device.settings["trustedCertificates"] = server.CertificateFile();
    Fetch(host);
    // Index 0 is the second fetch: the one refused over its certificate left no request behind.
    EXPECT_EQ(server.Requests().at(0).target,
              "/qbappeverytime?cv=V4&ti=SeCrEtId&av=3.18&sv=3.0.1&ua=ANDROID"
              "&dbg=eyJyZXBvcnRpbmdfZGlzYWJsZWQiOnRydWV9&di=a%20b%26ti%3Dx");
    // The null member and the one with an empty name leave no entry. RC_FADF comes with the answer
    // itself, and the next test finds it even after an answer without values.
    EXPECT_EQ(Stored(), (Keys{{"RC__R1HOTZnz", 1}, {"RC_FADF", 1}}));
    EXPECT_EQ(PlayerPrefsManager::Instance()->areasMaxProgress[0], 100);
}

TEST_F(ManualStore, ABadAnswerStoresNothing) {
    // Failed logs "Connection Failed". Garbled raises one exception and logs no such line. Empty
    // does neither and stores RC_FADF alone. The shape decides: {"res":null} is Garbled, while a
    // bare null or an array as "res" is Empty.
    enum Outcome { Failed, Garbled, Empty };
    const std::string good = Answer(R"("i_night_duration":5)");
    const std::pair<LoopbackServer::Answer, Outcome> cases[] = {
        {{404, good}, Failed},
        {{200, ""}, Failed},
        {{200, "42"}, Garbled},
        {{200, good.substr(0, good.size() - 1)}, Garbled},
        {{200, R"({"res":null})"}, Garbled},
        {{200, "null"}, Empty},
        {{200, "[1]"}, Empty},
        {{200, R"({"res":[]})"}, Empty},
        {{200, "{}"}, Empty},
        {{200, R"({"res":{"o_conf":7}})"}, Empty},
    };
    Launch();
    LoopbackServer server({});
    for (const auto& [answer, outcome] : cases) {
        SCOPED_TRACE(answer.body);
        server.SetAnswer(answer);
        Fetch(server.Url());
        EXPECT_EQ(world->Logged("Connection Failed"), outcome == Failed);
        // The bool is compared as a number, so a garbled answer must raise exactly one exception
        // and the others none.
        EXPECT_EQ(world->TakeExceptions().size(), outcome == Garbled);
        EXPECT_EQ(Stored(), (outcome == Empty ? Keys{{"RC_FADF", 1}} : Keys()));
        // Without this the flag of an Empty case would still be there when the next case expects
        // no keys.
        Prefs::Delete("RC_FADF");
    }
    for (const std::string& url : {LoopbackServer::AbsentUrl(), std::string()}) {
        Fetch(url);
        EXPECT_TRUE(world->Logged("Connection Failed"));
    }
}

TEST_F(ManualStore, ConvertsEachMemberByTheKindOfItsKey) {
    using Cases = std::vector<std::pair<const char*, PrefValue>>;
    // Rows hold the key in the answer, the key in the preferences, and pairs of JSON value and
    // stored value. Whole numbers are cut toward zero: 90.9 gives 90 and 2147483647.5 still gives
    // INT_MAX, but 2147483648 does not fit and gives 0. Lists lose the entries that are not whole
    // numbers, so "1200;;abc; 900" becomes "1200;900". 4294967297 would wrap to 1 in 32 bits; it
    // must give an empty text.
    const std::tuple<const char*, const char*, Cases> keys[] = {
        {"b_limit_rv",
         "RC__LimitRV",
         {{"false", 0}, {R"("TRUE")", 1}, {R"(" False ")", 0}, {"0", 1}, {R"("")", 0}, {"[1]", 0}}},
        {"i_night_duration",
         "RC__ND",
         {{"90.9", 90}, {"-0.5", 0}, {R"("1e3")", 1000}, {"2147483648", 0}, {"2147483647.5", INT_MAX}, {"true", 0}}},
        {"f_player_base_speed", "RC__PBSpeed", {{"0.1", 0.1f}, {R"("2.5")", 2.5f}, {"1e39", 0.0f}, {R"("nan")", 0.0f}}},
        {"s_day_cooldown",
         "RC__DI",
         {{R"("1200;;abc; 900")", "1200;900"}, {"[1]", ""}, {"600", "600"}, {"2.5", ""}, {"4294967297", ""}}},
    };
    Launch();
    for (const auto& [answerKey, savedKey, cases] : keys) {
        for (const auto& [member, expected] : cases) {
            // Preferences are not cleared between members, so a 0 or empty text after a usable
            // value proves that the store really wrote it.
            Store::Instance()->OnValueFetched(Answer(fmt::format(R"("{}":{})", answerKey, member)));
            EXPECT_EQ(Stored().at(savedKey), expected) << answerKey << " " << member;
        }
    }
}

TEST_F(ManualStore, KeepsWhatItHadForAValueThatTheGameCannotUse) {
    // These values can be read but are negative, and unlike unreadable ones they must leave the
    // saved 12 alone. One negative entry rejects a whole list: of "900;-1" not even the 900 is
    // taken.
    const std::tuple<const char*, const char*, const char*, PrefValue> cases[] = {
        {"i_rest1_customer_base_profit", "RC__R1CustBP", "-2147483648", 12},
        {"i_night_duration", "RC__ND", R"("-2.5")", 12},
        {"f_player_base_speed", "RC__PBSpeed", "-0.5", 12.0f},
        {"s_day_cooldown", "RC__DI", R"("900;-1")", "12"},
    };
    Launch();
    for (const auto& [answerKey, savedKey, bad, good] : cases) {
        SCOPED_TRACE(answerKey);
        const std::string usable = std::holds_alternative<std::string>(good) ? R"("12")" : "12";
        Store::Instance()->OnValueFetched(Answer(fmt::format(R"("{}":{})", answerKey, usable)));
        world->log.clear();
        // The good i_rv_timer follows the bad member in the same answer, which shows that a
        // rejected value does not stop those after it.
        Store::Instance()->OnValueFetched(Answer(fmt::format(R"("{}":{}, "i_rv_timer":7)", answerKey, bad)));
        EXPECT_EQ(Stored().at(savedKey), good);
        EXPECT_EQ(Stored().at("RC__RVTimer"), PrefValue(7));
        EXPECT_TRUE(world->Logged(answerKey));
    }
}

TEST_F(ManualStore, SharesAllButFiveDefaultsWithTheOrdinaryTuning) {
    Launch();
    const auto tuning = RemoteConfigManager::Instance();
    std::vector<std::string> different;
// Both kinds of row in ManualValues.def end in the same comparison, since MANUAL_VALUE passes its
// property on to MANUAL_LIST. A property added there is compared without a change here, but must
// exist as a getter on both classes for this to compile.
#define MANUAL_VALUE(Kind, Property, ...) MANUAL_LIST(Property)
#define MANUAL_LIST(Property, ...) \
    if (Store::Property() != tuning->Property()) different.push_back(#Property);
#include "manualconfig/ManualValues.def"
    EXPECT_THAT(different, ElementsAre("ExtraFoodFirstTrigger", "ISCooldown", "ISFirstTrigger",
                                       "ResetISCooldownAfterRV", "DayIntervals"));
    // Reading the defaults must not save them as if they had been fetched.
    EXPECT_EQ(Stored(), Keys());
}

TEST_F(ManualStore, LooksUpByRestaurantAndSaturates) {
    // With CurrentLevelIndex at 2 the lookups use the R3 values. The saved list "5; 7;x;;9" is
    // read as 5, 7, 9: spaces are ignored, and entries that are no number are skipped.
    Launch({{"Loader_ISRMPD", 1}, {"CurrentLevelIndex", 2}, {"RC__R3PSC", ""}, {"RC__R3CMUSPDC", "5; 7;x;;9"}});
    EXPECT_THAT(Store::GetCleanBotUpgradeCost(Type::Range), Optional(ElementsAre(6000, 12000, 20000, 32000, 60000)));
    EXPECT_THAT(Store::GetProducerUpgradeCost(Store::ProducerName::DonutMachine, Type::Speed),
                Optional(ElementsAre(5, 7, 9)));
    EXPECT_EQ(Store::GetProducerUpgradeCost(Store::ProducerName::SpecialFood, Type::Wash),
              Store::R3SpecialFoodUpgradeCost());
    EXPECT_EQ(Store::GetPlayerMaxUpgradeLevel(Type::Stack), 1);
    EXPECT_EQ(Store::GetCustomerMaxUpgradeLevel(Type::Wash), 0);
    EXPECT_EQ(Store::GetCustomerBaseProfit(), 160);

    // Multiplying by INT_MAX overflows an int, so the profit must stop at the limit and not wrap
    // to a negative number. 1e38f itself fits a float, whose limit is about 3.4e38; the scaled
    // profit does not, and must come back as the largest float, not infinity.
    Store::SetR3IncomeMultiplier(INT_MAX);
    Store::SetR1CleanerBaseProfit(1e38f);
    EXPECT_EQ(Store::GetCustomerBaseProfit(), INT_MAX);
    EXPECT_EQ(Store::GetCleanerBaseProfit(), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace game

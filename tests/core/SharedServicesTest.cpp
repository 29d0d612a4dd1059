/*
 * Covers helpers that other game code shares: typed saved values, singletons, audio settings,
 * milestone counts, object pools, JSON arrays and child search. Each test stands alone, and those
 * that need objects or a save begin with a world of their own. Frames are run after a destruction
 * or a scene load so that its effects are in place before the checks.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/JsonHelper.h"
#include "core/PoolManager.h"
#include "core/Singleton.h"
#include "core/TransformDeepChildExtension.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using namespace game;

TEST(SavedValue, ReadsWhatASaveMayHold) {
    TestWorld world;
    // A saved 2 is true as a bool but not as ExactlyOne. The default of true does not help there,
    // since it counts only when the key is absent.
    Prefs::SetInt("flag", 2);
    EXPECT_TRUE(SavedValue<bool>("flag").Get());
    EXPECT_FALSE(SavedValue<ExactlyOne>("flag", true).Get());
    EXPECT_TRUE(SavedValue<ExactlyOne>("absent", true).Get());

    const SavedValue<int64_t> stamp("stamp", 7);
    // Five billion does not fit an int, so the value is kept as text. Text that is no number reads
    // as the default 7.
    stamp.Set(5'000'000'000);
    EXPECT_EQ(Prefs::GetString("stamp"), "5000000000");
    EXPECT_EQ(stamp.Get(), 5'000'000'000);
    Prefs::SetString("stamp", "noon");
    EXPECT_EQ(stamp.Get(), 7);

    // The absent key starts from its default, and the sum stops at INT_MAX instead of wrapping.
    EXPECT_EQ(SavedValue<int>("count", INT_MAX - 1).Add(5), INT_MAX);
}

class Lonely final : public Singleton<Lonely> {};

TEST(Singleton, PrefersTheScenesAndOtherwiseCreatesOneThatLasts) {
    TestWorld world([](Ref<Object> root) { root->AddChild("Placed")->Add<Lonely>(); });
    EXPECT_EQ(Lonely::Instance()->Owner()->name, "Placed");
    Destroy(Lonely::Instance()->Owner());
    world.Frames();
    // Existing only looks, whereas Instance would create a new one here and hide the fact that the
    // first is gone.
    EXPECT_FALSE(Lonely::Existing());

    const auto created = Lonely::Instance();
    Scenes::Load(0);
    world.Frames();
    ASSERT_TRUE(created);
    EXPECT_EQ(Lonely::Instance(), created);
}

TEST(AudioManager, LoadsAndSavesItsSettings) {
    TestWorld world;
    Prefs::SetInt("SET_MUS", 2);
    const auto audio = Spawn("Audio")->Add<AudioManager>();
    EXPECT_FALSE(audio->Music());
    // The default of -1 tells a written 0 from a key that was never saved.
    EXPECT_EQ(Prefs::GetInt("SET_MUS", -1), 0);
    EXPECT_EQ(Audio::MixerParameter("MusicVolume"), -80);
    EXPECT_TRUE(audio->SFX());

    audio->MusicToggle(true);
    EXPECT_EQ(Audio::MixerParameter("MusicVolume"), -10.47f);
    EXPECT_EQ(Prefs::GetInt("SET_MUS", -1), 0);
}

TEST(EventManager, TakesOneMilestoneAPassAndGoesOnBeyondItsList) {
    TestWorld world([](Ref<Object> root) { root->AddChild("Events")->Add<EventManager>(); });
    world.Wait(1);
    EventManager::Instance()->SetPlayerTrashCount(2500);
    // 2500 is past several milestones at once, yet a 10 s pass moves on by just one. 3000 is not
    // reached, so the last pass changes nothing and the index stays at 7.
    for (const int next : {5, 50, 200, 500, 1000, 2000, 3000, 3000}) {
        world.Wait(10);
        EXPECT_EQ(Prefs::GetInt("PNCumTrCount"), next);
    }
    EXPECT_EQ(Prefs::GetInt("PTrCountIndex"), 7);
    EXPECT_EQ(Prefs::GetInt("PTrCount"), 2500);
    EXPECT_EQ(Prefs::GetInt("CTrCountIndex"), 0);
}

TEST(PoolManager, KeepsReturnedMoneyBeyondTheLifeOfItsCarrier) {
    TestWorld world;
    const auto pools = Spawn("Pools")->Add<PoolManager>();
    pools->collectableMoneyPrefab = [] { return Object::Create("Bill"); };

    const Ref<Object> bill = pools->CollectableMoneyPool.Get();
    const Ref<Object> carrier = Spawn("Carrier");
    bill->SetParent(carrier);
    bill->SetLocalScale(0.1f);
    // Release has to take the bill off its carrier, because destroying an object destroys its
    // children too. The 0.1 scale must not reach the next user either.
    pools->CollectableMoneyPool.Release(bill);
    Destroy(carrier);
    world.Frames();

    ASSERT_EQ(pools->CollectableMoneyPool.Get(), bill);
    EXPECT_TRUE(bill->ActiveInHierarchy());
    EXPECT_EQ(bill->LocalScale(), Vec3(1));
}

TEST(JsonHelper, WrapsArraysAndSurvivesDamage) {
    EXPECT_EQ(JsonHelper::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson<int>({1, 2}, true)), (std::vector{1, 2}));
    // Empty text, a missing list, a bare array, a wrong element type and a cut-off text all give
    // an empty vector and no exception.
    for (const char* damaged : {"", "{}", "[1]", R"({"Items":["x"]})", R"({"Items":[1)"}) {
        EXPECT_TRUE(JsonHelper::FromJson<int>(damaged).empty()) << damaged;
    }
}

TEST(FindDeepChild, SearchesBreadthFirstFromTheParent) {
    TestWorld world;
    const Ref<Object> top = Spawn("Top");
    // A depth-first search would meet this deeper "Content" first, since its branch was added
    // earlier.
    top->AddChild("First")->AddChild("Content");
    const Ref<Object> shallow = top->AddChild("Content");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(top, "Content"), shallow);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(top, "Top"), top);
    EXPECT_FALSE(TransformDeepChildExtension::FindDeepChild(top, "content"));
}

}  // namespace
}  // namespace test

/*
 * Launches a restaurant from a prepared save, walks the player onto what lies about in it, and
 * compares what is shown with the counts the game keeps. Objects are looked up by name and
 * managers through their instances, so a test opens its game before it asks for either. Two tests
 * load the area again within the same game, which separates what must last, the count of finds,
 * from what must start afresh, the reward box. The third watches a showcase model and its light in
 * restaurants 1 to 4.
 */
#include "core/GameManager.h"
#include "core/Loader.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "play/Panels.h"
#include "player/ZoomManager.h"
#include "progression/shop/ShopPlayerSkin.h"

namespace test {
namespace {

using namespace game;

std::string CounterText(PlayTest& game) { return game.Find<Text>("LostObjects")->text; }

TEST(FindsPlay, ALostObjectFliesIntoTheCounterAndCountsOnce) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerZone2"}));
    // Nothing has been found yet, so there is no count to show.
    game.Wait(3s);
    EXPECT_FALSE(IsShown("LostObjects"));

    // The first object is visited twice: the count goes 0, 1, 1, 2, so a second touch must add
    // nothing.
    for (const auto& [find, count] :
         {std::pair{"BurgerLostObject1", 1}, {"BurgerLostObject1", 1}, {"BurgerLostObject2", 2}}) {
        game.Walk(game.Find(find)->Position());
        // Asked on arrival, before the wait, because the counter has to be up while the find is
        // still flying.
        EXPECT_TRUE(IsShown("LostObjects")) << "the find flies to a counter that is not there";
        game.Wait(1s);
        EXPECT_FALSE(IsShown(std::string(find) + "Find"));
        EXPECT_EQ(GameManager::Instance()->LostObjectCount(), count) << find;
        EXPECT_EQ(CounterText(game), std::to_string(count));
    }

    // Once anything has been found, the counter is there from the start of every later visit.
    Loader::Instance()->LoadArea(RestaurantName::Restaurant1);
    // The loop left this find hidden, so seeing it again shows that the new scene has come up.
    ASSERT_TRUE(game.RunUntil([] { return IsShown("BurgerLostObject1Find"); }, 10s));
    game.Frames();
    EXPECT_TRUE(IsShown("LostObjects"));
}

TEST(FindsPlay, ARewardBoxOpensItsSkinPanelOncePerSceneLoad) {
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerZone2"}));
    const Vec3 box = game.Find("BurgerRewardBox")->Position();
    const Vec3 aside = box + AxisZ * -4.0f;

    for (int load = 0; load < 2; ++load) {
        game.Walk(aside);
        ASSERT_TRUE(IsShown("BurgerRewardBoxGift"));
        EXPECT_FALSE(IsShown("RewardSkinPanel"));
        game.Walk(box);
        ASSERT_TRUE(game.RunUntil([] { return IsShown("RewardSkinPanel"); }, 3s));
        EXPECT_FALSE(IsShown("BurgerRewardBoxGift"));
        // The cowboy, which restaurant 1's coins buy.
        EXPECT_TRUE(Reads(game, "+%5 速度") && Reads(game, "+1 容量"));
        Press(game, "Close");
        EXPECT_FALSE(IsShown("RewardSkinPanel"));

        // Stepping four units off and back on touches the box anew, and the two seconds give a
        // second panel time to appear.
        game.Walk(aside);
        game.Walk(box);
        game.Wait(2s);
        EXPECT_FALSE(IsShown("RewardSkinPanel")) << "it opened twice";
        Loader::Instance()->LoadArea(RestaurantName::Restaurant1);
        // Opening the box hid the gift, so its return marks the fresh scene for the next round.
        ASSERT_TRUE(game.RunUntil([] { return IsShown("BurgerRewardBoxGift"); }, 10s));
        game.Wait(1s);
    }
}

class ShowcasePlay : public testing::TestWithParam<int> {};

TEST_P(ShowcasePlay, ASkinWalksOnTheSpotUnderALightThatChangesColourEveryFrame) {
    const std::string firstTable = PlanOf(GetParam()).zones.front().firstBlock;
    PlayTest game = OpenRestaurant(SaveIn(GetParam(), {firstTable}));
    // Keeps what stands before "Table": a block named BurgerTable1 leads to BurgerShowcase.
    const auto model = game.Find<ShopPlayerSkin>(firstTable.substr(0, firstTable.find("Table")) + "Showcase");
    ASSERT_TRUE(model->ActiveAndEnabled());
    EXPECT_TRUE(model->Get<Animator>()->GetBool("Walk"));
    const Vec3 place = model->Position();

    const Ref<MeshRenderer> light = ZoomManager::Instance()->rend;
    ASSERT_TRUE(light && light->Owner()->IsUnder(model->Owner()->Parent()));
    std::vector<Color> colours;
    for (int frame = 0; frame < 5; ++frame) {
        game.Frames();
        colours.push_back(light->color);
    }
    for (size_t i = 1; i < colours.size(); ++i) {
        EXPECT_NE(colours[i], colours[i - 1]);
        EXPECT_EQ(colours[i].a, 1);
        EXPECT_GE(std::min({colours[i].r, colours[i].g, colours[i].b}), 0);
        EXPECT_LE(std::max({colours[i].r, colours[i].g, colours[i].b}), 1);
    }
    game.Wait(2s);
    EXPECT_EQ(model->Position(), place);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, ShowcasePlay, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace test

/*
 * Checks which scene the loader opens from the saved position, and how it moves to another
 * restaurant. The saved number is a zero-based position in the tuned order, not a restaurant
 * number, so the order has to be set before Launch reads it.
 */
#include "core/BareRestaurant.h"
#include "core/Loader.h"
#include "engine/ui/Widgets.h"

namespace test {
namespace {

using namespace game;

using LoaderTest = BareRestaurant;

TEST_F(LoaderTest, OpensTheSceneOfTheSavedPosition) {
    // Restaurants 2, 3 and 4 live in scenes 3, 4 and 5. A position that leads to nothing playable
    // falls back to the first playable entry: "5;0;3" gives 3. With no such entry, as in "7", it
    // is Restaurant1.
    const struct {
        const char* order;
        int position;
        RestaurantName restaurant;
        int scene;
    } cases[] = {
        {"1;2;3;4", 0, RestaurantName::Restaurant1, TutorialScene},
        {"3;1;2;4", 0, RestaurantName::Restaurant3, 4},
        {"3;1;2;4", 3, RestaurantName::Restaurant4, 5},
        // Positions that name nothing playable.
        {"2;1", -1, RestaurantName::Restaurant2, 3},
        {"5;0;3", 9, RestaurantName::Restaurant3, 4},
        {"2;5", 1, RestaurantName::Restaurant2, 3},
        {"7", 0, RestaurantName::Restaurant1, TutorialScene},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        services.tuning.Set<std::string>("S_RESTAURANTS_ORDER", c.order);
        Launch({{"Loader_ISRMPD", 1}, {"CurrentLevelIndex", c.position}});
        EXPECT_EQ(Game()->CurrentArea(), c.restaurant);
        EXPECT_EQ(Scenes::Current(), c.scene);
    }
}

TEST_F(LoaderTest, MigratesAnOldSceneIndexOnce) {
    Launch({{"CurrentSceneIndex", 4}});
    // Scene 4 is that of Restaurant3, at position 2. The second launch finds a position already
    // saved, so the old index 3 is ignored.
    EXPECT_EQ(Prefs::GetInt("CurrentLevelIndex"), 2);
    Launch({{"CurrentSceneIndex", 3}});
    EXPECT_EQ(Prefs::GetInt("CurrentLevelIndex"), 2);
}

TEST_F(LoaderTest, FadesToAnotherRestaurantAndRefusesUnplayableOnes) {
    services.tuning.Set<std::string>("S_RESTAURANTS_ORDER", "3;5;2");
    Launch();
    const auto loader = Loader::Instance();
    // Restaurant5 is in the order but cannot be played, and Restaurant4 is not in the order.
    loader->LoadArea(RestaurantName::Restaurant5);
    loader->LoadArea(RestaurantName::Restaurant4);
    EXPECT_EQ(Prefs::GetInt("CurrentLevelIndex"), 0);

    // While the launch is still fading in, whose end must not hide the panel.
    world->Wait(0.3);
    loader->LoadArea(RestaurantName::Restaurant2);
    // The position is saved on the call, well before the scene changes.
    EXPECT_EQ(Prefs::GetInt("CurrentLevelIndex"), 2);
    world->Wait(0.4);
    EXPECT_TRUE(loader->fadePanel->Owner()->ActiveSelf());
    EXPECT_EQ(Scenes::Current(), 4);
    world->Wait(0.8);
    EXPECT_EQ(Scenes::Current(), 3);
    EXPECT_FALSE(loader->fadePanel->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace test

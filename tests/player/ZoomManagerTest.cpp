/*
 * Sends the camera to requested sights, to a wide view and to other targets, and checks where it
 * arrives, when, and whether the player is frozen meanwhile. Requests go straight into zoomArray
 * and are worked off as time runs. The expected points follow from the camera's offset to its
 * target: 18 back in the normal view, at a resting height of 19.
 */
#include "core/BareRestaurant.h"
#include "player/ZoomManager.h"

namespace test {
namespace {

using namespace game;

class Zoom : public BareRestaurant {
protected:
    Ref<ZoomManager> zoom;
    Vec3 home;
    int arrivals = 0;
    int returns = 0;

    void SetUp() override {
        Launch();
        zoom = ZoomManager::Instance();
        home = zoom->Position();
        zoom->ZoomEndEvent.Add([this] { ++arrivals; });
        zoom->ZoomFinishedEvent.Add([this] { ++returns; });
    }

    Ref<Object> Request(Vec3 at) {
        const Ref<Object> sight = Spawn("Sight");
        sight->SetPosition(at);
        zoom->zoomArray.push_back(sight);
        return sight;
    }

    // Succeeds as soon as the camera is within 0.001 of the point. With 0 seconds it leaves no
    // time to travel and so tests the present position.
    bool Reaches(Vec3 point, double seconds) {
        return world->RunUntil([&] { return glm::distance(zoom->Position(), point) < 0.001f; }, seconds);
    }
};

TEST_F(Zoom, VisitsEveryRequestAndReturnsOnce) {
    // Lets the next request set the height too: the sight at (10, 4, 30) puts the camera at (10,
    // 4, 12). The setting is spent on that request, so the second sight at height 0 leaves the
    // camera at 4.
    zoom->SetChangeYPos(true);
    Request({10, 4, 30});
    Request({-5, 0, 0});
    ASSERT_TRUE(Reaches({10, 4, 12}, 1.1));
    EXPECT_TRUE(Player()->Stop());
    ASSERT_TRUE(Reaches({-5, 4, -18}, 1.6)) << "the second has the default settings";
    EXPECT_EQ(returns, 0);

    world->Wait(1.2);
    EXPECT_TRUE(zoom->zoomArray.empty());
    // The list is empty while the camera is still on its way home, and the player must stay frozen
    // until it is there.
    EXPECT_TRUE(Player()->Stop());
    world->Wait(0.4);
    EXPECT_TRUE(Reaches(home, 0));
    EXPECT_FALSE(Player()->Stop());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(returns, 1);
}

TEST_F(Zoom, ADestroyedLastTargetBringsBackOnlyACameraThatIsAway) {
    Request({10, 0, 30});
    Destroy(Request({20, 0, 0}));
    Destroy(Request({30, 0, 0}));
    world->Wait(3);
    EXPECT_TRUE(Reaches(home, 0));
    EXPECT_FALSE(Player()->Stop());
    EXPECT_EQ(returns, 1);

    // Added anew, so that another raise would be counted even if the first one had used up the
    // handler from SetUp.
    zoom->ZoomFinishedEvent.Add([this] { ++returns; });
    // The camera is at home and its one target is gone, so there is no trip to end and no right to
    // release the player.
    Player()->StopMovement(true);
    Destroy(Request({20, 0, 0}));
    world->Wait(1.5);
    EXPECT_TRUE(zoom->zoomArray.empty());
    EXPECT_TRUE(Player()->Stop()) << "it was frozen by somebody else";
    EXPECT_EQ(returns, 1);
}

TEST_F(Zoom, ASlowReturnDoesNotReleaseThePlayerDuringTheNextRequest) {
    // Makes the way back long enough for the next request to arrive during it. The end of the old
    // return must not unfreeze the player under the new one.
    zoom->SetDuration(1.4f);
    Request({10, 0, 30});
    ASSERT_TRUE(world->RunUntil([&] { return zoom->zoomArray.empty(); }));
    Request({-5, 0, 0});
    ASSERT_TRUE(Reaches({-5, 19, -18}, 3));
    world->Wait(0.8);
    EXPECT_TRUE(Player()->Stop());
}

TEST_F(Zoom, TogglesTheWideViewAndIgnoresPressesMeanwhile) {
    zoom->ToggleZoom();
    world->Wait(0.5);
    // Comes in the middle of the movement. If it counted, the camera would end up at home and not
    // in the wide view.
    zoom->ToggleZoom();
    world->Wait(2);
    EXPECT_TRUE(Reaches(home + Vec3(0, 12, -12.5f), 0));

    Request({0, 0, 50});
    // In the wide view the camera stops 20 short of the sight and keeps its height of 19 + 12 =
    // 31.
    EXPECT_TRUE(Reaches({0, 31, 30}, 1.1));
    world->Wait(2);
    zoom->ToggleZoom();
    EXPECT_TRUE(Reaches(home, 1.1));
}

TEST_F(Zoom, FollowsAnotherTargetWhileThePlayerIsFrozen) {
    const Ref<Object> investor = Spawn("Investor");
    investor->SetPosition({8, 0, 0});
    zoom->ChangeTarget(investor);
    world->Wait(0.1);
    EXPECT_TRUE(Player()->Stop());
    EXPECT_LT(zoom->Position().x, 5) << "smoothly";
    EXPECT_TRUE(Reaches(home + Vec3(8, 0, 0), 1.6));

    zoom->ResetTargetToPlayer();
    EXPECT_FALSE(Player()->Stop());
    EXPECT_TRUE(Reaches(home, 1.6));
}

}  // namespace
}  // namespace test

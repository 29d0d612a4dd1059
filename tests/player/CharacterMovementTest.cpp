/*
 * Drives the player with queued keys and touches and compares the distance covered with the speed
 * that upgrades, boosters and water should give. Walk measures one second of a held key, so its
 * result reads directly as units per second. The last test stops at TouchManager and checks the
 * stick values alone.
 */
#include "core/BareRestaurant.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "player/StackManager.h"
#include "player/TouchManager.h"
#include "player/WaterZones.h"
#include "progression/meta/MetaManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace test {
namespace {

using namespace game;

class Walking : public BareRestaurant {
protected:
    void SetUp() override { Launch(); }

    /// The way that one second of a key takes the player.
    Vec3 Walk(Key key) {
        // Two more frames follow the release, so that the player has come to a halt before the
        // position and the idle animation are read.
        const Vec3 from = Player()->Position();
        Input::QueueKey(key, true);
        world->Wait(1);
        Input::QueueKey(key, false);
        world->Frames(2);
        return Player()->Position() - from;
    }
};

TEST_F(Walking, GoesWhereTheCameraLooksAtTheUpgradedSpeed) {
    const float speed = Player()->Get<UpgradeManager>()->Speed();
    const Vec3 way = Walk(Key::Up);
    EXPECT_NEAR(way.z, speed, 0.01f);
    EXPECT_EQ(way.y, 0);
    EXPECT_TRUE(Player()->anim->GetBool("Idle"));

    MetaManager::Instance()->SetPlayerSpeedMultiplier(2);
    // Left is negative x, twice as far in the same second. The player ends up facing 270 degrees,
    // and the idle pose is now the skating one.
    EXPECT_NEAR(Walk(Key::Left).x, -2 * speed, 0.01f);
    EXPECT_NEAR(Player()->Owner()->Euler().y, 270, 1);
    EXPECT_TRUE(Player()->anim->GetBool("SkateIdle"));
}

TEST_F(Walking, StandsStillWhileCelebratingAnUpgrade) {
    // Without the upgrade flag the check must not freeze anybody.
    Player()->CheckIfPlayerUpgraded();
    EXPECT_FALSE(Player()->Stop());

    Player()->Get<UpgradeManager>()->SetIsUpgraded(true);
    Player()->CheckIfPlayerUpgraded();
    // The key is held during the celebration and has no effect. After another second of waiting
    // the player can walk again.
    EXPECT_EQ(Walk(Key::Up), Vec3(0));
    world->Wait(1);
    EXPECT_GT(Walk(Key::Up).z, 1);
}

TEST_F(Walking, SwimsSlowerInWater) {
    Player()->Owner()->tag = Tags::Swimmer;
    const Ref<Object> pool = Panel("Pool");
    const auto volume = pool->Add<BoxCollider>();
    volume->isTrigger = true;
    // Wide enough that the player is still in the water after a second of swimming.
    volume->size = Vec3(100);
    pool->Add<Water>();
    pool->SetActive(true);
    world->Wait(0.1);
    EXPECT_TRUE(Player()->anim->GetBool("IdleSwim"));
    EXPECT_NEAR(Walk(Key::Up).z, 0.7f * Player()->RunSpeed(), 0.01f);

    Player()->Owner()->SetPosition({500, 0, 0});
    world->Wait(0.1);
    EXPECT_FALSE(Player()->InWater());
}

TEST_F(Walking, ADragDeflectsByItsLength) {
    const auto touch = TouchManager::Instance();
    Input::QueueTouch(0, TouchPhase::Began, {500, 500});
    world->Frames();
    touch->MouseDown();
    // The finger moves 250 to the right and 30 down. Down gives -0.3, so 100 would be a full
    // deflection, and the 250 are cut to 1. Each axis is limited by itself, otherwise Z would
    // shrink too.
    Input::QueueTouch(0, TouchPhase::Moved, {750, 470});
    world->Frames();
    touch->MouseDrag();
    EXPECT_FLOAT_EQ(touch->X, 1);
    EXPECT_FLOAT_EQ(touch->Z, -0.3f);
}

}  // namespace
}  // namespace test

/*
 * Plays tweens on a test world's clock and compares places, scales and completion counts at chosen
 * moments. Since time passes only through Wait, the expected values can be worked out by hand from
 * duration, delay and easing.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using test::TestWorld;

TEST(Tween, ReadsItsStartAfterTheDelayAndGoesOnWhileHidden) {
    TestWorld world;
    const Ref<Object> box = Spawn("box");
    int completions = 0;
    Tween::Move(box, {10, 0, 0}, 1).Ease(Ease::Linear).Delay(1).OnComplete([&] { ++completions; });
    world.Wait(0.5);
    // Moved during the delay, so the tween starts from 6. At 1.5 s it is halfway from 6 to 10,
    // which is 8.
    box->SetPosition({6, 0, 0});
    box->SetActive(false);

    world.Wait(1);
    EXPECT_NEAR(box->Position().x, 8, 1e-3);
    world.Wait(0.5);
    EXPECT_EQ(box->Position().x, 10);
    world.Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, NeverCompletesForADeadTargetOrOwner) {
    TestWorld world;
    const Ref<Object> doomed = Spawn("doomed");
    const Ref<Object> survivor = Spawn("survivor");
    const Tween tween = Tween::Scale(doomed, 2, 1).OnComplete([] { FAIL(); });
    // The callback belongs to `doomed`, the tween to `survivor`: the death at 0.5 s silences the
    // callback, but the scale still arrives at 2.
    Tween::Scale(survivor, 2, 1).OnComplete(doomed, [] { FAIL(); });
    Destroy(doomed, 0.5f);
    world.Wait(2);

    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(survivor->LocalScale(), Vec3(2));
    EXPECT_THROW(Tween::Scale(doomed, 1, 1), Error);
}

TEST(Tween, JumpsInAnArcAndAYoyoComesBack) {
    TestWorld world;
    const Ref<Object> coin = Spawn("coin");
    Tween::Jump(coin, {4, 0, 0}, 2, 1, 1);
    Tween::Scale(coin, 3, 0.5f).Loops(2, Loop::Yoyo);
    world.Wait(0.5);
    // Halfway, the jump is 2 along its 4 units and at its full height of 2, just as the first yoyo
    // leg ends at scale 3.
    EXPECT_LT(glm::distance(coin->Position(), Vec3(2, 2, 0)), 1e-3f);
    EXPECT_NEAR(coin->LocalScale().x, 3, 1e-3);

    world.Wait(0.5);
    EXPECT_EQ(coin->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(coin->LocalScale(), Vec3(1));
}

TEST(Tween, ASequencePlaysItsStepsInTurnAndLoops) {
    TestWorld world;
    const Ref<Object> star = Spawn("star");
    int rounds = 0;
    const Tween pulse = Tween::Sequence(star)
                            .Append(Tween::Scale(star, 2, 1))
                            .Join(Tween::MoveY(star, 5, 1))
                            .Append(Tween::Scale(star, 1, 1).Ease(Ease::Linear).OnComplete([&] { ++rounds; }))
                            .Loops(Tween::Forever);
    // A round lasts 2 s, as the joined move runs alongside the first scale. After 5.5 s two rounds
    // are done and the third is halfway back from 2 to 1.
    world.Wait(5.5);
    EXPECT_NEAR(star->LocalScale().x, 1.5f, 1e-3);
    EXPECT_EQ(star->Position().y, 5);
    EXPECT_EQ(rounds, 2);

    pulse.Kill();
    world.Wait(2);
    EXPECT_EQ(rounds, 2);
}

}  // namespace

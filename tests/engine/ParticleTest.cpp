/*
 * Plays particle systems in a test world and counts their particles as time passes. The fixture
 * holds one system on one object; the tests set its style, start it by Play, Emit or enabling, and
 * then wait.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    test::TestWorld world;
    Ref<Object> effect = Spawn("Effect");
    Ref<ParticleSystem> system = effect->Add<ParticleSystem>();
};

TEST_F(Particles, ABurstPlaysOutAndTakesItsObjectAlongWithoutUsingTheRulesLuck) {
    const Ref<ParticleSystem> below = effect->AddChild("Sparks")->Add<ParticleSystem>();
    system->style.burst = 10;
    below->style.burst = 3;
    system->destroyWhenDone = true;
    // A copy of the shared generator. If both give the same next number at the end, the effect has
    // drawn none from the shared one.
    Generator luck = Random::Shared();

    system->Play();
    world.Wait(0.5);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_EQ(below->ParticleCount(), 3);
    world.Wait(0.6);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(ParticleSystem::Busy().empty());
    EXPECT_EQ(Random::Shared().Next(), luck.Next());
}

TEST_F(Particles, ALoopRunsUntilItIsStoppedOrHidden) {
    system->style.rate = 20;
    system->style.loops = true;
    system->Play();
    world.Wait(5);
    // Twenty a second that level off at twenty live for about one second each, so half of them are
    // left half a second after the stop.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    world.Wait(0.5);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);

    system->playOnEnable = true;
    effect->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    effect->SetActive(true);
    world.Wait(0.5);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

TEST_F(Particles, AnEmittedOneRests) {
    system->style.gravity = 10;
    system->Emit({1, 0, 2}, 90);
    world.Wait(0.5);
    const Particle print = system->Particles().at(0);
    // Even with gravity set, an emitted particle must stay exactly where it was put.
    EXPECT_EQ(print.origin + print.travel, Vec3(1, 0, 2));
    EXPECT_EQ(print.angle, 90);
}

}  // namespace
}  // namespace engine

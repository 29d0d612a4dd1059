/*
 * Sets flags on the animators of guests, staff and a skin, lets the world run, and checks which
 * state is then shown. Old flags such as Walk may still be set when a cue flag says otherwise, and
 * the cue has to win. Two more tests cover a model whose character leaves the water, and pets,
 * which are driven by triggers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/models/People.h"
#include "player/IWaterAnim.h"
#include "support/TestWorld.h"

namespace content {
namespace {

Ref<Object> Guest() { return MakeCustomerModel(0); }
Ref<Object> Cleaner() { return MakeStaffModel(Job::Cleaner, Theme::Seaside); }
Ref<Object> Hero() { return SkinModel("boy")(); }

// Stands in for a character that can swim. It starts in the water and changes only when the test
// says so.
class Bather final : public Component, public IWaterAnim {
public:
    bool InWater() const override { return inWater; }
    void SetInWater(bool value) override { inWater = value; }

private:
    bool inWater = true;
};

TEST(People, ShowTheRightPoseDespiteStaleFlags) {
    // Swim beats Walk and Carry while moving, but CueAshore cancels it: "Swim Walk CueMoving
    // CueAshore" ends in Walk. For the skin, CueLaden decides whether something is carried:
    // FrontCarryRun with CueStanding gives IdleCarry with it and Idle without it.
    const struct {
        Template model;
        const char* flags;
        const char* state;
    } cases[] = {
        {Guest, "Walk CueMoving", "Walk"},
        {Guest, "Walk CueStanding", "Idle"},
        {Guest, "IdleCarry CueStanding", "IdleCarry"},
        {Guest, "Idle Carry CueMoving", "Carry"},
        {Guest, "Idle Carry CueStanding", "IdleCarry"},
        {Guest, "Idle Walk SitTable Eat CueStanding", "Eat"},
        {Guest, "Carry Swim CueMoving", "Swim"},
        {Guest, "Swim Lay1 CueStanding", "Lay1"},
        {Guest, "Swim Lay1 CueMoving", "Swim"},
        {Guest, "Swim Walk CueMoving CueAshore", "Walk"},
        {Cleaner, "Walk Swim CueMoving", "Swim"},
        {Cleaner, "Walk Swim IdleSwim CueStanding", "IdleSwim"},
        {Cleaner, "Idle Swim IdleSwim CueStanding CueAshore", "Idle"},
        {MakeCourierModel, "Walk IdleCarry CueStanding", "IdleCarry"},
        {MakeInvestorModel, "Idle Walk CueMoving", "Walk"},
        {Hero, "Happy", "Happy"},
        {Hero, "Walk", "Walk"},
        {Hero, "Walk FrontCarryIdle CueMoving", "Walk"},
        {Hero, "Idle Walk_Carry CueMoving CueLaden", "Vacuum"},
        {Hero, "Idle CueStanding CueLaden", "IdleCarry"},
        {Hero, "FrontCarryRun CueStanding CueLaden", "IdleCarry"},
        {Hero, "Idle FrontCarryRun CueStanding", "Idle"},
        {Hero, "Idle SkateIdle SkateRun CueMoving", "SkateRun"},
        {Hero, "Walk SkateIdle CueStanding", "SkateIdle"},
        {Hero, "SkateRun FrontCarryRun CueMoving CueLaden", "SkateCarry"},
        {Hero, "SkateRun FrontCarryRun CueMoving CueLaden CueAfoot", "Carry"},
        {Hero, "Walk Swim CueMoving", "Swim"},
        {Hero, "Walk Swim IdleSwim CueStanding", "IdleSwim"},
        {Hero, "Swim Walk_Carry CueMoving CueAshore", "Vacuum"},
    };
    test::TestWorld world;
    for (const auto& [model, flags, state] : cases) {
        // Each case gets a new model, so no flag carries over from the case before.
        const Ref<Animator> animator = Instantiate(model)->Get<Animator>();
        std::istringstream words(flags);
        for (std::string flag; words >> flag;) animator->SetBool(flag, true);
        world.Frames();
        EXPECT_EQ(animator->CurrentState(), state) << animator->Owner()->name << ": " << flags;
    }
}

TEST(People, StopSwimmingWhenTheirCharacterLeavesTheWater) {
    test::TestWorld world;
    const Ref<Bather> bather = Spawn("Bather")->Add<Bather>();
    const Ref<Animator> animator = Instantiate(Guest, bather->Owner())->Get<Animator>();
    animator->SetBool("Walk", true);
    animator->SetBool("Swim", true);
    world.Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Swim");

    // Walk and Swim both stay set. Only the answer of InWater changes, so the switch to Walk must
    // come from there.
    bather->SetInWater(false);
    world.Frames();
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST(People, PetsRunUntilTheyAreToldToStop) {
    test::TestWorld world;
    const Ref<Animator> animator = Instantiate(PetModel("duck"))->Get<Animator>();
    // The trigger is set once, so Run has to last by itself through the wait.
    animator->SetTrigger("Run");
    world.Wait(10);
    EXPECT_EQ(animator->CurrentState(), "Run");

    // The trigger is called "Idle A", but the state it leads to is "Idle".
    animator->SetTrigger("Idle A");
    world.Frames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

}  // namespace
}  // namespace content

/*
 * Runs physics one step at a time and checks which trigger calls arrive, and in what order.
 * Objects made through the fixture carry a Listener that writes into the fixture's one `heard`
 * list: "a+b" when a hears b enter, "a-b" when it hears b leave. Step runs a single physics step,
 * then returns the list and empties it, so an expectation sees what was heard since the Step
 * before. Stays are only counted, so they don't show up in the list.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onEnter;
    int stays = 0;

private:
    void OnTriggerEnter(Ref<Collider> other) override {
        heard->push_back(Owner()->name + "+" + other->Owner()->name);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { heard->push_back(Owner()->name + "-" + other->Owner()->name); }
};

class Triggers : public testing::Test {
protected:
    template <class Shape>
    Ref<Shape> Make(std::string name, float x, bool isTrigger) {
        const Ref<Object> object = Spawn(std::move(name));
        object->SetPosition({x, 0, 0});
        // The listener uses this pointer without a null check, so it has to be set before the
        // first step.
        object->Add<Listener>()->heard = &heard;
        const Ref<Shape> shape = object->Add<Shape>();
        shape->isTrigger = isTrigger;
        return shape;
    }
    Ref<BoxCollider> Zone(std::string name, float x = 0) { return Make<BoxCollider>(std::move(name), x, true); }
    Ref<SphereCollider> Ball(std::string name, float x = 0) { return Make<SphereCollider>(std::move(name), x, false); }

    std::vector<std::string> Step() {
        Physics::Step(Time::PhysicsStep);
        return std::exchange(heard, {});
    }

    // Declared before `world`, so it is destroyed after it: listeners that are still alive while
    // the world is torn down have a valid list to write to.
    std::vector<std::string> heard;
    test::TestWorld world;
};

TEST_F(Triggers, BothHearEnterStayAndExitWithExitsFirst) {
    const auto ball = Ball("ball", 9);
    Zone("a");
    const auto b = Zone("b", 4);
    EXPECT_THAT(Step(), IsEmpty());

    ball->Owner()->SetPosition({4, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("b+ball", "ball+b"));
    // The step that reports an enter does not count as a stay; the first stay comes one step
    // later.
    EXPECT_EQ(b->Get<Listener>()->stays, 0);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_EQ(b->Get<Listener>()->stays, 1);
    EXPECT_EQ(ball->Get<Listener>()->stays, 1);

    ball->Owner()->SetPosition({0, 0, 0});
    // The ball goes from b straight into a within one step, so both exits come before both enters.
    // Within each pair the trigger hears it before the ball does.
    EXPECT_THAT(Step(), ElementsAre("b-ball", "ball-b", "a+ball", "ball+a"));
}

TEST_F(Triggers, NeedATriggerMatchingLayersAndTwoObjects) {
    Ball("solid", 9);
    Ball("alsoSolid", 9);
    const auto zone = Zone("zone");
    // Layers must match both ways. "otherLayer" keeps its default layer, which the zone no longer
    // meets. "deaf" is on layer 2, which the zone does meet, but itself meets only 2 and so not
    // the zone's layer.
    zone->meets = 2;
    Ball("otherLayer");
    const auto deaf = Ball("deaf");
    deaf->layer = deaf->meets = 2;
    // A trigger and a solid collider on the same object do not report each other.
    Zone("own", 20)->Owner()->Add<SphereCollider>();
    EXPECT_THAT(Step(), IsEmpty());

    const auto second = Zone("second");
    second->layer = 2;
    zone->alsoTells = Ball("friend", 30)->Owner();
    // The friend stands 30 units away and hears the enter only through `alsoTells`. `second` may
    // pair with the balls at the origin too, hence a superset.
    EXPECT_THAT(Step(), testing::IsSupersetOf({"zone+second", "friend+second", "second+zone"}));
}

TEST_F(Triggers, DisablingSendsNoExitAndEnablingRepeatsTheEnter) {
    Zone("zone");
    Step();
    const auto ball = Ball("ball");
    EXPECT_THAT(Step(), ElementsAre("zone+ball", "ball+zone"));

    ball->SetEnabled(false);
    ball->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("zone+ball", "ball+zone"));
    ball->SetRadius(2);
    EXPECT_THAT(Step(), IsEmpty());
    // No exit is heard for a destroyed collider. `heard` is not emptied during the three frames,
    // so a call made in them would show up here as well.
    Destroy(ball->Owner());
    world.Frames(3);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, ACallMayChangeTheCollidersOfTheSameStep) {
    const auto zone = Zone("zone");
    const auto first = Ball("first");
    const auto second = Ball("second");
    // Runs inside the zone's first enter call. Switching `second` off drops its pair, which is
    // still due in this step, while `first` gets its own call although it has just changed parent.
    zone->Get<Listener>()->onEnter = [=] {
        second->SetActive(false);
        first->Owner()->SetParent(zone->Owner());
    };
    EXPECT_THAT(Step(), ElementsAre("zone+first", "first+zone"));

    // Turning the collider off and on inside the call makes the pair new again: the ball's half of
    // this enter is dropped, and the next step reports the zone's half once more.
    zone->Get<Listener>()->onEnter = [=] {
        second->SetEnabled(false);
        second->SetEnabled(true);
    };
    second->SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("zone+second"));
    EXPECT_THAT(Step(), ElementsAre("zone+second"));
}

TEST_F(Triggers, FollowScaleAndRotation) {
    const Ref<Object> zone = Zone("zone")->Owner();
    zone->SetLocalScale(0);
    Ball("near");
    Ball("far", 3);
    EXPECT_THAT(Step(), IsEmpty());
    zone->SetLocalScale({1, 1, 8});
    EXPECT_THAT(Step(), ElementsAre("zone+near", "near+zone"));
    // At 45 degrees a unit cube stretched to 8 has world bounds that reach about 3.18 along x,
    // past the ball at 3, though the box itself misses it. A test on bounds alone would report an
    // enter.
    zone->SetEuler({0, 45, 0});
    EXPECT_THAT(Step(), IsEmpty());
    zone->SetEuler({0, 90, 0});
    EXPECT_THAT(Step(), ElementsAre("zone+far", "far+zone"));
}

TEST_F(Triggers, AShapeShiftedAlongTheWorldKeepsItsAxesWhileItsObjectTurns) {
    const auto strip = Zone("strip");
    strip->size = {0.4f, 1, 3};
    // The strip is 3 long and shifted by 1.5, so it covers z from 0 to 3 and x from -0.2 to 0.2.
    // Were the shift to turn with the object, a yaw would carry the strip off "ahead".
    strip->worldShift = AxisZ * 1.5f;
    Ball("ahead")->Owner()->SetPosition({0, 0, 2.6f});
    Ball("aside")->Owner()->SetPosition({2.6f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("strip+ahead", "ahead+strip"));

    for (const float yaw : {90.0f, 180.0f, 270.0f}) {
        strip->Owner()->SetEuler({0, yaw, 0});
        EXPECT_THAT(Step(), IsEmpty()) << yaw;
        EXPECT_NEAR(strip->WorldBounds().min.z, 0, 1e-5f);
        EXPECT_NEAR(strip->WorldBounds().max.x, 0.2f, 1e-5f);
    }
}

TEST_F(Triggers, DoNotFlickerOnTheBoundary) {
    Zone("zone")->size = {1, 1, 60};
    const auto guest = Make<CapsuleCollider>("guest", 0.999f, false);
    EXPECT_EQ(Step().size(), 2u);
    for (int i = 0; i < 200; ++i) {
        // Contact begins at 0.999, then the guest swings between 0.997 and 1.003 while sliding
        // along z. Neither an exit nor a second enter may come from these few thousandths.
        guest->Owner()->SetPosition({i % 2 ? 0.997f : 1.003f, 0, static_cast<float>(i) * 0.1f});
        ASSERT_THAT(Step(), IsEmpty());
    }
}

}  // namespace
}  // namespace engine

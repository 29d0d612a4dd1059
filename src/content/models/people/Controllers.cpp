/*
 * Builds the two state tables that turn animator flags into poses, one for the crowd and one for
 * the player. Small predicates on the animator are joined with & and | into a condition, and Loop
 * and Once wrap a condition or a trigger into a state. Each table is made on the first request and
 * handed out again after that, so the animators that receive it share one controller.
 */
#include "content/models/people/Controllers.h"

#include "content/models/People.h"
#include "content/models/people/PoseCues.h"
#include "content/models/people/Poses.h"
#include "content/models/people/Rig.h"

// Which pose the flags select. The first state that holds is played, so the order settles flags that contradict.
namespace content::people {
namespace {

using namespace poses;
using Condition = std::function<bool(const Animator&)>;

// The lambda keeps a view and no copy of the text, so the flag must outlive the controller. The
// string literals and PoseCues constants passed here do.
Condition Is(std::string_view flag) {
    return [flag](const Animator& animator) { return animator.GetBool(flag); };
}
Condition Not(std::string_view flag) {
    return [flag](const Animator& animator) { return !animator.GetBool(flag); };
}
Condition operator&(const Condition& a, const Condition& b) {
    return [=](const Animator& animator) { return a(animator) && b(animator); };
}
Condition operator|(const Condition& a, const Condition& b) {
    return [=](const Animator& animator) { return a(animator) || b(animator); };
}

/// A flag that only counts on the move, and one that only counts at rest.
Condition Going(std::string_view flag) { return Is(flag) & Not(PoseCues::Standing); }
// The cue is tested through its opposite, so a model without cues passes: with neither CueMoving
// nor CueStanding set, this and Going depend on the flag alone.
Condition Resting(std::string_view flag) { return Is(flag) & Not(PoseCues::Moving); }

Condition Swims() { return Going("Swim") & Not("IdleSwim") & Not(PoseCues::Ashore); }
// Also catches Swim on a character that stands still: Swims fails on CueStanding, and this
// condition, listed after it, holds.
Condition Floats() { return (Is("Swim") | Is("IdleSwim")) & Not(PoseCues::Ashore); }

// Without `when` the state has no condition, which is how the closing Idle catches whatever the
// rows above it let through.
AnimationState Loop(std::string name, Pose pose, Condition when = {}, std::string pace = {}) {
    return {std::move(name), std::move(pose), std::move(when), {}, 0, std::move(pace)};
}
AnimationState Once(const std::string& trigger, Pose pose, float seconds) {
    return {trigger, std::move(pose), {}, trigger, seconds, {}};
}

AnimatorControllerPtr Controller(std::vector<AnimationState> states) {
    return std::make_shared<AnimatorController>(AnimatorController{JointNames(), std::move(states)});
}

AnimatorControllerPtr MakePlayerController() {
    const Condition rolls = Going("SkateRun") & Not(PoseCues::Afoot);
    const Condition onBoard = (Is("SkateRun") | Is("SkateIdle")) & Not(PoseCues::Afoot);
    // SkateCarry has to precede SkateRun: with SkateRun and CueLaden set and CueAfoot clear both
    // hold, and the load must show.
    return Controller({
        Once("Upgrade", Cheer, CheerSeconds),
        Loop("Happy", Wave, Is("Happy")),
        Loop("NextArea", March, Is("NextArea")),
        Loop("Driving", Drive, Is("Driving")),
        Loop("SkateCarry", Holding(Balance), onBoard & Is(PoseCues::Laden)),
        Loop("SkateRun", Skate, rolls),
        Loop("SkateIdle", Balance, onBoard),
        Loop("Swim", Swim, Swims()),
        Loop("IdleSwim", TreadWater, Floats()),
        Loop("Walk", Run, Going("Walk"), "WalkSpeed"),
        Loop("Vacuum", Holding(Sweep), Going("Walk_Carry"), "WalkSpeed"),
        Loop("Carry", Holding(Run), Going("FrontCarryRun"), "WalkSpeed"),
        Loop("IdleCarry", Holding(Stand), Is(PoseCues::Laden) | (Is("FrontCarryIdle") & Not("Idle"))),
        Loop("Idle", Stand),
    });
}

}  // namespace

AnimatorControllerPtr CrowdController() {
    // Carry asks for motion but IdleCarry does not, so a Carry flag together with CueStanding
    // falls through to IdleCarry.
    static const AnimatorControllerPtr Shared = Controller({
        Once("Bow", Bow, BowSeconds),
        Once("QAngry", Sulk, SulkSeconds),
        Once("Angry", Rage, RageSeconds),
        Once("Surprise", Startle, StartleSeconds),
        Once("Upgrade", Cheer, CheerSeconds),
        Loop("Lay1", Sunbathe, Resting("Lay1")),
        Loop("Lay2", Doze, Resting("Lay2")),
        Loop("Eat", Eat, Resting("Eat")),
        Loop("SitTable", Sit, Resting("SitTable")),
        Loop("Swim", Swim, Swims()),
        Loop("IdleSwim", TreadWater, Floats()),
        Loop("Dance1", Twist, Is("Dance1")),
        Loop("Dance2", Disco, Is("Dance2")),
        Loop("Dance3", StarJump, Is("Dance3")),
        Loop("Carry", Holding(Walk), Going("Carry")),
        Loop("IdleCarry", Holding(Stand), Is("IdleCarry") | Is("Carry")),
        Loop("Walk", Walk, Going("Walk")),
        Loop("Idle", Stand),
    });
    return Shared;
}

AnimatorControllerPtr PlayerController() {
    static const AnimatorControllerPtr Shared = MakePlayerController();
    return Shared;
}

}  // namespace content::people

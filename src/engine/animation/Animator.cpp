/*
 * Moves a model's joints by named parameters. The setters only note a change or a pending trigger;
 * the next Advance picks the state and moves its time, and Pose turns both into joint transforms.
 * Enabled animators stand in one shared list, which AdvanceAll and PoseAll walk. Pose clears
 * poseStale, so an animator that posed itself in Advance is skipped by PoseAll until it is stale
 * again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Global.h"

namespace engine {
namespace {

Global<std::vector<Animator*>> animators;
// Shared by all animators to save allocations; Pose refills it on each call, so nothing in it may
// be kept.
Global<std::vector<JointPose>> scratchPoses;

bool IsOneShot(const AnimationState* state) { return state && !state->trigger.empty(); }

}  // namespace

void Animator::SetController(AnimatorControllerPtr value) {
    // Must run while the old joints and controller are still here: it puts the old joints back to
    // rest and drops the pointers into the old controller's states.
    Rewind();
    joints.clear();
    controller = std::move(value);
    movesOwner = controller && std::ranges::any_of(controller->joints, &std::string::empty);
}

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found != parameters.end()) {
        // An unset name already reads as 0, so setting it to 0 adds no entry and causes no new
        // choice of state.
        parametersChanged |= std::exchange(found->value, value) != value;
    } else if (value != 0) {
        parameters.push_back({std::string(name), value});
        parametersChanged = true;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? found->value : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (!controller || name.empty() || !ActiveAndEnabled()) return;
    const auto found = std::ranges::find(controller->states, name, &AnimationState::trigger);
    // Only one trigger waits at a time: a later match replaces it, while an unknown name leaves it
    // alone.
    if (found != controller->states.end()) triggered = &*found;
}

std::string_view Animator::CurrentState() const { return state ? std::string_view(state->name) : std::string_view(); }

void Animator::AdvanceAll(float seconds) {
    for (Animator* animator : *animators) {
        if (animator->controller) Guarded([&] { animator->Advance(seconds); });
    }
}

void Animator::PoseAll() {
    for (Animator* animator : *animators) {
        if (animator->poseStale) Guarded([&] { animator->Pose(); });
    }
}

void Animator::OnEnable() {
    animators->push_back(this);
    if (controller) FindJoints();
}

void Animator::OnDisable() {
    std::erase(*animators, this);
    // Disabling the component alone on a visible object keeps its parameters, state and pose.
    if (Owner()->ActiveInHierarchy()) return;
    for (Parameter& parameter : parameters) parameter.value = 0;
    Rewind();
}

void Animator::FindJoints() {
    // Rest transforms are read once per controller. Reading them again in the middle of an
    // animation would take a moved pose for the rest pose.
    if (!joints.empty()) return;
    for (const std::string& name : controller->joints) {
        const Ref<Object> object = name.empty() ? Owner() : Owner()->FindDescendant(name);
        // A missing object still gets its slot, so that joint indices keep matching the
        // controller's order.
        Joint& joint = joints.emplace_back();
        if (!object) continue;
        joint.object = object;
        joint.restPosition = object->LocalPosition();
        joint.restRotation = object->LocalRotation();
        // What is about to pop up from nothing rests at its full size.
        if (object->LocalScale() != Vec3(0)) joint.restScale = object->LocalScale();
    }
}

void Animator::Rewind() {
    for (Joint& joint : joints) joint.Show({});
    state = triggered = nullptr;
    blendLeft = 0;
    fresh = parametersChanged = true;
    poseStale = false;
}

void Animator::Advance(float seconds) {
    FindJoints();
    if (triggered) {
        Play(std::exchange(triggered, nullptr));
    } else if (IsOneShot(state) ? time >= state->seconds : parametersChanged) {
        if (const AnimationState* loop = ChooseLoop(); loop != state) Play(loop);
    }
    // Play raises this flag too, so a newly begun state also gets its pace read here.
    if (std::exchange(parametersChanged, false)) {
        pace = state && !state->speedParameter.empty() ? GetFloat(state->speedParameter) : 1;
    }
    fresh = false;

    // Tested before blendLeft shrinks, so the frame that brings it to 0 is still posed, at full
    // weight.
    poseStale |= state || blendLeft > 0;
    time += seconds * pace;
    blendLeft = std::max(blendLeft - seconds, 0.0f);
    // Touches and children depend on the object's own pose, so it must not depend on whether anybody draws.
    if (movesOwner && poseStale) Pose();
}

const AnimationState* Animator::ChooseLoop() const {
    for (const AnimationState& candidate : controller->states) {
        // A loop without a condition always holds, so loops listed after it are never reached.
        if (!IsOneShot(&candidate) && (!candidate.when || candidate.when(*this))) return &candidate;
    }
    return nullptr;
}

void Animator::Play(const AnimationState* next) {
    // From the pose as last shown, so that a blend can be interrupted without a jump.
    for (Joint& joint : joints) joint.blendStart = joint.shown;
    blendLeft = fresh ? 0 : controller->blendSeconds;
    state = next;
    time = 0;
    // The stale mark matters when next is null and there is no blend: the joints still have to
    // return to rest.
    parametersChanged = poseStale = true;
}

void Animator::Pose() {
    poseStale = false;
    std::vector<JointPose>& poses = *scratchPoses;
    poses.assign(joints.size(), {});
    // A one-shot state is held at its last moment while it blends or overruns. Without a state,
    // the poses stay at their defaults, which mean rest.
    if (state && state->pose) state->pose(IsOneShot(state) ? std::min(time, state->seconds) : time, poses);

    // With 0.1125 s left of a 0.15 s blend, a quarter is done and smoothstep gives about 0.16. The
    // test also avoids dividing by a blend time of 0.
    const float weight = blendLeft > 0 ? glm::smoothstep(0.0f, 1.0f, 1 - blendLeft / controller->blendSeconds) : 1;
    for (size_t i = 0; i < joints.size(); ++i) {
        const JointPose& pose = poses[i];
        Change change{pose.offset, pose.euler == Vec3(0) ? NoRotation : FromEuler(pose.euler), pose.scale};
        if (weight < 1) {
            const Change& start = joints[i].blendStart;
            change.offset = Lerp(start.offset, change.offset, weight);
            change.scale = Lerp(start.scale, change.scale, weight);
            // Equal turns are left exactly as they are, so that Show sees no difference and does
            // not write the rotation.
            if (start.turn != change.turn) change.turn = Slerp(start.turn, change.turn, weight);
        }
        joints[i].Show(change);
    }
}

// Applies a change on top of the rest pose: a rest scale of 2 with a change of 1.5 is written as
// 3. What is remembered is the change, not the resulting transform.
void Animator::Joint::Show(const Change& change) {
    if (!object) return;
    // Only what changed is written: a channel that no state moves stays free for tweens and layout.
    if (change.offset != shown.offset) object->SetLocalPosition(restPosition + change.offset);
    if (change.turn != shown.turn) object->SetLocalRotation(restRotation * change.turn);
    if (change.scale != shown.scale) object->SetLocalScale(restScale * change.scale);
    shown = change;
}

}  // namespace engine

/*
 * Turns a time in seconds into rotations, offsets and scales for the joints of one person, using
 * sine waves and no memory between calls. Limb angles pass through SetArms and SetLegs, where
 * Euler mirrors them for the left side. Several poses start from a shared one, such as Stride, Sit
 * or LieDown, and then overwrite parts of it, so the order of the writes decides the result.
 * Channels that a pose does not write keep what the caller left in them. The span is indexed by
 * Joint without a check and must hold all six joints.
 */
#include "content/models/people/Poses.h"

#include <cmath>

#include "content/models/Furniture.h"
#include "content/models/People.h"
#include "content/models/people/Rig.h"

namespace content::people::poses {
namespace {

/// Between -1 and 1.
float Swing(float time, float perSecond, float phase = 0) { return std::sin(2 * Pi * (time * perSecond + phase)); }
/// Between 0 and 1, like a bouncing ball.
float Hop(float time, float perSecond) { return std::abs(Swing(time, perSecond / 2)); }
/// From 0 to 1 and back within `seconds`.
float Arch(float time, float seconds) { return std::sin(Pi * Clamp01(time / seconds)); }

/// Degrees from hanging straight down.
struct Limb {
    float forward = 0;
    float outward = 0;
    /// About the vertical, towards the body's middle.
    float inward = 0;
};

// The pitch is negated because a positive turn about x would take a hanging limb backwards. With
// `side` -1 on the left and 1 on the right, an outward of 20 becomes a roll of -20 or 20, and both
// limbs move away from the body.
Vec3 Euler(Limb limb, float side) { return {-limb.forward, -limb.inward * side, limb.outward * side}; }

void SetArms(Joints joints, Limb left, Limb right) {
    joints[LeftArm].euler = Euler(left, -1);
    joints[RightArm].euler = Euler(right, 1);
}
void SetArms(Joints joints, Limb both) { SetArms(joints, both, both); }

void SetLegs(Joints joints, Limb left, Limb right) {
    joints[LeftLeg].euler = Euler(left, -1);
    joints[RightLeg].euler = Euler(right, 1);
}
void SetLegs(Joints joints, Limb both) { SetLegs(joints, both, both); }

/// Toy arms are too short to get past the head or around a load.
void StretchArms(Joints joints, float factor) { joints[LeftArm].scale.y = joints[RightArm].scale.y = factor; }

/// Taller and thinner above 0, squashed below.
void Stretch(Joints joints, float amount) { joints[Trunk].scale = {1 - amount / 2, 1 + amount, 1 - amount / 2}; }

// Each arm swings against the leg on its own side. The hop at twice the rate equals the absolute
// value of `step`, so the body is highest when the legs are furthest apart: a reach of 38 lifts it
// by about 0.063. Head and legs hang from the trunk, so the lean is taken back out of both;
// otherwise they would tip with it.
void Stride(float time, Joints joints, float perSecond, float reach, float lean) {
    const float step = Swing(time, perSecond);
    joints[Trunk].offset.y = Hop(time, perSecond * 2) * reach / 600;
    joints[Trunk].euler = {lean, step * 6, step * 3};
    joints[Head].euler = {-lean, step * -5, step * -2};
    SetLegs(joints, {step * reach + lean}, {-step * reach + lean});
    SetArms(joints, {-step * reach, 20}, {step * reach, 20});
}

// HipHeight is where MakePerson puts the trunk, so subtracting it leaves the hips 0.24 above
// SeatHeight. On its back the trunk's z axis points nearly straight up, which makes the change in
// depth look like breathing.
void LieDown(float time, Joints joints) {
    joints[Trunk].offset = {0, SeatHeight + 0.24f - HipHeight, 0.42f};
    joints[Trunk].euler.x = -80;
    joints[Trunk].scale.z = 1 + 0.04f * Swing(time, 0.35f);
    joints[Head].euler.x = 22;
}

// The trunk's roll is taken out of the legs again. At a sway of 12 the left leg rolls -32 and the
// trunk 12, which leaves -20, and the right leg stays at 20 in the same way. The head turns back
// by 44 of the 55 degrees to look almost along the original heading.
void StandOnBoard(Joints joints, float sway) {
    constexpr float Stance = 55;
    joints[Trunk].offset.y = SkateboardHeight - 0.02f;
    joints[Trunk].euler = {0, Stance, sway};
    joints[Head].euler.y = -Stance * 0.8f;
    SetLegs(joints, {0, 20 + sway}, {0, 20 - sway});
}

}  // namespace

void Stand(float time, Joints joints) {
    // The three rates, 0.45, 0.13 and 0.21, only come round together after 100 seconds, so the
    // loop is hard to notice.
    const float breath = Swing(time, 0.45f);
    Stretch(joints, breath * 0.015f);
    joints[Head].euler = {breath * 2, Swing(time, 0.13f) * 12, Swing(time, 0.21f) * 3};
    SetArms(joints, {0, 17 + breath * 3});
}

void Walk(float time, Joints joints) { Stride(time, joints, 2, 38, 3); }

void Run(float time, Joints joints) { Stride(time, joints, 1.8f, 55, 10); }

void Sweep(float time, Joints joints) {
    Stride(time, joints, 1.5f, 38, 16);
    // Replaces the yaw that Stride wrote, so it has to come after it. Half the stride rate gives
    // one full sweep for two strides.
    joints[Trunk].euler.y = Swing(time, 0.75f) * 12;
}

void Sit(float time, Joints joints) {
    // Supplies the breathing and the idle head. The arms it sets are replaced below.
    Stand(time, joints);
    joints[Trunk].offset = {0, SeatHeight + 0.11f - HipHeight, 0.06f};
    const float dangle = Swing(time, 0.9f) * 9;
    SetLegs(joints, {72 + dangle, 6}, {72 - dangle, 6});
    SetArms(joints, {45, 10});
}

void Eat(float time, Joints joints) {
    Sit(time, joints);
    // The sign picks the hand: above 0 the right one is lifted, below 0 the left one, while
    // Clamp01 keeps the other at rest. At a bite of 1 the right arm is 118 forward and 27 inward,
    // and the left one 88 and 5. The trunk dips for both, as it uses the absolute value.
    const float bite = Swing(time, 1.1f);
    joints[Trunk].euler.x = 5 + std::abs(bite) * 4;
    joints[Head].euler = {Swing(time, 4.4f) * 4 - 18, bite * 7 + Swing(time, 0.17f) * 18, 0};
    const auto feed = [](float lift) { return Limb{88 + Clamp01(lift) * 30, 0, 5 + Clamp01(lift) * 22}; };
    SetArms(joints, feed(-bite), feed(bite));
    StretchArms(joints, 1.15f);
}

void Drive(float time, Joints joints) {
    // At time 0 the swings in Sit are 0, which gives a still seat pose without breathing or
    // dangling legs.
    Sit(0, joints);
    const float steer = Swing(time, 0.7f);
    joints[Trunk].euler = {-8, 0, steer * 4};
    SetArms(joints, {80 + steer * 12, 0, 10}, {80 - steer * 12, 0, 10});
}

void Sunbathe(float time, Joints joints) {
    LieDown(time, joints);
    SetArms(joints, {0, 128});
    SetLegs(joints, {8, 6}, {24 + Swing(time, 0.6f) * 9, 4});
}

void Doze(float time, Joints joints) {
    LieDown(time, joints);
    joints[Head].euler.y = 35;
    SetArms(joints, {0, 20});
    SetLegs(joints, {8, 10});
}

void Swim(float time, Joints joints) {
    constexpr float Strokes = 1.1f;
    const float roll = Swing(time, Strokes), kick = Swing(time, Strokes * 3) * 25;
    joints[Trunk].offset = {0, -0.2f - HipHeight, -0.35f};
    joints[Trunk].euler = {66, 0, roll * 6};
    joints[Head].euler.x = -58;
    // Runs from 0 to -360 and jumps back to 0, which is the same angle, so the wrap does not show.
    // The other arm is half a turn away.
    const float stroke = -360 * std::fmod(time * Strokes, 1.0f);
    SetArms(joints, {stroke, 35}, {stroke + 180, 35});
    StretchArms(joints, 1.25f);
    SetLegs(joints, {-45 + kick}, {-45 - kick});
}

void TreadWater(float time, Joints joints) {
    const float paddle = Swing(time, 0.9f);
    joints[Trunk].offset.y = -0.8f + paddle * 0.04f;
    SetArms(joints, {0, 88, 25 + paddle * 30});
    SetLegs(joints, {paddle * 30}, {-paddle * 30});
}

void Skate(float time, Joints joints) {
    const float sway = Swing(time, 0.9f);
    StandOnBoard(joints, 8 + sway * 4);
    SetArms(joints, {0, 78 + sway * 14}, {0, 78 - sway * 14});
}

void Balance(float time, Joints joints) {
    const float sway = Swing(time, 0.5f);
    StandOnBoard(joints, sway * 2);
    SetArms(joints, {0, 28 + sway * 5});
}

void Bow(float time, Joints joints) {
    // Rises to 38 halfway through BowSeconds and is back at about 0 from the end on. The legs
    // swing forward by the same angle as the trunk tips, which keeps them upright.
    const float depth = Arch(time, BowSeconds) * 38;
    joints[Trunk].euler.x = depth;
    joints[Head].euler.x = depth * 0.3f;
    SetLegs(joints, {depth});
    SetArms(joints, {35, 0, 35});
}

void Sulk(float time, Joints joints) {
    joints[Trunk].euler.x = -5;
    joints[Head].euler = {8, Swing(time, 2.2f) * 26, 0};
    // The arms are at different heights, so that they can cross without running through each
    // other.
    SetArms(joints, {78, 0, 52}, {62, 0, 52});
    SetLegs(joints, {-5}, {Hop(time, 4) * 28, 10});
}

void Rage(float time, Joints joints) {
    const float stamp = Swing(time, 3);
    joints[Trunk].offset.y = Hop(time, 6) * 0.09f;
    joints[Trunk].euler = {10, 0, stamp * 8};
    joints[Head].euler.y = Swing(time, 5) * 14;
    SetArms(joints, {110 + stamp * 40, 30}, {110 - stamp * 40, 30});
    StretchArms(joints, 1.2f);
    // Clamping each sign separately lifts one leg at a time. A stamp of 0.5 raises the left leg by
    // 30 and leaves the right one at 0.
    SetLegs(joints, {Clamp01(stamp) * 60, 10}, {Clamp01(-stamp) * 60, 10});
}

void Startle(float time, Joints joints) {
    // The jump is over after half of StartleSeconds. For the rest of the time the landed pose is
    // held, with the arms still out.
    const float leap = Arch(time, StartleSeconds / 2);
    joints[Trunk].offset.y = leap * 0.35f;
    joints[Trunk].euler.x = -14;
    Stretch(joints, leap * 0.12f);
    SetArms(joints, {20, 100});
    SetLegs(joints, {leap * 25 - 10, leap * 28});
}

void Cheer(float time, Joints joints) {
    // Makes three hops in CheerSeconds, touching down at 0.6, 1.2 and 1.8 seconds. The spin fills
    // the second hop and ends at 360, which looks the same as 0.
    const float leap = Hop(time, 3 / CheerSeconds);
    joints[Trunk].offset.y = leap * 0.55f;
    joints[Trunk].euler.y = 360 * glm::smoothstep(CheerSeconds / 3, CheerSeconds * 2 / 3, time);
    Stretch(joints, leap * 0.16f - 0.08f);
    SetArms(joints, {-15, 105 + leap * 28});
    StretchArms(joints, 1.35f);
    SetLegs(joints, {leap * -20, leap * 16});
}

void Wave(float time, Joints joints) {
    const float rock = Swing(time, 0.8f);
    joints[Trunk].offset.y = Hop(time, 1.6f) * 0.06f;
    joints[Trunk].euler.z = rock * 4;
    joints[Head].euler = {10, 0, 6 + rock * 4};
    SetArms(joints, {0, 24}, {-25, 116 + Swing(time, 2.4f) * 16});
    joints[RightArm].scale.y = 1.3f;
}

void March(float time, Joints joints) {
    Stride(time, joints, 1.6f, 50, -4);
    // Must follow Stride, which sets both arms. The left one keeps swinging.
    joints[RightArm].euler = Euler({130, 35}, 1);
    joints[RightArm].scale.y = 1.35f;
}

void Twist(float time, Joints joints) {
    const float turn = Swing(time, 1.6f);
    joints[Trunk].euler.y = turn * 40;
    joints[Head].euler.y = turn * -30;
    Stretch(joints, Hop(time, 3.2f) * -0.06f);
    SetArms(joints, {45, 55});
    SetLegs(joints, {0, 12});
}

void Disco(float time, Joints joints) {
    const float beat = Swing(time, 1);
    joints[Trunk].offset.x = beat * 0.1f;
    joints[Trunk].euler.z = beat * 12;
    SetArms(joints, {0, 78 - beat * 52}, {0, 78 + beat * 52});
    StretchArms(joints, 1.25f);
    // Leaning by `beat` is cancelled here as on the board: at a beat of 1 the legs roll -24 and 0,
    // the trunk adds 12, and they end at -12 and 12.
    SetLegs(joints, {0, 12 + beat * 12}, {0, 12 - beat * 12});
}

void StarJump(float time, Joints joints) {
    const float leap = Hop(time, 2);
    joints[Trunk].offset.y = leap * 0.25f;
    SetArms(joints, {0, 25 + leap * 95});
    SetLegs(joints, {0, leap * 35});
}

// Keeps its own copy of the pose and corrects the joints after it has run. The pitch is changed
// relative to its current value, so a pose that does not set it, such as Stand, needs it to arrive
// at rest on each call.
Pose Holding(Pose pose) {
    return [pose = std::move(pose)](float time, Joints joints) {
        pose(time, joints);
        // The load does not turn with the trunk, so the trunk must not turn away from it.
        joints[Trunk].euler.y = glm::clamp(joints[Trunk].euler.y, -12.0f, 12.0f);
        joints[Head].euler.y = glm::clamp(joints[Head].euler.y, -12.0f, 12.0f);
        // Leaning back keeps a tall load out of the face.
        joints[Trunk].euler.x -= 8;
        // Adding the trunk's pitch cancels it, so the arms stay 84 degrees forward however the
        // body leans. With Walk the pitch is 3 - 8 = -5 and the arms get 79. This has to come
        // after the leaning back.
        SetArms(joints, {84 + joints[Trunk].euler.x, 0, 6});
        StretchArms(joints, 1.4f);
    };
}

}  // namespace content::people::poses

#pragma once

#include <functional>
#include <span>

#include "engine/animation/Animator.h"

// How a person moves. Each sets the joints of the rig for a time in seconds.
namespace content::people::poses {

using Joints = std::span<engine::JointPose>;
using Pose = std::function<void(float time, Joints joints)>;

/// The lengths of those that are played once.
inline constexpr float BowSeconds = 0.6f;
inline constexpr float SulkSeconds = 1.6f;
inline constexpr float RageSeconds = 2.2f;
inline constexpr float StartleSeconds = 0.9f;
inline constexpr float CheerSeconds = 1.8f;

void Stand(float time, Joints joints);
void Walk(float time, Joints joints);
void Run(float time, Joints joints);
/// Bent over a machine, sweeping it from side to side.
void Sweep(float time, Joints joints);
void Sit(float time, Joints joints);
void Eat(float time, Joints joints);
void Drive(float time, Joints joints);
void Sunbathe(float time, Joints joints);
void Doze(float time, Joints joints);
void Swim(float time, Joints joints);
void TreadWater(float time, Joints joints);
void Skate(float time, Joints joints);
void Balance(float time, Joints joints);
void Bow(float time, Joints joints);
void Sulk(float time, Joints joints);
void Rage(float time, Joints joints);
void Startle(float time, Joints joints);
void Cheer(float time, Joints joints);
void Wave(float time, Joints joints);
void March(float time, Joints joints);
void Twist(float time, Joints joints);
void Disco(float time, Joints joints);
void StarJump(float time, Joints joints);

/// The same, with both hands at the carrying point.
Pose Holding(Pose pose);

}  // namespace content::people::poses

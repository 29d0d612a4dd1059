#pragma once

#include <cstdint>

namespace engine {

class Clock;

/// Game time stands still within a frame, and counts from the launch.
namespace Time {

inline constexpr float PhysicsStep = 0.02f;
/// A longer frame (a stall, or the time in the background) counts as this long.
inline constexpr float MaxDelta = 1.0f / 3;

double Now();
float Delta();
double UnscaledNow();
float UnscaledDelta();
/// Since the launch, time in the background included.
double Real();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The wall clock in Unix seconds.
double Wall();
int UtcOffsetSeconds();

// The engine's side.
void Begin(const Clock& clock);
void BeginFrame();

}  // namespace Time
}  // namespace engine

/*
 * Keeps the game's time, which `BeginFrame` moves on once per frame from the clock given to
 * `Begin`. The scaled and unscaled values stay fixed until the next frame, while `Real` and `Wall`
 * ask the clock at each call. `Begin` has to come first, or whatever needs the clock throws.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Global.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

struct TimeState {
    const Clock* clock = nullptr;
    double launchedAt = 0;
    double lastFrameAt = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
};

Global<TimeState> state;

const Clock& TheClock() {
    if (!state->clock) throw Error("No engine is running");
    return *state->clock;
}

}  // namespace

double Time::Now() { return state->now; }
float Time::Delta() { return state->delta; }
double Time::UnscaledNow() { return state->unscaledNow; }
float Time::UnscaledDelta() { return state->unscaledDelta; }
double Time::Real() { return TheClock().RealSeconds() - state->launchedAt; }
int64_t Time::FrameCount() { return state->frameCount; }
float Time::Scale() { return state->scale; }
void Time::SetScale(float scale) { state->scale = std::max(0.0f, scale); }
double Time::Wall() { return TheClock().WallSeconds(); }
int Time::UtcOffsetSeconds() { return TheClock().UtcOffsetSeconds(); }

void Time::Begin(const Clock& clock) {
    // Only the address is kept, so the clock must outlive its use here.
    state->clock = &clock;
    state->launchedAt = state->lastFrameAt = clock.RealSeconds();
}

void Time::BeginFrame() {
    const double real = TheClock().RealSeconds();
    // `lastFrameAt` takes the full real time even when the result is cut, so the excess is dropped
    // and not carried over: after a stall of 2 s this frame counts 1/3 s and the next is normal.
    const double passed = std::clamp<double>(real - std::exchange(state->lastFrameAt, real), 0, MaxDelta);
    state->unscaledDelta = static_cast<float>(passed);
    state->unscaledNow += passed;
    state->delta = static_cast<float>(passed * state->scale);
    state->now += passed * state->scale;
    ++state->frameCount;
}

}  // namespace engine

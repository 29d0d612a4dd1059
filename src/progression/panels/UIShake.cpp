/*
 * Moves the element to random offsets for a burst, puts it back, rests and repeats. `isPaused` is
 * the only signal between the public methods and the loop: `StartShake` clears it, `StopShake`
 * sets it, and the routine looks at it between rounds.
 */
#include "progression/panels/UIShake.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {

/// The rest after a burst, in lengths of `duration`.
constexpr float RestFactor = 1.5f;
constexpr float Randomness = 90;

}  // namespace

void UIShake::StartShake() {
    if (!std::exchange(isPaused, false)) return;
    // A round from before `StopShake` may still be running; with the flag cleared it would go on
    // beside the new one.
    StopAllRoutines();
    // The stopped routine may have left the element at a random offset.
    Owner()->SetLocalPosition(originalPos);
    Run(cShake(duration, strength));
}

Routine UIShake::cShake(float seconds, float amount) {
    while (!isPaused) {
        for (float timer = 0; timer < seconds; timer += Time::Delta()) {
            // Each offset is taken from the resting position, not the current one, so the element
            // never strays further than `amount`.
            Owner()->SetLocalPosition(originalPos + Random::InsideUnitSphere() * amount);
            co_await NextFrame();
        }
        Owner()->SetLocalPosition(originalPos);
        // With the default duration of 0.5 the rest lasts 0.75 seconds, which makes a round of
        // about 1.25.
        co_await Seconds(duration * RestFactor);
    }
}

Routine UIShake::_Shake() {
    while (!isPaused) {
        Tween::Shake(Owner(), duration, strength, vibrato, Randomness);
        co_await Seconds(duration * RestFactor);
    }
}

}  // namespace game

/*
 * Computes the easing curves by which tweens turn linear progress into shown progress. `Eased`
 * settles both ends first, so the formulas see only values strictly between 0 and 1, and several
 * Out curves are their In curve mirrored through `left`.
 */
#include <cmath>

#include "engine/tween/Tween.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    // Dips below zero early on: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutBounce(float t) {
    // A parabola with its lowest value, `top`, at `middle`. Neighbouring arcs meet at 1: at t = 2
    // / 2.75 the second gives 0.25 + 0.75.
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        // Comes only to about 0.999 near the end; the check for t >= 1 closes the gap.
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine

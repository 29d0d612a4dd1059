/*
 * Samples a gradient by blending the two neighbouring colours.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (colors.empty()) return White;
    // Three colours at t = 0.75 give 1.5, halfway between the second and third.
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto below = static_cast<size_t>(place);
    if (below + 1 >= colors.size()) return colors.back();
    return Lerp(colors[below], colors[below + 1], place - static_cast<float>(below));
}

}  // namespace engine

/*
 * Value noise: seeded random numbers at the corners of a grid, blended smoothly in between.
 */
#include "content/models/scenery/Noise.h"

namespace content::scenery {

Generator ChanceAt(IVec2 cell) {
    // Without the inner cast to 32 bits, a negative y would sign-extend over the bits of x.
    return Generator(uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y));
}

float Noise(Vec2 point, int period) {
    const IVec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto corner = [&](int x, int y) {
        // The second modulo brings negative cells into range: with period 4, -1 becomes 3.
        return ChanceAt(((cell + IVec2(x, y)) % period + period) % period).Value();
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

}  // namespace content::scenery

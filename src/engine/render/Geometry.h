#pragma once

#include "engine/base/Math.h"

namespace engine {

inline Bounds Including(const Bounds& bounds, Vec3 point) {
    return {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

/// Whether it turns triangles inside out.
inline bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

/// Turns normals as `matrix` turns surfaces, leaving them at about their length. Needs no inverse, so a flattened model
/// has one too.
inline glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float longest =
        std::sqrt(glm::max(glm::dot(cofactors[0], cofactors[0]),
                           glm::max(glm::dot(cofactors[1], cofactors[1]), glm::dot(cofactors[2], cofactors[2]))));
    return longest > 0 ? cofactors * ((glm::dot(x, cofactors[0]) < 0 ? -1.0f : 1.0f) / longest) : glm::mat3(1);
}

}  // namespace engine

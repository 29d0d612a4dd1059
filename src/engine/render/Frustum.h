#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// The volume that a matrix takes into clip space.
class Frustum {
public:
    enum class Overlap { None, Partial, Whole };

    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May answer `Partial` for a box just outside a corner.
    Overlap Test(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() * 0.5f;
        Overlap overlap = Overlap::Whole;
        for (const Vec4& plane : planes) {
            const float distance = glm::dot(plane, center);
            const float reach = glm::dot(glm::abs(Vec3(plane)), half);
            if (!(distance >= -reach)) return Overlap::None;
            if (distance < reach) overlap = Overlap::Partial;
        }
        return overlap;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Finds the triangles of a mesh that can be seen, without transforming any of them.
class FaceIndex {
public:
    explicit FaceIndex(const Mesh& mesh);

    /// Calls `visit` with the place of the first index of each triangle that faces `eye` (see `View`) and may lie
    /// within clip space, when the mesh stands at `matrix`.
    template <class Visit>
    void ForEachSeen(const Mat4& matrix, const Mat4& worldToClip, Vec4 eye, Visit visit) const {
        const Vec4 localEye = ToLocal(matrix, eye);
        const auto visitFacing = [&](size_t first, size_t end) {
            for (size_t face = first; face < end; ++face) {
                if (glm::dot(planes[face], localEye) > 0) visit(face * 3);
            }
        };
        if (clusters.size() <= MostClustersUntested) return visitFacing(0, planes.size());
        const Frustum frustum(worldToClip * matrix);
        for (size_t i = 0; i < clusters.size(); ++i) {
            if (frustum.Test(clusters[i]) == Frustum::Overlap::None) continue;
            visitFacing(i * ClusterSize, std::min((i + 1) * ClusterSize, planes.size()));
        }
    }

private:
    /// Triangles that were built together lie together, so a cluster is simply a run of them.
    static constexpr size_t ClusterSize = 32;
    static constexpr size_t MostClustersUntested = 4;

    /// Up to a positive factor.
    static Vec4 ToLocal(const Mat4& matrix, Vec4 point);

    std::vector<Vec4> planes;
    std::vector<Bounds> clusters;
};

}  // namespace engine

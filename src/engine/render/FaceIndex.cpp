/*
 * Reduces a mesh once to a plane for each triangle and a box for each run of triangles, both in
 * index order, so that plane n stands for the indices from 3n. The eye is then taken into the
 * mesh's space instead of the triangles out of it.
 */
#include "engine/render/FaceIndex.h"

#include "engine/render/Geometry.h"

namespace engine {

FaceIndex::FaceIndex(const Mesh& mesh) {
    planes.reserve(mesh.indices.size() / 3);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices.at(mesh.indices[i + offset]).position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        if (planes.size() % ClusterSize == 0) clusters.push_back({a, a});
        clusters.back() = Including(Including(Including(clusters.back(), a), b), c);
        const Vec3 normal = glm::cross(b - a, c - a);
        planes.emplace_back(normal, -glm::dot(normal, a));
    }
}

Vec4 FaceIndex::ToLocal(const Mat4& matrix, Vec4 point) {
    // The inverse without its division, which a scale of zero would not survive.
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const Vec3 offset = Vec3(point) - Vec3(matrix[3]) * point.w;
    const float determinant = glm::dot(x, glm::cross(y, z));
    const Vec4 local(glm::dot(glm::cross(y, z), offset), glm::dot(glm::cross(z, x), offset),
                     glm::dot(glm::cross(x, y), offset), determinant * point.w);
    // A mirroring matrix has a negative determinant, and without this change of sign its fronts
    // would count as backs.
    return determinant < 0 ? -local : local;
}

}  // namespace engine

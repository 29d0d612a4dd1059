/*
 * Builds one mesh of each shape and checks it against figures worked out by hand. Shapes pairs
 * each builder with its expected bounds and signed volume, and the test walks the triangles of
 * each mesh to sum its volume and compare its normals with its faces.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

struct Shape {
    const char* name;
    MeshBuilder builder;
    Vec3 size;
    /// Signed, so that a face that is missing or wound the wrong way shows.
    float volume;
};

std::vector<Shape> Shapes() {
    // A regular polygon of 48 sides covers about 0.3 % less than its circle, which leaves the
    // volumes well within the 1 % allowed below.
    constexpr int Fine = 48;
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> clockwiseEll(ell.rbegin(), ell.rend());
    // The scale doubles the height, so the 1 x 2 x 3 box holds 12, and the unit box brings the sum
    // to 13. Mirroring and turning move the first box from x = 5 to z = 5, around the unit box;
    // anywhere else the bounds would outgrow {3, 4, 1}.
    MeshBuilder mirrored;
    mirrored.Group({{}, {0, 90, 0}, {-1, 2, 1}}, [&] { mirrored.Box({{5, 0, 0}}, {1, 2, 3}, White); });
    mirrored.Box({{0, 0, 5}}, Vec3(1), White);
    return {
        {"box", MeshBuilder().Box({}, {1, 2, 3}, White), {1, 2, 3}, 6},
        {"rounded box", MeshBuilder().RoundedBox({}, {1, 2, 3}, 0.1f, White), {1, 2, 3}, 5.885f},
        {"cylinder", MeshBuilder().Cylinder({}, 1, 3, White, Fine), {2, 3, 2}, 3 * Pi},
        {"cone", MeshBuilder().Cone({}, 1, 0, 3, White, Fine), {2, 3, 2}, Pi},
        {"sphere", MeshBuilder().Sphere({}, 1, White, Fine), Vec3(2), 4 * Pi / 3},
        {"dome", MeshBuilder().Dome({}, 1, White, Fine), {2, 1, 2}, 2 * Pi / 3},
        {"capsule", MeshBuilder().Capsule({}, 1, 3, White, Fine), {2, 3, 2}, 7 * Pi / 3},
        {"torus", MeshBuilder().Torus({}, 2, 1, White, Fine, Fine), {6, 2, 6}, 4 * Pi * Pi},
        {"lathe", MeshBuilder().Lathe({}, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, White, Fine), Vec3(2), 2 * Pi},
        {"extrusion", MeshBuilder().Extrude({}, ell, 2, White), Vec3(2), 6},
        {"clockwise extrusion", MeshBuilder().Extrude({}, clockwiseEll, 2, White), Vec3(2), 6},
        {"tube", MeshBuilder().Tube({{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}, 1, White, Fine), {2, 3, 2}, 3 * Pi},
        {"mirrored group", mirrored, {3, 4, 1}, 13},
        // A flat shape at a height of 3 spans a pyramid as large as its area.
        {"plane", MeshBuilder().Plane({{0, 3, 0}}, {2, 4}, White), {2, 0, 4}, 8},
        {"disc", MeshBuilder().Disc({{0, 3, 0}}, 1, White, Fine), {2, 0, 2}, Pi},
        {"polygon", MeshBuilder().Polygon({{0, 3, 0}}, clockwiseEll, White), {2, 0, 2}, 3},
        {"triangle", MeshBuilder().Triangle({0, 3, 0}, {0, 3, 2}, {2, 3, 0}, White), {2, 0, 2}, 2},
    };
}

TEST(MeshBuilder, ShapesHaveTheirSizeAndFaceOutwards) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const MeshPtr mesh = shape.builder.Build();
        float volume = 0;
        int badNormals = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](size_t offset) { return mesh->vertices.at(mesh->indices[i + offset]); };
            const Vec3 a = corner(0).position;
            const Vec3 facing = glm::cross(corner(1).position - a, corner(2).position - a);
            // The triangle and the origin span a tetrahedron, whose volume is negative when the
            // face looks towards the origin. Over a closed mesh the sum is the enclosed volume,
            // wherever the origin lies.
            volume += glm::dot(a, facing) / 6;
            // The comparison is negated so that a triangle without area, whose normalized facing
            // is not a number, counts as bad too.
            for (size_t k = 0; k < 3; ++k) badNormals += !(glm::dot(corner(k).normal, glm::normalize(facing)) > 0.5f);
        }
        EXPECT_NEAR(volume, shape.volume, shape.volume * 0.01f);
        EXPECT_EQ(badNormals, 0);
        EXPECT_LT(glm::distance(mesh->bounds.Size(), shape.size), 0.001f);
    }
}

}  // namespace
}  // namespace engine

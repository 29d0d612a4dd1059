#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Where a shape stands in the model.
struct Place {
    Vec3 at{0};
    Vec3 euler{0};
    Vec3 scale{1};
};

/// Builds one mesh from coloured primitives. Each is centred on its place, and round ones stand along y, unless noted.
/// Triangles are what a frame costs: keep `sides` as low as the size on the screen allows.
///
///     MeshBuilder().Cylinder({{0, 0.4f, 0}}, 0.08f, 0.8f, Steel).RoundedBox({{0, 0.8f, 0}}, {1, 0.1f, 1}, 0.04f, Red)
class MeshBuilder {
public:
    /// 12 triangles.
    MeshBuilder& Box(const Place& place, Vec3 size, Color color);
    /// 44 triangles: one smoothly shaded bevel on every edge.
    MeshBuilder& RoundedBox(const Place& place, Vec3 size, float radius, Color color);
    MeshBuilder& Cylinder(const Place& place, float radius, float height, Color color, int sides = 10);
    /// A radius of 0 makes a point.
    MeshBuilder& Cone(const Place& place, float bottomRadius, float topRadius, float height, Color color,
                      int sides = 10);
    /// With half as many rings as sides.
    MeshBuilder& Sphere(const Place& place, float radius, Color color, int sides = 10);
    /// The upper half of a sphere, open below, with its base at the place.
    MeshBuilder& Dome(const Place& place, float radius, Color color, int sides = 10);
    MeshBuilder& Capsule(const Place& place, float radius, float height, Color color, int sides = 8);
    /// Lying flat.
    MeshBuilder& Torus(const Place& place, float radius, float tubeRadius, Color color, int sides = 12,
                       int tubeSides = 5);
    /// Turns a profile of (radius, height) points, given from bottom to top, about y. Sharp corners stay sharp.
    MeshBuilder& Lathe(const Place& place, const std::vector<Vec2>& profile, Color color, int sides = 10);
    /// Raises an outline of (x, z) points, convex or not and in either direction, from y = 0 to `height`.
    MeshBuilder& Extrude(const Place& place, const std::vector<Vec2>& outline, float height, Color color);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);

    // Flat shapes in the xz plane, facing up.
    /// Texture coordinates run from (0, 0) at its -x, +z corner to `uvSize`.
    MeshBuilder& Plane(const Place& place, Vec2 size, Color color, Vec2 uvSize = Vec2(1));
    MeshBuilder& Disc(const Place& place, float radius, Color color, int sides = 12);
    MeshBuilder& Polygon(const Place& place, const std::vector<Vec2>& outline, Color color);

    /// Seen from the side where the corners run clockwise.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    MeshBuilder& Add(const Place& place, const Mesh& part, Color tint = White);
    /// Whatever `build` adds stands relative to `place`. A negative scale mirrors it.
    MeshBuilder& Group(const Place& place, const std::function<void()>& build);

    MeshPtr Build() const;

private:
    Mesh mesh;
    Mat4 frame{1};
};

}  // namespace engine

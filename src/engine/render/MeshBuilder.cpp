/*
 * Builds coloured triangle meshes out of simple solids. Each method makes a white `Shape` around
 * the origin, mostly by turning a profile around the y axis or by filling an outline, and `Add`
 * then moves, tints and appends it to the one mesh that `Build` copies out. Shapes give their
 * points normals first, and the winding of the triangles follows from those. Points are doubled
 * wherever an edge should look sharp, since a point holds a single normal.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "engine/render/Geometry.h"

namespace engine {
namespace {

constexpr int LeastSides = 3;
/// The cosine of 50°: a profile that turns by more than this has a corner.
constexpr float SmoothTurn = 0.64f;

/// A white mesh around the origin, in the making. Triangles are wound to agree with their corners' normals.
struct Shape : Mesh {
    uint32_t Point(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0)) {
        vertices.push_back({position, normal, uv, Pack(White)});
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    // Callers may name the corners in either direction, as the order is swapped when it disagrees
    // with the normals. Triangles without area are dropped, which lets a ring shrink to a point at
    // a pole: one half of each quad there vanishes.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 corner = vertices[a].position;
        const Vec3 facing = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        if (facing == Vec3(0)) return;
        if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // The corners must follow each other around the edge, in either direction, because the quad is
    // split from `a` to `c`.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Joins two rings of `sides` points.
    void Band(uint32_t lower, uint32_t upper, uint32_t sides) {
        for (uint32_t side = 0; side < sides; ++side) {
            // The last side joins back to the first: of 8 sides, side 7 continues at 0.
            const uint32_t next = (side + 1) % sides;
            Quad(lower + side, lower + next, upper + next, upper + side);
        }
    }

    /// Closes a ring with a flat lid.
    void Cap(uint32_t ring, uint32_t sides, Vec3 normal) {
        const auto first = static_cast<uint32_t>(vertices.size());
        // The ring's points are repeated because their own normals belong to the wall, and sharing
        // them would shade the rim as if it were round. The position is passed by value, so it
        // survives the growth of `vertices`.
        for (uint32_t side = 0; side < sides; ++side) Point(vertices[ring + side].position, normal);
        // A fan from the first point, which fits convex rings only. A ring of 8 gives 6 triangles.
        for (uint32_t side = 2; side < sides; ++side) Triangle(first, first + side - 1, first + side);
    }
};

Mat4 ToMatrix(const Place& place) {
    // A point is scaled first, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), place.at) * glm::mat4_cast(FromEuler(place.euler)), place.scale);
}

Vec2 OnCircle(float turns) { return {std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)}; }
float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
// Positive when `b` lies anticlockwise of `a`: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A point of a profile: (radius, height) and the normal in the same plane.
struct ProfilePoint {
    Vec2 at;
    Vec2 normal;
};

/// The two ends of each stretch of a line, with normals to its right that are shared where it bends gently.
std::vector<ProfilePoint> WithNormals(std::vector<Vec2> line, bool closed) {
    if (closed && !line.empty()) line.push_back(line.front());
    // Equal neighbours would make a stretch of length zero, which has no direction to normalise.
    // This also removes the second closing point of an outline that was closed already.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    std::vector<ProfilePoint> ends;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = glm::normalize(line[i] - line[i - 1]);
        // A profile that runs upwards, along (0, 1), gets the normal (1, 0), away from the axis.
        // Profiles therefore go from bottom to top to face outwards.
        ends.push_back({line[i - 1], {along.y, -along.x}});
        ends.push_back({line[i], {along.y, -along.x}});
    }
    const std::vector<ProfilePoint> flat = ends;
    // `end` is the last point of one stretch and `next` the first of the following one. Three
    // points of an open line give 4 ends and one joint, 1 with 2; in a closed line the last end
    // also meets end 0.
    for (size_t end = 1; end + (closed ? 0 : 1) < ends.size(); end += 2) {
        const size_t next = (end + 1) % ends.size();
        // A right angle has a product of 0 and keeps its two normals. At a turn of 45° the product
        // is 0.71, so the normals merge: between sides of length 10 and 1 the shared one leans
        // less than 4° from the long side's.
        if (glm::dot(flat[end].normal, flat[next].normal) < SmoothTurn) continue;
        // Weighted by length, so that a long flat side stays flat beside a small bevel.
        ends[end].normal = ends[next].normal =
            glm::normalize(flat[end].normal * glm::distance(flat[end - 1].at, flat[end].at) +
                           flat[next].normal * glm::distance(flat[next].at, flat[next + 1].at));
    }
    return ends;
}

// Makes one ring of points for each profile point and joins neighbouring rings. Two points in the
// same place with different normals give two rings without a band between them, which is a sharp
// edge; exact repeats are skipped. The ends stay open unless they lie on the axis.
Shape Revolve(std::span<const ProfilePoint> profile, int sides) {
    sides = std::max(sides, LeastSides);
    Shape shape;
    const ProfilePoint* below = nullptr;
    for (const ProfilePoint& point : profile) {
        const bool samePlace = below && below->at == point.at;
        if (samePlace && below->normal == point.normal) continue;
        const auto ring = static_cast<uint32_t>(shape.vertices.size());
        for (int side = 0; side < sides; ++side) {
            const Vec2 out = OnCircle(Fraction(side, sides));
            shape.Point({out.x * point.at.x, point.at.y, out.y * point.at.x},
                        {out.x * point.normal.x, point.normal.y, out.y * point.normal.x});
        }
        // Every ring has `sides` points and nothing else is added in between, so the previous one
        // starts exactly `sides` earlier.
        if (below && !samePlace) shape.Band(ring - sides, ring, sides);
        below = &point;
    }
    return shape;
}

/// Adds part of a circle to a profile. Turns count from the outward direction, upwards.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    constexpr float RoundingNoise = 1e-5f;
    for (int step = 0; step <= steps; ++step) {
        Vec2 normal = OnCircle(Lerp(fromTurns, toTurns, Fraction(step, steps)));
        // The cosine at a quarter turn comes out as a tiny number instead of 0. Set to 0, it puts
        // a pole's points in exactly the same place, so that `Triangle` recognises the empty ones.
        if (std::abs(normal.x) < RoundingNoise) normal.x = 0;
        profile.push_back({center + normal * radius, normal});
    }
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    // Twice the signed area. The square (0, 0), (0, 1), (1, 1), (1, 0) gives -2, so it runs
    // clockwise and is reversed.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// The corner must not turn right, and no other remaining point may lie in the triangle or on its
// edge. A straight corner passes too: `Triangle` drops it for having no area, and its point is
// still removed. Points that coincide with a corner do not block it.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2 p = outline[index];
               if (p == a || p == b || p == c) return false;
               return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

/// Fills an anticlockwise outline by clipping ears. One that crosses itself is filled as far as that goes.
void Fill(Shape& shape, const std::vector<Vec2>& outline, float height, Vec3 normal) {
    const auto first = static_cast<uint32_t>(shape.vertices.size());
    // Outline y becomes z, and the texture runs against it, as in `Plane`. `Triangle` winds the
    // result towards `normal`, so the same outline serves for a top and a bottom.
    for (const Vec2& point : outline) shape.Point({point.x, height, point.y}, normal, {point.x, -point.y});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the failed corners in a row. After a full round without an ear nothing can
    // change any more, so the loop ends. An ear is cut only from three or more points, which
    // leaves at least two for the remainder to divide by.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const size_t tip = (at + 1) % left.size();
        const uint32_t a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        if (IsEar(outline, left, outline[a], outline[b], outline[c])) {
            shape.Triangle(first + a, first + b, first + c);
            left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
    }
}

/// A box has three points at each corner, one for each face that meets there. `bevel` draws them apart.
Shape BevelledBox(Vec3 size, float bevel) {
    constexpr uint32_t Corners = 8;
    // Relies on the loop below adding three points per corner, in the order of the axes, to an
    // empty shape.
    const auto point = [](uint32_t corner, int axis) { return corner * 3 + static_cast<uint32_t>(axis); };
    Shape shape;
    for (uint32_t corner = 0; corner < Corners; ++corner) {
        // The bits of the number choose the side on x, y and z: corner 5 is (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            // With a size of 2 and a bevel of 0.25, the x point of corner 7 is at (1, 0.75, 0.75):
            // on the face of the box, but drawn in from that face's edges. Without a bevel all
            // three points coincide.
            shape.Point(sign * (glm::abs(size) * 0.5f - bevel) + normal * bevel, normal);
        }
        // The small triangle that closes the gap between the three points of a corner.
        if (bevel > 0) shape.Triangle(point(corner, 0), point(corner, 1), point(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const uint32_t along = 1u << axis, u = 1u << second, v = 1u << third;
        // The two faces across this axis. For x they have the corners 0, 2, 6, 4 and 1, 3, 7, 5.
        for (const uint32_t face : {0u, along}) {
            shape.Quad(point(face, axis), point(face | u, axis), point(face | u | v, axis), point(face | v, axis));
        }
        if (bevel <= 0) continue;
        // The four edges that run along this axis, each a strip between the two faces that meet
        // there. Its points keep the normals of those faces, so the shading passes smoothly from
        // one to the other.
        for (const uint32_t edge : {0u, u, v, u | v}) {
            shape.Quad(point(edge, second), point(edge, third), point(edge | along, third),
                       point(edge | along, second));
        }
    }
    return shape;
}

}  // namespace

MeshPtr UnitQuad() {
    // Built on the first call and shared from then on. `Plane` faces +y, and the turn about x
    // brings that to -z.
    static const MeshPtr quad = MeshBuilder().Plane({{0, 0, 0}, {-90, 0, 0}}, {1, 1}, White).Build();
    return quad;
}

MeshBuilder& MeshBuilder::Box(const Place& place, Vec3 size, Color color) {
    return Add(place, BevelledBox(size, 0), color);
}

MeshBuilder& MeshBuilder::RoundedBox(const Place& place, Vec3 size, float radius, Color color) {
    const float thinnest = std::min({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    // Staying below half of the thinnest side keeps the faces from crossing over: a side of 1
    // allows 0.49, which leaves a face 0.02 wide.
    return Add(place, BevelledBox(size, std::clamp(radius, 0.0f, thinnest * 0.49f)), color);
}

MeshBuilder& MeshBuilder::Cylinder(const Place& place, float radius, float height, Color color, int sides) {
    return Cone(place, radius, radius, height, color, sides);
}

MeshBuilder& MeshBuilder::Cone(const Place& place, float bottomRadius, float topRadius, float height, Color color,
                               int sides) {
    sides = std::max(sides, LeastSides);
    // At right angles to the wall: a bottom radius of 1, a top of 0 and a height of 2 give the
    // direction (2, 1), leaning upwards.
    const Vec2 normal = Normalized(Vec2(height, bottomRadius - topRadius));
    const std::array<ProfilePoint, 2> wall{{{{bottomRadius, -height / 2}, normal}, {{topRadius, height / 2}, normal}}};
    Shape shape = Revolve(wall, sides);
    // When both ends coincide, `Revolve` makes only one ring, and the second lid would read points
    // that do not exist.
    if (wall[0].at != wall[1].at) {
        shape.Cap(0, sides, -AxisY);
        shape.Cap(sides, sides, AxisY);
    }
    return Add(place, shape, color);
}

MeshBuilder& MeshBuilder::Sphere(const Place& place, float radius, Color color, int sides) {
    std::vector<ProfilePoint> profile;
    // From the bottom pole to the top one in half as many steps as there are sides, so both
    // divisions turn by the same angle: 16 sides give 8 steps of 22.5°.
    AddArc(profile, Vec2(0), radius, -0.25f, 0.25f, std::max(sides / 2, 2));
    return Add(place, Revolve(profile, sides), color);
}

MeshBuilder& MeshBuilder::Dome(const Place& place, float radius, Color color, int sides) {
    std::vector<ProfilePoint> profile;
    // From the rim at y = 0 up to the pole. The underside stays open.
    AddArc(profile, Vec2(0), radius, 0, 0.25f, std::max((sides + 2) / 4, 2));
    return Add(place, Revolve(profile, sides), color);
}

MeshBuilder& MeshBuilder::Capsule(const Place& place, float radius, float height, Color color, int sides) {
    // `height` includes both round ends: 2 with a radius of 0.5 puts their centres at 0.5 and
    // -0.5. A height below twice the radius gives a whole sphere. The straight wall is simply the
    // band between the two arcs.
    const Vec2 center(0, std::max(height / 2 - radius, 0.0f));
    const int steps = std::max(sides / 4, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, -center, radius, -0.25f, 0, steps);
    AddArc(profile, center, radius, 0, 0.25f, steps);
    return Add(place, Revolve(profile, sides), color);
}

MeshBuilder& MeshBuilder::Torus(const Place& place, float radius, float tubeRadius, Color color, int sides,
                                int tubeSides) {
    std::vector<ProfilePoint> profile;
    // A full turn around a circle at `radius` from the axis, so the last ring meets the first.
    AddArc(profile, {radius, 0}, tubeRadius, 0, 1, std::max(tubeSides, LeastSides));
    return Add(place, Revolve(profile, sides), color);
}

MeshBuilder& MeshBuilder::Lathe(const Place& place, const std::vector<Vec2>& profile, Color color, int sides) {
    return Add(place, Revolve(WithNormals(profile, false), sides), color);
}

MeshBuilder& MeshBuilder::Extrude(const Place& place, const std::vector<Vec2>& outline, float height, Color color) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    Shape shape;
    // A negative height extrudes downwards, and the lid that faces up then lies at 0.
    Fill(shape, points, std::max(height, 0.0f), AxisY);
    Fill(shape, points, std::min(height, 0.0f), -AxisY);
    // Adds a foot and, right after it, the head above it, so the head's index is always one more
    // than the one returned.
    const auto upright = [&](const ProfilePoint& end) {
        const Vec3 normal(end.normal.x, 0, end.normal.y);
        const uint32_t foot = shape.Point({end.at.x, 0, end.at.y}, normal);
        shape.Point({end.at.x, height, end.at.y}, normal);
        return foot;
    };
    const std::vector<ProfilePoint> ends = WithNormals(points, true);
    for (size_t i = 0; i < ends.size(); i += 2) {
        const uint32_t from = upright(ends[i]);
        const uint32_t to = upright(ends[i + 1]);
        shape.Quad(from, to, to + 1, from + 1);
    }
    return Add(place, shape, color);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    if (path.size() < 2) return *this;
    sides = std::max(sides, LeastSides);
    Shape shape;
    Vec3 up = AxisY;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        // The mean of the directions into and out of the point, so that a ring at a bend stands
        // halfway between the two stretches. At either end one of the differences is zero.
        const Vec3 along =
            Normalized(Normalized(path[i] - path[first ? i : i - 1]) + Normalized(path[last ? i : i + 1] - path[i]));
        // Each ring takes its "up" from the one before, so that the tube does not twist.
        const Quat turn = LookRotation(along, up);
        up = turn * AxisY;
        const auto ring = static_cast<uint32_t>(shape.vertices.size());
        for (int side = 0; side < sides; ++side) {
            const Vec3 normal = turn * Vec3(OnCircle(Fraction(side, sides)), 0);
            shape.Point(path[i] + normal * radius, normal);
        }
        if (!first) shape.Band(ring - sides, ring, sides);
    }
    shape.Cap(0, sides, Normalized(path[0] - path[1]));
    // The lids come after the loop, as their points would otherwise stand between two rings and
    // upset the distance of `sides` that the bands count on.
    shape.Cap(static_cast<uint32_t>(path.size() - 1) * sides, sides, Normalized(path.back() - path[path.size() - 2]));
    return Add({}, shape, color);
}

MeshBuilder& MeshBuilder::Plane(const Place& place, Vec2 size, Color color, Vec2 uvSize) {
    Shape shape;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The texture's (0, 0) is at -x and +z, u grows with x and v towards -z. A `uvSize` above
        // 1 repeats the picture if its texture repeats.
        shape.Point({(corner.x - 0.5f) * size.x, 0, (0.5f - corner.y) * size.y}, AxisY, corner * uvSize);
    }
    shape.Quad(0, 1, 2, 3);
    return Add(place, shape, color);
}

MeshBuilder& MeshBuilder::Disc(const Place& place, float radius, Color color, int sides) {
    sides = std::max(sides, LeastSides);
    Shape shape;
    for (int side = 0; side < sides; ++side) {
        const Vec2 out = OnCircle(Fraction(side, sides));
        // Cuts a circle out of the middle of the texture, with its centre at (0.5, 0.5) and the
        // same directions as in `Plane`.
        shape.Point(Vec3(out.x, 0, out.y) * radius, AxisY, Vec2(1 + out.x, 1 - out.y) * 0.5f);
        if (side >= 2) shape.Triangle(0, side - 1, side);
    }
    return Add(place, shape, color);
}

MeshBuilder& MeshBuilder::Polygon(const Place& place, const std::vector<Vec2>& outline, Color color) {
    Shape shape;
    Fill(shape, Anticlockwise(outline), 0, AxisY);
    return Add(place, shape, color);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The order of the corners decides which side it faces. The length is of no matter here, since
    // `Add` normalises it.
    const Vec3 normal = glm::cross(Normalized(b - a), Normalized(c - a));
    Shape shape;
    for (const Vec3& corner : {a, b, c}) shape.Point(corner, normal);
    shape.Triangle(0, 1, 2);
    return Add({}, shape, color);
}

MeshBuilder& MeshBuilder::Add(const Place& place, const Mesh& part, Color tint) {
    // The place counts within the current `Group`, whose frame is applied last.
    const Mat4 matrix = frame * ToMatrix(place);
    const glm::mat3 turnNormal = NormalMatrix(matrix);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vertex& vertex : part.vertices) {
        mesh.vertices.push_back({matrix * Vec4(vertex.position, 1), Normalized(turnNormal * vertex.normal), vertex.uv,
                                 Pack(Unpack(vertex.color) * tint)});
    }
    // Mirroring turns the triangles over but leaves the normals on the outside, so two corners of
    // each are swapped to make them agree again.
    const bool mirrored = Mirrors(matrix);
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
            mesh.indices.push_back(first + part.indices[corner]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Group(const Place& place, const std::function<void()>& build) {
    // Groups nest by multiplying: a part at (1, 0, 0) in a group at (0, 2, 0) ends up at (1, 2,
    // 0). The outer frame comes back afterwards, so later parts are not affected.
    const Mat4 outer = std::exchange(frame, frame * ToMatrix(place));
    build();
    frame = outer;
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    // A copy, so the builder can go on adding without changing a mesh already handed out.
    auto built = std::make_shared<Mesh>(mesh);
    // Starts from a real point, as the box would otherwise reach to wherever its default lies. An
    // empty mesh keeps that default.
    if (!mesh.vertices.empty()) built->bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    for (const Vertex& vertex : mesh.vertices) built->bounds = Including(built->bounds, vertex.position);
    return built;
}

}  // namespace engine

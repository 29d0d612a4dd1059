/*
 * Places and builds simple shapes on and around a ball of radius 1. OnBall turns yaw and latitude
 * into a point, Upon adds the rotation that makes a shape stand there, and Spot and the facial
 * features build on those two. Sheet makes its own triangles from rows of points.
 */
#include "content/models/people/Shapes.h"

#include <cmath>
#include <utility>

namespace content::people {
namespace {

constexpr float LayerThickness = 0.014f;

// Layer 1 lies on the ball itself and layer 3 at 1.028. The gaps keep stacked spots from
// flickering through each other.
float RadiusOf(int layer) { return 1 + LayerThickness * static_cast<float>(layer - 1); }

}  // namespace

// The latitude is negated because a positive turn about x takes +z downwards.
Vec3 OnBall(float yaw, float latitude, float radius) { return FromEuler({-latitude, yaw, 0}) * AxisZ * radius; }

Place Upon(float yaw, float latitude, float radius, Vec3 scale) {
    return {OnBall(yaw, latitude, radius), {90 - latitude, yaw, 0}, scale};
}

// Runs `sculpt` twice, so it should do nothing that must happen only once.
void BothSides(MeshBuilder& mesh, const std::function<void()>& sculpt) {
    sculpt();
    mesh.Group({.scale = {-1, 1, 1}}, sculpt);
}

void Egg(MeshBuilder& mesh, Vec3 at, Vec3 radii, Color color, int sides, Vec3 euler) {
    mesh.Sphere({at, euler, radii}, 1, color, sides);
}

void Spike(MeshBuilder& mesh, const Place& place, float radius, float height, Color color, int sides) {
    mesh.Lathe(place, {{radius, 0}, {0, height}}, color, sides);
}

void Spot(MeshBuilder& mesh, float yaw, float latitude, Vec2 radii, Color color, int layer, int sides) {
    mesh.Disc(Upon(yaw, latitude, RadiusOf(layer), {radii.x, 1, radii.y}), 1, color, sides);
}

void Sheet(MeshBuilder& mesh, const std::vector<std::vector<Vec3>>& rows, Vec3 inside, Color color) {
    Mesh sheet;
    for (const std::vector<Vec3>& row : rows) {
        for (const Vec3& point : row) sheet.vertices.push_back({point, Normalized(point - inside), {}, Pack(White)});
    }
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vertex& corner = sheet.vertices[a];
        const Vec3 facing = Normalized(
            glm::cross(sheet.vertices[b].position - corner.position, sheet.vertices[c].position - corner.position));
        // Rows may meet in a single point, which leaves triangles without area. They have no
        // direction to face and are dropped.
        if (facing == Vec3(0)) return;
        // Turns the triangle round when it faces `inside`, so the rows can run in either
        // direction.
        if (glm::dot(facing, corner.normal) < 0) std::swap(b, c);
        sheet.indices.insert(sheet.indices.end(), {a, b, c});
    };
    const auto width = static_cast<uint32_t>(rows.front().size());
    for (uint32_t at = 0; at + width < sheet.vertices.size(); ++at) {
        // The last point of a row has no neighbour to its right. With rows of three, point 0 makes
        // triangles 0, 1, 4 and 0, 4, 3, and point 2 is skipped.
        if ((at + 1) % width == 0) continue;
        addTriangle(at, at + 1, at + width + 1);
        addTriangle(at, at + width + 1, at + width);
    }
    mesh.Add({}, sheet, color);
}

void Eyes(MeshBuilder& mesh, float latitude, Color color) {
    for (const float yaw : {-23.0f, 23.0f}) {
        Spot(mesh, yaw, latitude, {0.135f, 0.2f}, color, 3, 8);
        // Shifted the same way on both eyes, as light from one side would do, so the eyes are not
        // made with BothSides.
        Spot(mesh, yaw + 2.5f, latitude + 4.5f, {0.06f, 0.07f}, White, 4, 5);
    }
}

void Cheeks(MeshBuilder& mesh, Color skin) {
    BothSides(mesh, [&] { Spot(mesh, 41, -13, {0.17f, 0.11f}, Lerp(skin, Blush, 0.65f)); });
}

void Smile(MeshBuilder& mesh, float latitude) {
    mesh.Polygon(Upon(0, latitude, RadiusOf(3)),
                 {{-0.17f, -0.05f}, {0.17f, -0.05f}, {0.12f, 0.07f}, {0, 0.12f}, {-0.12f, 0.07f}}, Rgb(0xa8323e));
}

}  // namespace content::people

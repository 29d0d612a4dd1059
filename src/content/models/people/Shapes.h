#pragma once

#include <vector>

#include "content/models/Parts.h"

// What people and pets are sculpted with. A head is a ball of radius 1 that looks along +z: a yaw runs around it from
// the nose, and a latitude up from its middle.
namespace content::people {

inline constexpr Color Charcoal = Rgb(0x2b2633);
inline constexpr Color Snow = Rgb(0xfdfbf7);
inline constexpr Color Blush = Rgb(0xff8f94);

Vec3 OnBall(float yaw, float latitude, float radius = 1);
/// Stands on the ball: its +y points outwards and its +z down the face.
Place Upon(float yaw, float latitude, float radius = 1, Vec3 scale = Vec3(1));

/// Sculpts it as it is and mirrored in x.
void BothSides(MeshBuilder& mesh, const std::function<void()>& sculpt);
/// A sphere with three radii.
void Egg(MeshBuilder& mesh, Vec3 at, Vec3 radii, Color color, int sides = 6, Vec3 euler = Vec3(0));
/// An open cone that stands on its place.
void Spike(MeshBuilder& mesh, const Place& place, float radius, float height, Color color, int sides = 4);
/// A flat oval on the ball. A higher layer covers a lower one.
void Spot(MeshBuilder& mesh, float yaw, float latitude, Vec2 radii, Color color, int layer = 1, int sides = 6);
/// A smooth skin over rows of equally many points, which faces away from `inside`.
void Sheet(MeshBuilder& mesh, const std::vector<std::vector<Vec3>>& rows, Vec3 inside, Color color);

/// Both eyes, each with a glint.
void Eyes(MeshBuilder& mesh, float latitude = 3, Color color = Charcoal);
void Cheeks(MeshBuilder& mesh, Color skin);
void Smile(MeshBuilder& mesh, float latitude = -17);

}  // namespace content::people

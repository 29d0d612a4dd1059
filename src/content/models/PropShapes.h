#pragma once

#include <initializer_list>

#include "content/models/Parts.h"

// What furniture, machines and items are put together from. Props come in great numbers and are seen from above, so
// these shapes leave out their undersides. Those with a `foot` stand on it.
namespace content::props {

inline constexpr Color Steel = Rgb(0xcfd8e3);
inline constexpr Color DarkSteel = Rgb(0x7d8999);
inline constexpr Color Charcoal = Rgb(0x353b48);
inline constexpr Color Cream = Rgb(0xfff3dc);
inline constexpr Color Red = Rgb(0xe8382f);
inline constexpr Color Orange = Rgb(0xff8a24);
inline constexpr Color Yellow = Rgb(0xffd12e);
inline constexpr Color Green = Rgb(0x5ec43c);
inline constexpr Color Teal = Rgb(0x22bfb0);
inline constexpr Color Blue = Rgb(0x2b8fe0);
inline constexpr Color Ice = Rgb(0xb5e8ff);
inline constexpr Color Purple = Rgb(0x8d4bd6);
inline constexpr Color Pink = Rgb(0xff7fb2);
inline constexpr Color Crust = Rgb(0xefa445);
inline constexpr Color Cardboard = Rgb(0xcf9a5c);
inline constexpr Color Roast = Rgb(0x5c3119);
inline constexpr Color DeepGold = Rgb(0xe89a12);

/// Stands a flat shape up to face the camera: its z becomes height, and what is raised from it comes forward.
inline const Vec3 Upright{-90, 0, 0};
inline constexpr std::initializer_list<float> BothSides{-1.0f, 1.0f};

/// A point on a level circle.
Vec3 Around(float degrees, float radius, float height = 0);
/// The `index`th of `count` places that lie `pitch` apart around 0.
float Spread(int index, int count, float pitch);
std::vector<Vec2> ChamferedOutline(Vec2 size, float corner);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);
/// Points along +z, from 0 to `length`.
std::vector<Vec2> ArrowOutline(float length, float width);

/// A round wall, open at both ends; `radii` are the lower and the upper.
void Band(MeshBuilder& mesh, const Place& foot, Vec2 radii, float height, Color color, int sides = 8);
/// A band with a top.
void Drum(MeshBuilder& mesh, const Place& foot, Vec2 radii, float height, Color color, Color top, int sides = 8);
/// 8 triangles.
void Rod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color);
/// Four rods that lean in from the floor to the corners `top` (x and z to either side).
void Legs(MeshBuilder& mesh, Vec3 top, float splay, float radius, Color color);
void Crate(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);
/// A box with its upright edges cut off: 28 triangles.
void Slab(MeshBuilder& mesh, const Place& foot, Vec3 size, float corner, Color color);
/// A soft-edged box: 20 triangles.
void Cushion(MeshBuilder& mesh, const Place& foot, Vec3 size, Color color);
/// A flat rectangle of `count` stripes side by side along x.
void Stripes(MeshBuilder& mesh, const Place& place, Vec2 size, int count, Color even, Color odd);
/// A flat rectangle that faces the camera.
void Panel(MeshBuilder& mesh, Vec3 at, Vec2 size, Color color);
/// A wheel on an axle along x.
void Wheel(MeshBuilder& mesh, Vec3 at, float radius, float width, Color hub);

/// A model of one mesh for each theme.
Ref<Object> ThemedObject(std::string_view name, Theme theme, void (*sculpt)(MeshBuilder&, Theme),
                         Shadow shadow = Shadow::Cast);
/// Gives a model a moving part, which casts no shadow.
Ref<Object> AddPart(Ref<Object> model, std::string name, Vec3 at, const std::string& meshKey, const Sculpt& sculpt);

}  // namespace content::props

#pragma once

#include <array>
#include <vector>

#include "content/models/Parts.h"

// What the scenery is put together from.
namespace content::scenery {

inline constexpr Color Chalk = Rgb(0xfffaf0);
inline constexpr Color Iron = Rgb(0x3f4756);
inline constexpr Color Chrome = Rgb(0xd5dce6);
inline constexpr Color Stone = Rgb(0xe6dcc8);
inline constexpr Color Timber = Rgb(0xb9824f);
inline constexpr Color DarkTimber = Rgb(0x80532f);
inline constexpr Color Terracotta = Rgb(0xd9714a);
inline constexpr Color Leaf = Rgb(0x58b647);
inline constexpr Color Glass = Rgb(0x9fdcf5);
inline constexpr Color Lamplight = Rgb(0xffedb0);
inline constexpr Color Cherry = Rgb(0xe8413a);
inline constexpr Color Lemon = Rgb(0xffcd38);
inline constexpr Color Azure = Rgb(0x2b8fe0);
inline constexpr Color Mint = Rgb(0x4fd0b5);
inline constexpr Color Rose = Rgb(0xff8fb4);
inline constexpr std::array Brights{Cherry, Lemon, Azure, Mint, Rose, Rgb(0xff9440)};
inline constexpr std::array Petals{Rgb(0xff6f91), Rgb(0xffd84a), Rgb(0xffffff), Rgb(0xb58cf2), Rgb(0xff5a4d)};
inline constexpr std::array Sides{-1.0f, 1.0f};

/// Starts over at the end of the list.
template <class List>
auto Pick(const List& list, int index) {
    return list[static_cast<size_t>(index) % std::size(list)];
}

/// Calls `visit(i, t)` for `count` values of t, evenly spread from `from` to `to`.
template <class Visit>
void Spread(int count, float from, float to, Visit visit) {
    for (int i = 0; i < count; ++i) {
        visit(i, Lerp(from, to, count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f));
    }
}

/// Cuts a length into equal bays about `width` wide, and calls `visit(i, middle, width)` for each.
template <class Visit>
void Divide(float length, float width, Visit visit) {
    const float count = std::max(std::round(length / width), 1.0f);
    const float half = length / count / 2;
    Spread(static_cast<int>(count), half, length - half, [&](int i, float middle) { visit(i, middle, 2 * half); });
}

/// Calls `build(i)` `count` times, each turned further about the vertical through `center`.
void Around(MeshBuilder& b, Vec3 center, int count, const std::function<void(int)>& build);

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int sides);
std::vector<Vec2> StarOutline(float radius);
/// A doorway with a round top, standing on its origin.
std::vector<Vec2> ArchOutline(Vec2 size);
/// A rope between two points.
std::vector<Vec3> Sagging(Vec3 from, Vec3 to, float sag, int points = 5);

/// Stands a flat shape up to face -z, with its outline in x and y. An extrusion then grows towards -z.
inline Place Upright(Vec3 at) { return {at, {-90, 0, 0}}; }
/// A box that stands on `foot`.
void Slab(MeshBuilder& b, Vec3 foot, Vec3 size, Color color);
void Post(MeshBuilder& b, Vec3 foot, float radius, float height, Color color, int sides = 6);
/// A flat rectangle that faces -z.
void Panel(MeshBuilder& b, Vec3 center, Vec2 size, Color color);

/// What it adds ignores the light, and so shines at night.
void Glowing(MeshBuilder& b, const Sculpt& sculpt);
/// A ball of leaves, darker below.
void Foliage(MeshBuilder& b, Vec3 center, Vec3 radii, Color color, int sides = 7);
/// Flower heads strewn over a rectangle.
void Blooms(MeshBuilder& b, Vec3 center, Vec2 size, int count, int variant);

// These hang on a wall that faces -z.
void Window(MeshBuilder& b, Vec3 center, Vec2 size, Color frame, Color pane = Glass);
void FlowerBox(MeshBuilder& b, Vec3 center, float width, Color color, int variant);
/// Striped, sloping down and outwards from `top`.
void Awning(MeshBuilder& b, Vec3 top, Vec2 size, Color color);
void Lifebuoy(MeshBuilder& b, Vec3 center, float radius);

/// A pitched roof over a house of that width and depth, with its gables to -z and +z.
void GableRoof(MeshBuilder& b, Vec3 eaves, Vec3 size, Color gable, Color tiles);

}  // namespace content::scenery

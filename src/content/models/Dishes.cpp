/*
 * Builds small foods and goods out of stacked low-poly shapes in a caller's MeshBuilder. The dish
 * routines share one signature, so they can be handed around as plain function pointers: DishOf
 * picks one by food, and Serve and Emblem run one inside a group that scales, turns and moves it.
 * Parts laid on top of others are lifted by a few thousandths, because faces at equal height would
 * flicker.
 */
#include "content/models/Dishes.h"

#include <array>

#include "content/models/PropShapes.h"

namespace content::props {

void Burger(MeshBuilder& mesh, int sides) {
    Band(mesh, {}, {0.225f, 0.205f}, 0.075f, Crust, sides);
    Band(mesh, {{0, 0.07f, 0}}, {0.21f, 0.19f}, 0.07f, Rgb(0x74391b), sides);
    // Half the side is 0.165, which stays hidden under the red layer of radius 0.19, but the
    // corners reach 0.233 and stick out past the layers.
    mesh.Plane({{0, 0.142f, 0}, {0, 40, 0}}, {0.33f, 0.33f}, Yellow);
    Band(mesh, {{0, 0.14f, 0}}, {0.19f, 0.18f}, 0.05f, Red, sides);
    mesh.Polygon({{0, 0.192f, 0}}, StarOutline(sides - 1, 0.215f, 0.175f), Green);
    mesh.Dome({{0, 0.195f, 0}, {}, {1, 0.88f, 1}}, 0.175f, Crust, sides);
    // Halving is in whole numbers: 6 sides give 3 seeds, at 20, 140 and 260 degrees. Their height
    // follows the bun, which 0.07 from its axis is about 0.195 + 0.88 * 0.16 = 0.336 high.
    for (int seed = 0; seed < sides / 2; ++seed) {
        const float heading = 720.0f * seed / sides + 20;
        mesh.Group({{0, 0, 0}, {0, heading, 0}}, [&] { mesh.Disc({{0, 0.337f, 0.07f}, {24, 0, 0}}, 0.02f, Cream, 3); });
    }
}

void Fries(MeshBuilder& mesh, int sides) {
    // The squash sits in an outer group so that it acts after the 45 degree turn and leaves a
    // rectangle. In the drum's own place it would act first, along the corners, and give a
    // rhombus.
    mesh.Group({{}, {}, {1, 1, 0.65f}}, [&] { Drum(mesh, {{}, {0, 45, 0}}, {0.15f, 0.22f}, 0.2f, Red, Crust, 4); });
    mesh.Disc({{0, 0.1f, -0.092f}, {-99, 0, 0}}, 0.055f, Yellow, 5);
    const int count = sides - 2;
    for (int i = 0; i < count; ++i) {
        // The pitch shrinks as the count grows, so the row stays inside the carton: 6 sides give 4
        // sticks, 0.07 apart. With 2 sides or fewer the loop doesn't run, so the division by zero
        // is not reached.
        const float x = Spread(i, count, 0.28f / count);
        // Odd sticks are the taller ones and stand at the back. The lean grows with x, so the row
        // fans outwards, by about 12 degrees at x = 0.105.
        const Place foot{{x, 0.19f, i % 2 ? 0.04f : -0.04f}, {0, 0, -x * 110}};
        Drum(mesh, foot, Vec2(0.042f), i % 2 ? 0.17f : 0.13f, Yellow, Rgb(0xffe784), 3);
    }
}

void Soda(MeshBuilder& mesh, int sides) {
    Band(mesh, {}, {0.1f, 0.114f}, 0.09f, Blue, sides);
    Band(mesh, {{0, 0.09f, 0}}, {0.114f, 0.123f}, 0.06f, White, sides);
    Drum(mesh, {{0, 0.15f, 0}}, {0.123f, 0.14f}, 0.11f, Blue, White, sides);
    Rod(mesh, {0, 0.25f, 0}, {0.06f, 0.37f, 0.02f}, 0.024f, Red);
}

void PaperCup(MeshBuilder& mesh, int sides) {
    Band(mesh, {}, {0.1f, 0.14f}, 0.28f, Cream, sides);
    // The cup is 0.11 in radius where the sleeve starts and about 0.129 where it ends, so the
    // sleeve clears it by roughly 0.01 all the way up.
    Band(mesh, {{0, 0.07f, 0}}, {0.12f, 0.14f}, 0.13f, Orange, sides);
    Drum(mesh, {{0, 0.27f, 0}}, {0.155f, 0.11f}, 0.06f, Roast, Rgb(0x7d4a2a), sides);
    mesh.Plane({{0, 0.335f, -0.05f}}, {0.07f, 0.035f}, Cream);
}

void CoffeeCup(MeshBuilder& mesh, int sides) {
    mesh.Disc({{0, 0.015f, 0}}, 0.22f, White, sides);
    mesh.Lathe({}, {{0.08f, 0}, {0.155f, 0.1f}, {0.17f, 0.25f}}, Teal, sides);
    mesh.Disc({{0, 0.25f, 0}}, 0.17f, White, sides).Disc({{0, 0.256f, 0}}, 0.14f, Rgb(0x7a4220), sides);
    mesh.Polygon({{0, 0.262f, 0}},
                 {{0, -0.07f}, {0.07f, 0.02f}, {0.04f, 0.06f}, {0, 0.03f}, {-0.04f, 0.06f}, {-0.07f, 0.02f}}, Cream);
    Rod(mesh, {0.15f, 0.22f, 0}, {0.245f, 0.18f, 0}, 0.028f, White);
    Rod(mesh, {0.24f, 0.2f, 0}, {0.14f, 0.08f, 0}, 0.028f, White);
}

void Donut(MeshBuilder& mesh, int sides) {
    mesh.Lathe({}, {{0.17f, 0}, {0.215f, 0.06f}, {0.2f, 0.12f}}, Crust, sides);
    mesh.Lathe({}, {{0.2f, 0.12f}, {0.13f, 0.17f}, {0.06f, 0.09f}}, Pink, sides);
    constexpr std::array Sprinkles{White, Yellow, Ice};
    for (int i = 0; i < sides - 2; ++i) {
        const float degrees = 360.0f * i / (sides - 2);
        mesh.Plane({Around(degrees, 0.135f, 0.173f), {0, 70.0f * i, 0}}, {0.05f, 0.022f},
                   Sprinkles[i % Sprinkles.size()]);
    }
}

// The side count is ignored, since three sides are what make it a wedge.
void Cake(MeshBuilder& mesh, int) {
    Band(mesh, {}, Vec2(0.22f), 0.09f, Roast, 3);
    Band(mesh, {{0, 0.09f, 0}}, Vec2(0.22f), 0.05f, Cream, 3);
    Drum(mesh, {{0, 0.14f, 0}}, Vec2(0.22f), 0.07f, Pink, Pink, 3);
    mesh.Sphere({{0, 0.26f, 0}}, 0.065f, Red, 4);
}

void Goblet(MeshBuilder& mesh, int sides) {
    mesh.Lathe({}, {{0.1f, 0}, {0.025f, 0.13f}, {0.14f, 0.32f}}, VipGold, sides);
    mesh.Disc({{0, 0.32f, 0}}, 0.14f, Rgb(0xb01e4e), sides);
}

void Lemon(MeshBuilder& mesh, int sides) {
    Drum(mesh, {}, Vec2(0.2f), 0.08f, Yellow, Yellow, sides);
    mesh.Disc({{0, 0.095f, 0}}, 0.14f, Rgb(0xfff5a8), sides);
}

void SprayBottle(MeshBuilder& mesh, int sides) {
    Band(mesh, {}, Vec2(0.12f), 0.05f, Teal, sides);
    Band(mesh, {{0, 0.05f, 0}}, Vec2(0.12f), 0.07f, White, sides);
    mesh.Lathe({}, {{0.12f, 0.12f}, {0.115f, 0.18f}, {0.04f, 0.28f}}, Teal, sides);
    mesh.Box({{-0.04f, 0.32f, 0}}, {0.22f, 0.08f, 0.09f}, Orange);
    Rod(mesh, {-0.08f, 0.3f, 0}, {-0.14f, 0.21f, 0}, 0.022f, White);
}

void PaperRoll(MeshBuilder& mesh, int sides) {
    Drum(mesh, {}, Vec2(0.18f), 0.32f, White, White, sides + 2);
    Band(mesh, {{0, 0.11f, 0}}, Vec2(0.185f), 0.09f, Rgb(0x6cc4f5), sides + 2);
    mesh.Disc({{0, 0.325f, 0}}, 0.08f, Cardboard, sides).Disc({{0, 0.33f, 0}}, 0.055f, Roast, sides);
}

void Fish(MeshBuilder& mesh, int sides) {
    constexpr Color Fin = Rgb(0x1f6fc4);
    // An odd count is rounded up, 7 to 8, so that the nose and tail ends of the stretched body
    // match. Its back peaks at 0.01 + 0.12 * 0.8 = 0.106, just below the upper fin at 0.108.
    mesh.Dome({{-0.05f, 0.01f, 0}, {}, {1.5f, 0.8f, 1}}, 0.12f, Rgb(0x4db5f5), sides + sides % 2);
    mesh.Extrude({}, {{0.08f, 0}, {0.23f, 0.11f}, {0.19f, 0}, {0.23f, -0.11f}}, 0.04f, Fin);
    mesh.Polygon({{0, 0.03f, 0}}, {{-0.1f, 0.08f}, {0.02f, 0.17f}, {0.06f, 0.05f}}, Fin);
    mesh.Polygon({{0, 0.108f, 0}}, {{-0.06f, -0.01f}, {0.03f, 0.02f}, {0.02f, -0.06f}}, Fin);
    mesh.Disc({{-0.14f, 0.092f, 0.01f}, {0, 0, 14}}, 0.036f, White, sides);
    mesh.Disc({{-0.143f, 0.097f, 0.01f}, {0, 0, 14}}, 0.02f, Charcoal, sides);
}

void Shrimp(MeshBuilder& mesh, int sides) {
    constexpr Color Shell = Rgb(0xff6a3d), Flesh = Rgb(0xffb08f);
    constexpr int Segments = 4;
    for (int i = 0; i < Segments; ++i) {
        // Segments follow an arc from the head at 185 degrees to 29 degrees. Their centres are
        // about 0.1 apart while the radii run from 0.1 down to 0.067, so neighbours overlap and
        // leave no gaps.
        const Vec3 at = Around(185 - 52.0f * i, 0.115f, 0.01f);
        mesh.Dome({at}, 0.1f - 0.011f * i, i % 2 ? Flesh : Shell, sides - 1);
    }
    mesh.Polygon({{0, 0.04f, 0}}, {{0.11f, 0.04f}, {0.2f, -0.12f}, {0.12f, -0.09f}, {0.05f, -0.13f}}, Red);
    mesh.Polygon({{0, 0.04f, 0}}, {{-0.19f, -0.04f}, {-0.05f, -0.04f}, {-0.08f, -0.2f}}, Shell);
    mesh.Disc({{-0.13f, 0.105f, -0.05f}}, 0.02f, Charcoal, 5);
}

void Pizza(MeshBuilder& mesh, int sides) {
    const int rim = sides + 2;
    Drum(mesh, {}, {0.225f, 0.215f}, 0.04f, Crust, Crust, rim);
    mesh.Disc({{0, 0.045f, 0}}, 0.185f, Red, rim).Disc({{0, 0.05f, 0}}, 0.165f, Rgb(0xffdc5e), rim);
    for (int i = 0; i < 4; ++i) {
        mesh.Disc({Around(90.0f * i + 20, 0.1f, 0.055f)}, 0.042f, Rgb(0xcc2a22), sides - 1);
        // Green bits sit midway between the red slices, alternately near the middle and further
        // out. None touch a slice, which is why both can share one height.
        mesh.Disc({Around(90.0f * i + 65, i % 2 ? 0.11f : 0.04f, 0.055f)}, 0.03f, Rgb(0x2f9e48), 3);
    }
}

void Serve(MeshBuilder& mesh, Dish dish, Vec3 at, float scale, int sides, float yaw) {
    mesh.Group({at, {0, yaw, 0}, Vec3(scale)}, [&] { dish(mesh, sides); });
}

void Emblem(MeshBuilder& mesh, Dish dish, Vec3 foot, float size) {
    constexpr float DishSize = 0.45f;
    // A new dish that lies flat has to be added here, or its sign shows it edge-on. Donut is
    // tipped as well.
    const bool flat = dish == Fish || dish == Shrimp || dish == Pizza || dish == Donut;
    // A disc of this size tipped by 48 degrees about its middle dips by 0.5 * sin 48 = 0.37 of its
    // size, so the lift brings its lower edge back to about the foot.
    const Place place{foot + Vec3(0, flat ? size * 0.36f : 0, 0), {flat ? -48 : 0, 0, 0}, Vec3(size / DishSize)};
    mesh.Group(place, [&] { dish(mesh, 10); });
}

Dish DishOf(FoodType food) {
    // Indexed by the value of FoodType, so the order must follow that enum. A value past the end
    // makes at() throw.
    constexpr std::array<Dish, 6> Dishes{Burger, PaperCup, Fish, Shrimp, Pizza, CoffeeCup};
    return Dishes.at(static_cast<size_t>(food));
}

}  // namespace content::props

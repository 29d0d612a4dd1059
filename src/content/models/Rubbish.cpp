#include <array>

#include "content/models/Items.h"
#include "content/models/PropShapes.h"

// Hundreds of these are in view at once, so none has more than 45 triangles.
namespace content {
namespace {
using namespace props;

constexpr float PlateTop = 0.075f;

void Crumple(MeshBuilder& mesh, Vec3 at, float radius, Color color) {
    constexpr int Folds = 5;
    const auto fold = [&](int i) {
        constexpr std::array<float, Folds> Reach{1.1f, 0.8f, 1.05f, 0.9f, 1};
        return at + Around(72.0f * i, Reach[i % Folds], Reach[(i + 2) % Folds] * 2 - 2) * radius;
    };
    for (int i = 0; i < Folds; ++i) {
        mesh.Triangle(fold(i + 1), fold(i), at + Vec3(0.2f, 0.85f, 0) * radius, color.Shaded(i % 2 ? 0.78f : 1));
        mesh.Triangle(fold(i), fold(i + 1), at - Vec3(0, 0.8f, 0.2f) * radius, color.Shaded(0.85f));
    }
}

// Scraps lie on a plate, around its middle.
using Scrap = void (*)(MeshBuilder& mesh, Color color);

void Wrapper(MeshBuilder& mesh, Color color) {
    Crumple(mesh, {-0.04f, 0.06f, 0.02f}, 0.11f, color);
    Crumple(mesh, {0.09f, 0.04f, -0.06f}, 0.06f, White);
}

void Bitten(MeshBuilder& mesh, Color color) {
    mesh.Extrude({},
                 {{-0.13f, 0.02f}, {-0.06f, 0.12f}, {0.08f, 0.11f}, {0.13f, -0.03f}, {0.01f, 0.02f}, {-0.07f, -0.08f}},
                 0.08f, color);
}

void SpiltCup(MeshBuilder& mesh, Color color) {
    Drum(mesh, {{0.12f, 0.06f, 0.06f}, {0, -35, 82}}, {0.055f, 0.085f}, 0.22f, color, Roast, 6);
}

void EmptyCup(MeshBuilder& mesh, Color color) {
    Drum(mesh, {}, {0.07f, 0.11f}, 0.125f, color, White, 6);
    mesh.Disc({{0, 0.13f, 0}}, 0.08f, Roast, 6);
}

void Bones(MeshBuilder& mesh, Color color) {
    mesh.Extrude({}, {{-0.2f, 0}, {-0.08f, 0.085f}, {-0.08f, -0.085f}}, 0.06f, color);
    mesh.Polygon({{0, 0.03f, 0}}, {{0.1f, 0}, {0.2f, 0.08f}, {0.2f, -0.08f}}, color);
    mesh.Plane({{0.02f, 0.03f, 0}}, {0.22f, 0.03f}, White);
    for (int rib = 0; rib < 3; ++rib)
        mesh.Plane({{0.06f * rib - 0.04f, 0.03f, 0}}, {0.028f, 0.17f - 0.03f * rib}, White);
}

void Peelings(MeshBuilder& mesh, Color color) {
    for (int i = 0; i < 3; ++i) {
        mesh.Cone({Around(120.0f * i, 0.085f, 0.04f), {0, 100.0f * i, 75}}, 0.055f, 0, 0.17f, color, 4);
    }
}

void Slice(MeshBuilder& mesh, Color color) {
    mesh.Extrude({}, {{-0.12f, 0.08f}, {0.12f, 0.08f}, {0, -0.15f}}, 0.04f, color);
    Rod(mesh, {-0.14f, 0.04f, 0.09f}, {0.14f, 0.04f, 0.09f}, 0.045f, Crust);
    mesh.Disc({{0, 0.046f, -0.01f}}, 0.04f, Red, 5);
}

struct Leftovers {
    Color plate;
    Color smear;
    std::array<std::pair<Scrap, Color>, LeftoverLookCount> scraps;
};
constexpr std::array<Leftovers, 6> LeftoversOfFood{{
    {Red, Rgb(0x9c3d1e), {{{Bitten, Crust}, {Wrapper, Yellow}, {SpiltCup, White}}}},
    {Cardboard, Roast, {{{SpiltCup, Cream}, {EmptyCup, Orange}, {Wrapper, Pink}}}},
    {Blue, DirtBrown, {{{Bones, Ice}, {Peelings, Yellow}, {Bones, Crust}}}},
    {Teal, DirtBrown, {{{Peelings, Rgb(0xff6a3d)}, {Bitten, Rgb(0xffb08f)}, {Wrapper, Ice}}}},
    {Rgb(0x2f9e58), Rgb(0xa8381f), {{{Slice, Yellow}, {Bitten, Crust}, {SpiltCup, Red}}}},
    {Rgb(0xe58aa2), DirtBrown, {{{EmptyCup, Teal}, {Bitten, Crust}, {SpiltCup, White}}}},
}};

void SculptLeftover(MeshBuilder& mesh, FoodType food, bool vip, size_t look) {
    const Leftovers& leftovers = LeftoversOfFood.at(static_cast<size_t>(food));
    const Color plate = vip ? VipGold : leftovers.plate;
    Drum(mesh, {}, {0.17f, 0.22f}, PlateTop, plate.Shaded(0.85f), plate, 7);
    mesh.Disc({{0.01f, PlateTop + 0.006f, -0.02f}, {}, {1, 1, 0.85f}}, 0.15f, leftovers.smear, 6);
    const auto& [scrap, color] = leftovers.scraps.at(look);
    mesh.Group({{0, PlateTop, 0}}, [&] { scrap(mesh, color); });
}

void Can(MeshBuilder& mesh) {
    mesh.Cylinder({{}, {0, 0, 90}}, 0.13f, 0.4f, Steel, 6);
    Band(mesh, {{0.16f, 0, 0}, {0, 0, 90}}, Vec2(0.138f), 0.32f, Red, 6);
    Band(mesh, {{0.04f, 0, 0}, {0, 0, 90}}, Vec2(0.144f), 0.08f, White, 6);
}

void Bottle(MeshBuilder& mesh) {
    mesh.Group({{0.26f, 0, 0}, {0, 0, 90}}, [&] {
        mesh.Lathe({}, {{0, 0}, {0.11f, 0}, {0.11f, 0.28f}, {0.045f, 0.38f}, {0.04f, 0.54f}}, Rgb(0x2fa85a), 5);
        Band(mesh, {{0, 0.08f, 0}}, Vec2(0.117f), 0.14f, Cream, 5);
    });
}

void AppleCore(MeshBuilder& mesh) {
    for (const float end : BothSides) {
        const Place half{{}, {0, 0, 90}, {1, end, 1}};
        Band(mesh, half, {0.06f, 0.15f}, 0.13f, Rgb(0xf2d58a), 5);
        mesh.Lathe(half, {{0.16f, 0.12f}, {0, 0.23f}}, Red, 5);
    }
    Rod(mesh, {0.2f, 0, 0}, {0.31f, 0.03f, 0}, 0.022f, Roast);
    mesh.Polygon({{0.26f, 0.04f, 0}}, {{0, 0}, {0.07f, 0.07f}, {0.03f, 0.17f}, {-0.03f, 0.08f}}, Green);
}

void BananaPeel(MeshBuilder& mesh) {
    for (int i = 0; i < 3; ++i) {
        mesh.Extrude({{0, 0.03f, 0}, {20, 120.0f * i, 0}}, {{0, -0.04f}, {0.085f, 0.1f}, {0, 0.3f}, {-0.085f, 0.1f}},
                     0.04f, Yellow);
    }
    Band(mesh, {{0, 0.05f, 0}}, {0.06f, 0}, 0.17f, DirtBrown, 4);
}

void TornBox(MeshBuilder& mesh) {
    mesh.Box({}, {0.34f, 0.22f, 0.3f}, Cardboard).Plane({{0, 0.115f, 0}}, {0.29f, 0.25f}, Roast);
    for (const float side : BothSides) {
        mesh.Box({{side * 0.22f, 0.14f, 0}, {0, 0, side * 30}}, {0.14f, 0.015f, 0.3f}, Rgb(0xe3b478));
    }
}

void BinBag(MeshBuilder& mesh) {
    constexpr Color Plastic = Rgb(0x4a5568);
    mesh.Lathe({}, {{0, -0.16f}, {0.24f, -0.08f}, {0.19f, 0.1f}, {0.03f, 0.2f}}, Plastic, 6);
    Drum(mesh, {{0, 0.18f, 0}}, {0.03f, 0.1f}, 0.11f, Yellow, Plastic, 4);
}

void Newspaper(MeshBuilder& mesh) {
    mesh.Box({}, {0.46f, 0.07f, 0.34f}, Rgb(0xd3d8e0))
        .Box({{0, -0.05f, 0}, {0, 18, 0}}, {0.44f, 0.04f, 0.34f}, DarkSteel);
    mesh.Plane({{0, 0.04f, 0.11f}}, {0.38f, 0.06f}, Charcoal).Plane({{-0.11f, 0.04f, -0.04f}}, {0.16f, 0.17f}, Blue);
    for (int line = 0; line < 3; ++line) mesh.Plane({{0.1f, 0.04f, 0.03f - 0.07f * line}}, {0.18f, 0.03f}, DarkSteel);
}

void DrinkCup(MeshBuilder& mesh) {
    mesh.Cone({{}, {0, 0, 90}}, 0.09f, 0.14f, 0.32f, Blue, 6);
    Drum(mesh, {{-0.15f, 0, 0}, {0, 0, 90}}, Vec2(0.155f), 0.04f, White, White, 6);
    Rod(mesh, {-0.18f, 0, 0}, {-0.33f, 0.05f, 0}, 0.025f, Red);
}

constexpr std::array<void (*)(MeshBuilder&), LitterLookCount> LitterLooks{Can,     Bottle, AppleCore, BananaPeel,
                                                                          TornBox, BinBag, Newspaper, DrinkCup};

}  // namespace

Ref<Object> MakeLeftoverModel(FoodType food, bool vip, int look) {
    const size_t index = static_cast<size_t>(look) % LeftoverLookCount;
    return MeshObject(
        fmt::format("{}Leftover{}{}", vip ? "Vip" : "", ToString(food), index),
        [=](MeshBuilder& mesh) { SculptLeftover(mesh, food, vip, index); }, Shadow::None);
}

Ref<Object> MakeLitterModel(int look) {
    const size_t index = static_cast<size_t>(look) % LitterLookCount;
    return MeshObject(fmt::format("Litter{}", index), LitterLooks[index], Shadow::None);
}

}  // namespace content

/*
 * Sculpts what is carried, dropped, earned or lost, along with a pointer arrow. Meals are put
 * together from the shared dish routines with Serve, and service goods are picked as a Dish
 * pointer, for which a few local routines fit the same signature. The makers at the end give each
 * shape a name built from the choices passed in, and a kind of shadow.
 */
#include "content/models/Items.h"

#include <array>

#include "content/models/Dishes.h"
#include "content/models/PropShapes.h"

namespace content {
namespace {
using namespace props;

// One food's tray colour and side dish, with the side dish that replaces it for a VIP.
struct Meal {
    Color tray;
    Dish side;
    Dish vipSide;
};
// In the order of FoodType, the same order DishOf relies on.
constexpr std::array<Meal, 6> Meals{{
    {Red, Fries, Goblet},
    {Rgb(0x9c6238), Cake, Cake},
    {Rgb(0xff8a65), Lemon, Goblet},
    {Blue, Lemon, Goblet},
    {Rgb(0x2f9e58), Soda, Goblet},
    {Rgb(0x8a5632), Cake, Cake},
}};

void SculptMeal(MeshBuilder& mesh, FoodType food, bool vip) {
    const Meal& meal = Meals.at(static_cast<size_t>(food));
    // Layers rise from here: tray top 0.035, cloth 0.04, and the VIP star at 0.045, level with the
    // foot of the main dish.
    Crate(mesh, {}, {0.6f, 0.035f, 0.45f}, vip ? VipGold : meal.tray);
    mesh.Plane({{0, 0.04f, 0}}, {0.52f, 0.37f}, vip ? Rgb(0x7a2fb5) : Cream);
    if (vip) mesh.Polygon({{-0.09f, 0.045f, 0}}, StarOutline(5, 0.22f, 0.17f), VipGold);
    Serve(mesh, DishOf(food), {-0.09f, 0.045f, 0}, vip ? 1 : 0.9f, 6);
    // Lemon is wide for a side dish: at 0.62 its edge would be at 0.2 + 0.124 = 0.324, past the
    // tray's 0.3, while 0.42 ends at 0.284. VIPs don't get the lemon, so the smaller scale must
    // not reach their side dish.
    Serve(mesh, vip ? meal.vipSide : meal.side, {0.2f, 0.04f, 0.07f}, meal.side == Lemon && !vip ? 0.42f : 0.62f, 5);
}

// The side count is unused but needed to match Dish. The pizza is shrunk to about 0.43 across to
// stay within the 0.45 box.
void BoxedPizza(MeshBuilder& mesh, int) {
    Crate(mesh, {}, {0.45f, 0.1f, 0.45f}, White);
    Stripes(mesh, {{0, 0.05f, -0.228f}, Upright}, {0.45f, 0.1f}, 3, Rgb(0x2f9e58), White);
    Serve(mesh, Pizza, {0, 0.1f, 0}, 0.95f);
}

void FishOnIce(MeshBuilder& mesh, int sides) {
    Drum(mesh, {{}, {}, {1, 1, 0.85f}}, {0.16f, 0.225f}, 0.14f, Orange, White, sides);
    Serve(mesh, Fish, {0, 0.14f, 0}, 1, sides);
}

void Parcel(MeshBuilder& mesh, int) {
    Crate(mesh, {}, {0.38f, 0.3f, 0.38f}, Cardboard);
    // Slightly taller and deeper than the carton, so it shows as a strip over the top and down the
    // front and back.
    Crate(mesh, {}, {0.09f, 0.31f, 0.39f}, Cream);
}

// The theme matters for Pizza alone, which is a paper roll in the diner. Services without a case
// of their own become a parcel.
Dish GoodsOf(ServiceType item, Theme theme) {
    switch (item) {
        case ServiceType::Hamber: return Burger;
        case ServiceType::Fish: return FishOnIce;
        case ServiceType::Pizza: return theme == Theme::Diner ? PaperRoll : BoxedPizza;
        case ServiceType::Coffe: return PaperCup;
        case ServiceType::Spray: return SprayBottle;
        case ServiceType::ExtraFoodSoda: return Soda;
        case ServiceType::ExtraFoodDonut: return Donut;
        case ServiceType::ExtraFoodFrenchFries: return Fries;
        default: return Parcel;
    }
}

void SculptCoin(MeshBuilder& mesh) {
    Drum(mesh, {{0, -0.04f, 0}}, Vec2(0.22f), 0.08f, DeepGold, VipGold, 7);
    // Flipped over to face down, giving the underside a gold face when the coin turns. The star is
    // on top only.
    mesh.Disc({{0, -0.04f, 0}, {180, 0, 0}}, 0.22f, VipGold, 7);
    mesh.Polygon({{0, 0.046f, 0}}, StarOutline(5, 0.15f, 0.075f), Rgb(0xfff3a6));
}

void SculptBanknotes(MeshBuilder& mesh) {
    mesh.Box({}, {0.7f, 0.17f, 0.4f}, MoneyGreen.Shaded(0.85f));
    mesh.Plane({{0, 0.089f, 0}}, {0.6f, 0.3f}, Rgb(0x8be873));
    // The strap's top is at 0.093, above the printed plane at 0.089. The discs share that height
    // but start at x = 0.12, clear of the strap's edge at 0.08.
    mesh.Box({}, {0.16f, 0.186f, 0.41f}, Cream);
    for (const float side : BothSides) mesh.Disc({{side * 0.19f, 0.093f, 0}}, 0.07f, MoneyGreen.Shaded(0.8f), 5);
}

void SculptGem(MeshBuilder& mesh) {
    constexpr int Facets = 6;
    constexpr Color Gem = Rgb(0xc552f2);
    for (int i = 0; i < Facets; ++i) {
        const float from = 360.0f * i / Facets, to = from + 360.0f / Facets;
        // Corners a and b lie on the widest ring, c and d on the smaller one above. The first
        // triangle runs down to the point, the other two fill the upper slope. An even facet count
        // lets the two colours alternate all the way round.
        const Vec3 a = Around(from, 0.3f, 0.08f), b = Around(to, 0.3f, 0.08f);
        const Vec3 c = Around(from, 0.18f, 0.24f), d = Around(to, 0.18f, 0.24f);
        const Color color = i % 2 ? Gem : Rgb(0xe486ff);
        mesh.Triangle(a, b, {0, -0.36f, 0}, color.Shaded(0.9f)).Triangle(a, c, d, color).Triangle(a, d, b, color);
    }
    // Same side count and radius as the upper ring, so it closes the top exactly.
    mesh.Disc({{0, 0.24f, 0}}, 0.18f, Rgb(0xfbdcff), Facets);
}

void SculptGiftBox(MeshBuilder& mesh) {
    constexpr Color Wrapping = Rgb(0xf0457f);
    Crate(mesh, {}, {0.78f, 0.56f, 0.78f}, Wrapping.Shaded(0.9f));
    mesh.RoundedBox({{0, 0.62f, 0}}, {0.9f, 0.2f, 0.9f}, 0.04f, Wrapping);
    // Two crossing ribbons, one pair on the box and one on the lid. They are longer than what they
    // wrap by 0.01 at each end, so they show on the faces.
    for (const float yaw : {0.0f, 90.0f}) {
        mesh.Box({{0, 0.27f, 0}, {0, yaw, 0}}, {0.18f, 0.54f, 0.8f}, Yellow);
        mesh.Box({{0, 0.625f, 0}, {0, yaw, 0}}, {0.18f, 0.22f, 0.92f}, Yellow);
    }
    for (const float side : BothSides) {
        mesh.Torus({{side * 0.19f, 0.86f, 0}, {65, side * -20, 0}, {1.2f, 1.5f, 0.9f}}, 0.12f, 0.05f, Yellow, 7, 4);
    }
    mesh.Sphere({{0, 0.79f, 0}}, 0.1f, DeepGold, 6);
}

void SculptMoneyBag(MeshBuilder& mesh) {
    constexpr Color Sack = Rgb(0xe0b268);
    mesh.Lathe({}, {{0.28f, 0}, {0.44f, 0.14f}, {0.45f, 0.36f}, {0.32f, 0.6f}, {0.13f, 0.74f}}, Sack, 10);
    Drum(mesh, {{0, 0.72f, 0}}, {0.12f, 0.26f}, 0.2f, Sack, VipGold, 7);
    // The tie covers the seam where the sack, ending at 0.74, overlaps the flared neck, which
    // starts at 0.72.
    mesh.Torus({{0, 0.73f, 0}}, 0.15f, 0.045f, Red, 8, 4);
    // Tilts the badge to face forwards and slightly up, with the star kept just above its surface.
    mesh.Group({{0, 0.4f, -0.45f}, {-72, 0, 0}}, [&] {
        mesh.Cylinder({}, 0.2f, 0.04f, MoneyGreen, 10).Polygon({{0, 0.03f, 0}}, StarOutline(5, 0.15f, 0.07f), White);
    });
}

void SculptTeddy(MeshBuilder& mesh) {
    constexpr Color Fur = Rgb(0xb9773f);
    const Color muzzle = Fur.Shaded(1.35f);
    mesh.Sphere({{0, 0.2f, 0}, {}, {1, 1.1f, 0.9f}}, 0.19f, Fur, 8);
    mesh.Sphere({{0, 0.48f, -0.02f}}, 0.15f, Fur, 8);
    // Mirrors ears, arms, legs and eyes; the arms' tilt changes sign with the side, and the legs
    // lie almost flat so that the bear sits.
    for (const float side : BothSides) {
        mesh.Sphere({{side * 0.11f, 0.6f, 0}}, 0.06f, Fur, 6);
        mesh.Capsule({{side * 0.2f, 0.24f, -0.03f}, {0, 0, side * 50}}, 0.06f, 0.24f, Fur, 6);
        mesh.Capsule({{side * 0.1f, 0.05f, -0.1f}, {80, 0, 0}}, 0.07f, 0.2f, Fur, 6);
        mesh.Sphere({{side * 0.055f, 0.52f, -0.14f}}, 0.022f, Charcoal, 4);
    }
    mesh.Sphere({{0, 0.45f, -0.14f}, {}, {1, 0.8f, 0.7f}}, 0.06f, muzzle, 6);
    mesh.Sphere({{0, 0.47f, -0.18f}}, 0.022f, Charcoal, 4);
    mesh.Box({{0, 0.34f, -0.1f}, {10, 0, 0}}, {0.2f, 0.05f, 0.05f}, Red);
}

void SculptWallet(MeshBuilder& mesh) {
    constexpr Color Leather = Rgb(0x7a4a2a);
    mesh.RoundedBox({{0, 0.05f, 0}}, {0.44f, 0.1f, 0.32f}, 0.03f, Leather);
    mesh.RoundedBox({{0.05f, 0.1f, 0}}, {0.34f, 0.02f, 0.34f}, 0.01f, Leather.Shaded(1.25f));
    mesh.Box({{-0.05f, 0.115f, 0.02f}}, {0.3f, 0.012f, 0.16f}, MoneyGreen);
    mesh.Cylinder({{0.2f, 0.1f, 0}, {0, 0, 90}}, 0.04f, 0.04f, VipGold, 6);
}

void SculptPhone(MeshBuilder& mesh) {
    mesh.RoundedBox({{0, 0.03f, 0}, {0, 20, 0}}, {0.24f, 0.05f, 0.44f}, 0.03f, Charcoal);
    mesh.Plane({{0, 0.057f, 0}, {0, 20, 0}}, {0.2f, 0.38f}, Rgb(0x4fc3f7));
    // The parts are turned one by one, without a group, so the body, the screen and this mark must
    // keep the same 20 degrees.
    mesh.Plane({{0, 0.058f, 0.05f}, {0, 20, 0}}, {0.07f, 0.07f}, White);
}

void SculptSunglasses(MeshBuilder& mesh) {
    constexpr Color Frame = Rgb(0xe84a8a);
    for (const float side : BothSides) {
        mesh.Cylinder({{side * 0.13f, 0.1f, 0}, {90, 0, 0}}, 0.1f, 0.04f, Frame, 10);
        // The frame's front is at -0.02 and the dark lens reaches -0.026, so it shows inside the
        // rim.
        mesh.Cylinder({{side * 0.13f, 0.1f, -0.021f}, {90, 0, 0}}, 0.08f, 0.01f, Charcoal, 10);
        mesh.Box({{side * 0.23f, 0.08f, 0.15f}, {0, side * 8, 0}}, {0.025f, 0.025f, 0.3f}, Frame);
    }
    mesh.Box({{0, 0.12f, 0}}, {0.08f, 0.025f, 0.03f}, Frame);
}

void SculptPointer(MeshBuilder& mesh) {
    constexpr float Length = 1.25f;
    // Leans back, so that the camera sees its full length.
    mesh.Group({{0, 0, 0}, {-58, 0, 0}}, [&] {
        // Starting at z = Length and turned by 180 degrees, the arrow has its tip at the origin,
        // so placing the object places the tip. After the tilt its tail rises to about 1.25 * sin
        // 58 = 1.06.
        mesh.Extrude({{0, -0.1f, Length}, {0, 180, 0}}, ArrowOutline(Length, 1.1f), 0.2f, Rgb(0xf26a1b));
        mesh.Polygon(
            {{0, 0.11f, Length - 0.07f}, {0, 180, 0}},
            {{-0.17f, 0}, {0.17f, 0}, {0.17f, 0.6f}, {0.39f, 0.6f}, {0, 1.06f}, {-0.39f, 0.6f}, {-0.17f, 0.6f}},
            Yellow);
    });
}

}  // namespace

Ref<Object> MakeMealModel(FoodType food, bool vip) {
    return MeshObject(
        fmt::format("{}Meal{}", vip ? "Vip" : "", ToString(food)),
        [=](MeshBuilder& mesh) { SculptMeal(mesh, food, vip); }, Shadow::None);
}

Ref<Object> MakeItemModel(ServiceType item, Theme theme) {
    return MeshObject(
        Themed(fmt::format("Item{}-", static_cast<int>(item)), theme),
        [=](MeshBuilder& mesh) { GoodsOf(item, theme)(mesh, 7); }, Shadow::None);
}

Ref<Object> MakeCoinModel() { return MeshObject("Coin", SculptCoin, Shadow::None); }
Ref<Object> MakeBanknotesModel() { return MeshObject("Banknotes", SculptBanknotes, Shadow::None); }
Ref<Object> MakeGemModel() { return MeshObject("Gem", SculptGem, Shadow::None); }
Ref<Object> MakeGiftBoxModel() { return MeshObject("GiftBox", SculptGiftBox, Shadow::Blob); }
Ref<Object> MakeMoneyBagModel() { return MeshObject("MoneyBag", SculptMoneyBag, Shadow::Blob); }

Ref<Object> MakeLostThingModel(int look) {
    constexpr std::array<std::pair<const char*, void (*)(MeshBuilder&)>, LostThingLooks> Looks{{
        {"LostTeddy", SculptTeddy},
        {"LostWallet", SculptWallet},
        {"LostPhone", SculptPhone},
        {"LostSunglasses", SculptSunglasses},
    }};
    // Looks wrap around, so callers may pass a running number. It must not be negative: the
    // remainder would be negative too, become a huge index, and at() would throw.
    const auto& [name, sculpt] = Looks.at(static_cast<size_t>(look % LostThingLooks));
    return MeshObject(name, sculpt, Shadow::Blob);
}

Ref<Object> MakePointerModel() { return MeshObject("Pointer", SculptPointer, Shadow::None); }

}  // namespace content

/*
 * Builds cars, a van, a scooter and two boats, with their fronts towards -z. Cars and the van set
 * a glass cabin on a shared Chassis, and both boats start from the same Hull. Side views drawn in
 * two dimensions become solid through Bodywork. VehicleKinds exposes the table, where some entries
 * also name a step that gives the model its movement.
 */
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Movements.h"
#include "content/models/scenery/Props.h"

namespace content::scenery {
namespace {

/// No yellow: that is the taxi's.
constexpr std::array Paints{Cherry, Azure, Mint, Rose, Chalk, Rgb(0x8d76e0)};
constexpr Color Windscreen = Rgb(0x7fb8de);

void Wheel(MeshBuilder& b, Vec3 hub, float radius, float width) {
    b.Cylinder({hub, {0, 0, 90}}, radius, width, Iron, 8);
    for (const float side : Sides) {
        b.Disc({hub + AxisX * (side * (width / 2 + 0.01f)), {0, 0, side * -90}}, radius / 2, Chrome, 6);
    }
}

/// A side view, with the front towards -x, drawn out to a width.
void Bodywork(MeshBuilder& b, const std::vector<Vec2>& profile, float width, Color color) {
    // The extrusion grows towards -z, so starting it at half the width centres it. The group then
    // turns the profile's -x to -z and its width to x.
    b.Group({Vec3(0), {0, -90, 0}}, [&] { b.Extrude(Upright({0, 0, width / 2}), profile, width, color); });
}

void Chassis(MeshBuilder& b, Color paint) {
    b.RoundedBox({{0, 0.66f, 0}}, {1.9f, 0.76f, 3.9f}, 0.22f, paint);
    // Two nested loops give two bumpers, four wheels and four lights. The end at -1 is the front,
    // which gets the pale lights and not the red ones.
    for (const float end : Sides) {
        b.Box({{0, 0.4f, end * 1.95f}}, {1.8f, 0.18f, 0.2f}, Chrome);
        for (const float side : Sides) {
            Wheel(b, {side * 0.84f, 0.38f, end * 1.2f}, 0.38f, 0.3f);
            b.Box({{side * 0.56f, 0.72f, end * 1.93f}}, {0.36f, 0.2f, 0.1f}, end < 0 ? Lamplight : Rgb(0xc92a2a));
        }
    }
}

void Car(MeshBuilder& b, PropLook look) {
    const Color paint = Pick(Paints, look.variant);
    Chassis(b, paint);
    // The glass starts at 1, a little below the body's top at 1.04, so no gap shows. It is
    // narrower than the pillar and roof, which therefore show outside it.
    Bodywork(b, {{-0.95f, 1}, {1.45f, 1}, {1.05f, 1.62f}, {-0.45f, 1.62f}}, 1.56f, Windscreen);
    b.Box({{0, 1.3f, 0.3f}}, {1.6f, 0.6f, 0.14f}, paint);
    // Odd looks have the roof in the body's colour, and even ones have it white.
    b.RoundedBox({{0, 1.66f, 0.3f}}, {1.64f, 0.16f, 1.66f}, 0.07f, look.variant % 2 ? paint : White);
}

void Van(MeshBuilder& b, PropLook look) {
    const Color paint = Pick(Paints, look.variant);
    Chassis(b, paint);
    Bodywork(b, {{-1.65f, 1}, {0, 1}, {0, 1.75f}, {-1.25f, 1.75f}}, 1.66f, Windscreen);
    b.Box({{0, 1.78f, -0.85f}}, {1.72f, 0.1f, 0.9f}, paint);
    // The box reaches forward to z -0.48, past the end of the glass at 0, so cab and load join
    // without a gap.
    b.RoundedBox({{0, 1.55f, 0.72f}}, {1.94f, 1.4f, 2.4f}, 0.15f, Chalk);
    for (const float side : Sides) {
        // The box is 0.97 wide to each side, so the emblem lies just outside it, turned to face
        // away from the van.
        b.Group({{side * 0.98f, 1.55f, 0.72f}, {0, side * -90, 0}},
                [&] { AddEmblem(b, EmblemOf(look.theme), Vec3(0), 1); });
    }
}

void Scooter(MeshBuilder& b, PropLook look) {
    const Color paint = Pick(Paints, look.variant);
    for (const float z : {-0.62f, 0.55f}) Wheel(b, {0, 0.25f, z}, 0.25f, 0.18f);
    b.Sphere({{0, 0.52f, 0.42f}, Vec3(0), {0.8f, 0.75f, 1.3f}}, 0.4f, paint, 7);
    b.Box({{0, 0.26f, -0.1f}}, {0.46f, 0.08f, 0.7f}, paint);
    b.RoundedBox({{0, 0.66f, -0.48f}, {12, 0, 0}}, {0.54f, 0.85f, 0.16f}, 0.07f, paint);
    b.RoundedBox({{0, 0.85f, 0.35f}}, {0.36f, 0.14f, 0.72f}, 0.06f, DarkTimber);
    b.Box({{0, 1.15f, -0.38f}}, {0.78f, 0.07f, 0.07f}, Iron).Sphere({{0, 1.15f, -0.46f}}, 0.13f, Lamplight, 5);
}

void Hull(MeshBuilder& b, Color paint) {
    // The outline lies flat, with its second number as z, so the point at -2.1 is the bow.
    const std::vector<Vec2> outline{{0, -2.1f},    {0.62f, -1.2f}, {0.85f, 0},     {0.7f, 1.6f},
                                    {-0.7f, 1.6f}, {-0.85f, 0},    {-0.62f, -1.2f}};
    // The lower hull is drawn slightly smaller, so the white rim above it stands out. The deck is
    // smaller again and lies 0.01 above the rim, which stays visible around it.
    b.Extrude({.scale = {0.93f, 1, 0.95f}}, outline, 0.42f, paint).Extrude({{0, 0.42f, 0}}, outline, 0.14f, White);
    b.Polygon({{0, 0.57f, 0}, Vec3(0), {0.8f, 1, 0.88f}}, outline, Timber);
}

void RowingBoat(MeshBuilder& b, PropLook look) {
    Hull(b, Pick(Paints, look.variant));
    for (const float z : {-0.5f, 0.7f}) b.Box({{0, 0.6f, z}}, {1.4f, 0.08f, 0.35f}, Rgb(0xefd6b0));
    b.Box({{0.2f, 0.7f, 0.1f}, {0, 18, 0}}, {0.1f, 0.08f, 2.4f}, DarkTimber);
}

void SailingBoat(MeshBuilder& b, PropLook look) {
    const Color paint = Pick(Paints, look.variant);
    b.Polygon({{0, 0.05f, -0.1f}}, Oval(Vec2(0), {1.15f, 2.3f}, 10), Rgb(0xbdeeff));
    Hull(b, paint);
    Post(b, {0, 0.5f, -0.4f}, 0.07f, 3.9f, DarkTimber, 4);
    Bodywork(b, {{-0.3f, 1.05f}, {1.7f, 1.05f}, {-0.3f, 4.3f}}, 0.05f, White);
    // The stripe is thicker than the sail, so it shows on both faces. Its outer corners follow the
    // sail's slanted edge, which is at 1.3 at height 1.7 and at about 1 at height 2.2.
    Bodywork(b, {{-0.3f, 1.7f}, {1.3f, 1.7f}, {1, 2.2f}, {-0.3f, 2.2f}}, 0.08f, paint);
    Bodywork(b, {{-1.9f, 0.9f}, {-0.55f, 1.05f}, {-0.55f, 3.7f}}, 0.05f, Lemon);
}

// The passing car has the same model as the parked one. Only the added Traffic sets it apart.
constexpr PropKind VehicleTable[]{
    {"car", Car, 6, {2, 4}},
    {"passingCar", Car, 6, Vec2(0), Shadow::Blob, [](Ref<Object> car) { car->Add<Traffic>(); }},
    {"van", Van, 3, {2, 4}},
    {"scooter", Scooter, 4, {0.7f, 1.7f}},
    {"rowingBoat", RowingBoat, 3, {1.7f, 3.6f}},
    {"sailingBoat", SailingBoat, 3, Vec2(0), Shadow::None, SetAfloat},
};

}  // namespace

std::span<const PropKind> VehicleKinds() { return VehicleTable; }

}  // namespace content::scenery

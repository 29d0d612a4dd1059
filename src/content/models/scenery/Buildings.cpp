/*
 * Sculpts buildings out of slabs, cones and flat panels, and lists them in BuildingTable, which
 * BuildingKinds hands out. Each sculpting function works around an origin at ground level with the
 * front towards -z. The variant in the look picks colours and small differences by plain
 * arithmetic, so the same look gives the same building. Houses with repeated walls pass a lambda
 * to DressFaces, which runs it once for each of three faces; the back stays bare.
 */
#include "content/models/scenery/Emblems.h"
#include "content/models/scenery/Movements.h"
#include "content/models/scenery/Props.h"

namespace content::scenery {
namespace {

constexpr std::array RoofTiles{Terracotta, Rgb(0xb5573f), Rgb(0xe8945a)};
constexpr std::array Plasters{Rgb(0xf7c96b), Rgb(0xf2a08a), Rgb(0xfaebcb), Rgb(0xa9d3c0), Rgb(0xe58660), Rgb(0xb3cdec)};
constexpr std::array Shutters{Rgb(0x2f9e58), Rgb(0x2f7f8a), Rgb(0xd9503a)};

/// Calls `dress(face)` for the front (0) and both sides of a house, with the origin at the foot of that face.
void DressFaces(MeshBuilder& b, Vec3 size, const std::function<void(int)>& dress) {
    // Within a face, -z points out of the wall, so details use small negative depths to stand in
    // front of it.
    b.Group({{0, 0, -size.z / 2}}, [&] { dress(0); });
    for (const int side : {-1, 1}) {
        // A quarter turn in opposite directions makes -z point outwards on both sides, so the same
        // drawing code fits them.
        b.Group({Vec3(side, 0, 0) * (size.x / 2), Vec3(0, side * -90, 0)}, [&] { dress(side); });
    }
}

// Frame, leaf and knob are each 0.02 further out than the last, because flat shapes at one depth
// would flicker.
void Door(MeshBuilder& b, float x, Color frame, Color leaf) {
    b.Polygon(Upright({x, 0, -0.02f}), ArchOutline({1.45f, 2.25f}), frame);
    b.Polygon(Upright({x, 0, -0.04f}), ArchOutline({1.1f, 2.05f}), leaf);
    b.Disc(Upright({x + 0.33f, 1, -0.06f}), 0.07f, Lemon, 5);
}

void ShutteredWindow(MeshBuilder& b, Vec3 center, Color shutters, bool lit) {
    Window(b, center, {0.75f, 1.15f}, Chalk, lit ? Lamplight : Glass);
    for (const float side : Sides) Panel(b, center + Vec3(side * 0.68f, 0, -0.03f), {0.4f, 1.3f}, shutters);
}

/// The same roof with its ridge along x.
void EavesRoof(MeshBuilder& b, Vec3 house, float rise, Color gable, Color tiles) {
    // The quarter turn exchanges width and depth, so the two are passed in swapped order to fit
    // the house again.
    b.Group({Vec3(0), {0, 90, 0}}, [&] { GableRoof(b, {0, house.y, 0}, {house.z, rise, house.x}, gable, tiles); });
}

void Shop(MeshBuilder& b, PropLook look) {
    constexpr Vec3 Size{8, 4.2f, 6};
    const Color plaster = Pick(Plasters, look.variant + 2), accent = Pick(Brights, look.variant * 5 + 2);
    Slab(b, Vec3(0), Size, plaster);
    Slab(b, {0, Size.y, 0}, {Size.x + 0.3f, 0.3f, Size.z + 0.3f}, accent);
    // The slab below ends at 0.3 above the walls. The extra 0.01 lifts this surface just clear of
    // it.
    b.Plane({{0, Size.y + 0.31f, 0}}, {Size.x - 0.4f, Size.z - 0.4f}, Rgb(0xb9bfca));
    // Stands left of the middle for even variants and right of it for odd ones. The disc below
    // repeats this choice and lies 0.01 above the top of the box, so the two have to be changed
    // together.
    Slab(b, {look.variant % 2 ? 2 : -2, Size.y + 0.3f, 0.8f}, {1.5f, 0.7f, 1.2f}, Chrome);
    b.Disc({{look.variant % 2 ? 2 : -2, Size.y + 1.01f, 0.8f}}, 0.45f, Iron, 8);
    DressFaces(b, Size, [&](int face) {
        if (face != 0) return Window(b, {0, 1.8f, 0}, {3.4f, 1.5f}, Chalk);
        Door(b, 0, Chalk, accent);
        for (const float side : Sides) {
            Window(b, {side * 2.4f, 1.4f, 0}, {2.2f, 1.5f}, Chalk, Lamplight);
            Awning(b, {side * 2.4f, 3, 0}, {2.6f, 0.9f}, accent);
        }
        // The sign is 0.2 thick around the wall, so its front is at -0.1 and the emblem at -0.11
        // lies just before it.
        b.Cylinder(Upright({0, 3.3f, 0}), 0.8f, 0.2f, White, 12);
        AddEmblem(b, Pick(std::array{Emblem::Donut, Emblem::Star, Emblem::Cup, Emblem::Soda}, look.variant),
                  {0, 3.3f, -0.11f}, 1.1f);
    });
}

void Townhouse(MeshBuilder& b, PropLook look) {
    // The variants cycle through heights of 5.6, 6.1 and 6.6. Roof and chimney start from `size.y`
    // and follow.
    const Vec3 size{7, 5.6f + 0.5f * static_cast<float>(look.variant % 3), 6};
    const Color plaster = Pick(Plasters, look.variant), shutters = Pick(Shutters, look.variant);
    Slab(b, Vec3(0), size, plaster);
    // Wider than the walls by 0.01 on each side, so that its faces do not coincide with theirs.
    Slab(b, Vec3(0), {size.x + 0.02f, 0.5f, size.z + 0.02f}, Stone);
    EavesRoof(b, size, 1.7f, plaster, Pick(RoofTiles, look.variant));
    Slab(b, {2, size.y, 1}, {0.7f, 2.2f, 0.7f}, plaster.Shaded(0.9f));
    DressFaces(b, size, [&](int face) {
        if (face != 0) return ShutteredWindow(b, {0, 4.1f, 0}, shutters, false);
        // The door takes one side and the wide window the other. With `side` 1 the door is centred
        // at 2.2 and the window at -1, which leaves a gap between them.
        const float side = look.variant % 2 ? 1 : -1;
        Door(b, side * 2.2f, Stone, DarkTimber);
        Window(b, {-side, 1.4f, 0}, {3.2f, 1.4f}, shutters, Lamplight);
        Awning(b, {-side, 2.9f, 0}, {4, 0.9f}, shutters);
        Spread(3, -2.2f, 2.2f, [&](int i, float x) {
            // Of three neighbouring indices exactly one satisfies this, so one upper window is
            // lit, and which one depends on the variant.
            ShutteredWindow(b, {x, 4.2f, 0}, shutters, (i + look.variant) % 3 == 0);
            // Even variants get boxes under the outer windows, odd ones only under the middle one.
            if (i % 2 == look.variant % 2) FlowerBox(b, {x, 3.4f, -0.18f}, 1.2f, Terracotta, look.variant);
        });
    });
}

/// Few triangles, for the distance.
void FarHouse(MeshBuilder& b, PropLook look) {
    const Vec3 size{6.5f, 4 + static_cast<float>(look.variant % 3), 5.5f};
    const Color roof = look.theme == Theme::Piazza ? Pick(RoofTiles, look.variant)
                                                   : Pick(std::array{Terracotta, Rgb(0x6d8fb8)}, look.variant);
    Slab(b, Vec3(0), size, Pick(Plasters, look.variant));
    // The roof is modelled for a house of 1 by 1 and stretched to the real one. The cone is turned
    // by 45 degrees inside the stretched group, so its four edges stay parallel to the walls of a
    // house that is not square. Its half width of about 0.57 against 0.5 makes the eaves.
    b.Group({{0, size.y, 0}, Vec3(0), {size.x, 1, size.z}}, [&] {
        b.Cone({{0, 0.9f, 0}, {0, 45, 0}}, 0.8f, 0.15f, 1.8f, roof, 4);
    });
    DressFaces(b, size, [&](int) {
        Glowing(b, [&](MeshBuilder& glow) {
            Spread(3, -1.8f, 1.8f, [&](int i, float x) {
                for (const float y : {1.3f, size.y - 1.1f}) {
                    // One column in three is lit on each face, shifted by the variant.
                    Panel(glow, {x, y, -0.03f}, {0.8f, 1}, (i + look.variant) % 3 ? Rgb(0x6f9cc4) : Lamplight);
                }
            });
        });
    });
}

// The three dressed faces are identical, as the lambda ignores which one it gets.
void BellTower(MeshBuilder& b, PropLook) {
    constexpr Vec3 Size{3.6f, 10, 3.6f};
    Slab(b, Vec3(0), Size, Rgb(0xd98a62));
    for (const float y : {0.0f, 3.2f, 6.6f, Size.y}) Slab(b, {0, y, 0}, {Size.x + 0.3f, 0.35f, Size.z + 0.3f}, Stone);
    // Centred 1.7 up with a height of 2.8, the roof begins at 0.3 and sinks slightly into the top
    // band, which is 0.35 high.
    b.Cone({{0, Size.y + 1.7f, 0}, {0, 45, 0}}, 2.6f, 0, 2.8f, Rgb(0x5fae8c), 4);
    DressFaces(b, Size, [&](int) {
        b.Polygon(Upright({0, 7.3f, -0.02f}), ArchOutline({1.6f, 2.3f}), Iron);
        b.Polygon(Upright({0, 7.9f, -0.04f}), {{-0.55f, 0}, {0.55f, 0}, {0.25f, 0.9f}, {-0.25f, 0.9f}}, Lemon);
        Glowing(b, [&](MeshBuilder& glow) { glow.Disc(Upright({0, 5, -0.03f}), 1.1f, Chalk, 14); });
        // The two hands start just beyond the middle of the dial at height 5, so they overlap
        // there. They lie further out than the dial.
        Panel(b, {0, 5.35f, -0.05f}, {0.13f, 0.85f}, Iron);
        Panel(b, {0.25f, 5, -0.05f}, {0.6f, 0.13f}, Iron);
        Door(b, 0, Stone, DarkTimber);
    });
}

void Cottage(MeshBuilder& b, PropLook look) {
    constexpr Vec3 Size{6, 2.9f, 5};
    const Color plaster = Pick(std::array{Rgb(0xfaecd2), Rgb(0xf9d9d5), Rgb(0xe0eed6)}, look.variant);
    const Color roof = Pick(std::array{Rgb(0xd9ac5c), Rgb(0x6f93ad), Rgb(0xc2664d)}, look.variant);
    Slab(b, Vec3(0), Size, plaster);
    GableRoof(b, {0, Size.y, 0}, {Size.x, 2.4f, Size.z}, plaster, roof);
    Slab(b, {1.6f, Size.y, 0.8f}, {0.7f, 2.4f, 0.7f}, Terracotta);
    DressFaces(b, Size, [&](int face) {
        if (face != 0) return ShutteredWindow(b, {0, 1.6f, 0}, Shutters[1], false);
        Panel(b, {0, Size.y, -0.02f}, {Size.x, 0.2f}, DarkTimber);
        Door(b, 0, DarkTimber, Pick(Shutters, look.variant));
        // Sits above the 2.9 high walls, in the gable. This works because the ridge runs from
        // front to back here, unlike on the townhouse.
        Window(b, {0, 3.8f, 0}, Vec2(0.8f), DarkTimber, Lamplight);
        for (const float side : Sides) {
            Window(b, {side * 1.85f, 1.7f, 0}, Vec2(1.05f), DarkTimber, Lamplight);
            FlowerBox(b, {side * 1.85f, 0.9f, -0.18f}, 1.3f, Timber, look.variant);
        }
    });
}

void Windmill(MeshBuilder& b, PropLook) {
    // The tower ends at 5.6 and the cap begins at 5.55, so no gap shows between them.
    b.Cone({{0, 2.8f, 0}}, 2.1f, 1.3f, 5.6f, Chalk, 8).Cone({{0, 6.4f, 0}}, 1.6f, 0, 1.7f, Terracotta, 8);
    // The wall narrows by 0.8 over 5.6, a slope of about 8 degrees. The door leans back by as much
    // to lie against it.
    b.Group({{0, 0, -2.08f}, {8, 0, 0}}, [&] { Door(b, 0, DarkTimber, Timber); });
}

// Modelled lying flat around the y axis. AddSails tips the whole wheel up.
void Sails(MeshBuilder& b) {
    b.Sphere({}, 0.35f, DarkTimber, 6);
    Around(b, Vec3(0), 4, [&](int) {
        b.Box({{0, 0, 1.8f}}, {0.14f, 0.14f, 3.6f}, DarkTimber).Box({{0.45f, 0, 2.2f}}, {0.8f, 0.05f, 2.6f}, Stone);
    });
}

void AddSails(Ref<Object> windmill) {
    // A child object instead of part of the windmill's mesh, so that it can move while the tower
    // stands still.
    const Ref<Object> sails = windmill->Attach(MeshObject("Sails", Sails, Shadow::None), {0, 5.2f, -1.9f});
    // Turns the wheel's y axis towards the front and leaves it pointing 10 degrees upwards.
    sails->SetLocalEuler({-80, 0, 0});
    sails->Add<Whirl>();
}

void BeachHut(MeshBuilder& b, PropLook look) {
    constexpr Vec3 Size{2.8f, 2.4f, 2.8f};
    const Color paint = Pick(Brights, look.variant + 2);
    // A width of 2.8 in steps of 0.4 makes seven planks. The odd number puts paint on both
    // corners.
    Divide(Size.x, 0.4f, [&](int i, float x, float width) {
        Slab(b, {x - Size.x / 2, 0, 0}, {width, Size.y, Size.z}, i % 2 ? White : paint);
    });
    GableRoof(b, {0, Size.y, 0}, {Size.x, 1, Size.z}, White, paint);
    b.Group({{0, 0, -Size.z / 2}, Vec3(0), Vec3(0.9f)}, [&] { Door(b, 0, White, paint.Shaded(0.8f)); });
    Slab(b, {0, 0, -1.8f}, {Size.x, 0.15f, 0.8f}, Timber);
}

void Lighthouse(MeshBuilder& b, PropLook) {
    constexpr float Height = 6;
    // Shared by the bands and the windows. Each band ends with the radius at which the next
    // begins, so the tower tapers without steps: the first goes from 1.55 to 1.43.
    const auto radius = [](float y) { return Lerp(1.55f, 0.95f, y / Height); };
    b.Dome({.scale = {1, 0.22f, 1}}, 3, Rgb(0xa9adb8), 7);
    Divide(Height, 1.2f, [&](int i, float y, float band) {
        b.Cone({{0, y, 0}}, radius(y - band / 2), radius(y + band / 2), band, i % 2 ? Cherry : White, 12);
        // Windows appear in the red bands only and are pushed out to the radius at their own
        // height.
        if (i % 2 == 1) Window(b, {0, y, -radius(y)}, {0.3f, 0.5f}, White);
    });
    Post(b, {0, Height, 0}, 1.4f, 0.2f, Iron, 12);
    b.Torus({{0, Height + 0.6f, 0}}, 1.32f, 0.05f, White, 12, 3);
    Glowing(b, [&](MeshBuilder& glow) { Post(glow, {0, Height, 0}, 0.7f, 1.4f, Lamplight, 8); });
    // Starts at about 1.375 above the tower, just under the top of the 1.4 high lamp, so the lamp
    // reaches into the roof.
    b.Cone({{0, Height + 1.8f, 0}}, 1, 0, 0.85f, Cherry, 8);
}

void MarketStall(MeshBuilder& b, PropLook look) {
    Slab(b, Vec3(0), {2.7f, 0.8f, 1.2f}, Timber);
    Spread(3, -0.88f, 0.88f, [&](int i, float x) {
        Slab(b, {x, 0.8f, -0.15f}, {0.78f, 0.14f, 0.8f}, Rgb(0xefd6b0));
        Around(b, {x, 0.94f, -0.15f}, 4, [&](int) {
            // Adding the variant to the crate's index gives neighbouring crates different goods
            // and shifts them between variants.
            b.Dome({{0.17f, 0, 0.17f}}, 0.18f, Pick(std::array{Cherry, Lemon, Leaf, Brights[5]}, i + look.variant), 4);
        });
    });
    for (const float side : Sides) Slab(b, {side * 1.3f, 0, 0.6f}, {0.1f, 2.6f, 0.1f}, DarkTimber);
    Awning(b, {0, 2.65f, 0.7f}, {3, 1.2f}, Pick(Shutters, look.variant * 2));
}

// For the shop, the houses and the cottage the pair of numbers equals the width and depth in the
// sculpting function, so a new size has to be entered in both places. The windmill is the one row
// that names a function to add moving parts.
constexpr PropKind BuildingTable[]{
    {"shop", Shop, 4, {8, 6}},
    {"townhouse", Townhouse, 6, {7, 6}},
    {"farHouse", FarHouse, 6, {6.5f, 5.5f}},
    {"bellTower", BellTower, 1, {3.8f, 3.8f}},
    {"cottage", Cottage, 3, {6, 5}},
    {"windmill", Windmill, 1, {4, 4}, Shadow::Cast, AddSails},
    {"beachHut", BeachHut, 5, {2.8f, 2.8f}},
    {"lighthouse", Lighthouse, 1, {4, 4}},
    {"marketStall", MarketStall, 2, {2.7f, 1.3f}},
};

}  // namespace

// The table lives as long as the program, so the span stays valid.
std::span<const PropKind> BuildingKinds() { return BuildingTable; }

}  // namespace content::scenery

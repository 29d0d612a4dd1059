/*
 * Turns an item and a theme into a finished machine. `MachineFor` picks a `Machine` record, and
 * `MakeMachine` sculpts the shared body from it, adds the sign as a separate child and sets the
 * animator that moves that child. `SculptMachine` builds the common counter and then calls the
 * record's `works` inside a group raised to the worktop, which is why the works measure height
 * from 0. The works centre on x = -0.45 and leave the right end to the sign. Meshes are cached by
 * the record's name, so a name must stand for one look.
 */
#include <array>
#include <cmath>

#include "content/models/Dishes.h"
#include "content/models/Furniture.h"
#include "content/models/Machines.h"
#include "content/models/PropShapes.h"
#include "engine/animation/Animator.h"

// The works of each machine are sculpted on its worktop: y = 0 is the top, and they keep behind z = -0.2.
namespace content {
namespace {
using namespace props;

void Grill(MeshBuilder& mesh) {
    Crate(mesh, {-0.45f, 0, 0.3f}, {1.55f, 0.2f, 0.9f}, Charcoal);
    // The crate's top is at 0.2, so the stripes lie 0.006 above it; at equal height the two
    // surfaces would flicker through each other. The same small gaps recur wherever flat details
    // lie on a body.
    Stripes(mesh, {{-0.45f, 0.206f, 0.28f}}, {1.4f, 0.72f}, 15, Charcoal, Orange);
    for (int i = 0; i < 6; ++i) {
        // The first three patties form the front row and the rest the back row, at x = -0.9, -0.45
        // and 0 in both. Odd ones get a yellow slice, just above the patty's top at 0.07.
        const Vec3 at{Spread(i % 3, 3, 0.45f) - 0.45f, 0.21f, i < 3 ? 0.1f : 0.46f};
        Drum(mesh, {at}, Vec2(0.16f), 0.07f, Roast, Rgb(0x8a4a26), 7);
        if (i % 2) mesh.Plane({at + Vec3(0, 0.076f, 0), {0, 30, 0}}, {0.21f, 0.21f}, Yellow);
    }
    mesh.RoundedBox({{-0.45f, 0.52f, 0.73f}, {10, 0, 0}}, {1.55f, 0.7f, 0.14f}, 0.06f, Red);
    Rod(mesh, {-0.9f, 0.72f, 0.63f}, {0, 0.72f, 0.63f}, 0.04f, Steel);
}

void FishStall(MeshBuilder& mesh) {
    Crate(mesh, {-0.45f, 0, 0.28f}, {1.55f, 0.18f, 0.9f}, Cardboard);
    mesh.Plane({{-0.45f, 0.186f, 0.28f}}, {1.41f, 0.76f}, Rgb(0xe2f7ff));
    for (int i = 0; i < 3; ++i) Serve(mesh, Fish, {Spread(i, 3, 0.44f) - 0.45f, 0.19f, 0.24f}, 1.35f, 6, -60);
    for (const float x : {-1.2f, 0.3f}) Rod(mesh, {x, 0, 0.72f}, {x, 1.2f, 0.72f}, 0.05f, White);
    Stripes(mesh, {{-0.45f, 1.2f, 0.6f}, {-20, 0, 0}}, {1.7f, 0.55f}, 7, Blue, White);
    // Hangs from the awning's front edge: tilted by 20 degrees, the 0.55 deep awning reaches
    // forward to about z = 0.342 and down to about y = 1.106, and this strip's top is at 1.11.
    Stripes(mesh, {{-0.45f, 1.04f, 0.342f}, Upright}, {1.7f, 0.14f}, 7, Blue, White);
}

void PizzaOven(MeshBuilder& mesh) {
    constexpr Color Brick = Rgb(0xcf6242);
    mesh.Dome({{-0.45f, 0, 0.35f}, {}, {1, 1.15f, 0.58f}}, 0.78f, Brick, 12);
    // Half an ellipse from the right foot over the top to the left one, in 30 degree steps. It is
    // 1.2 times as high as `radius`, so 0.5 gives an arch 1 wide and 0.6 high.
    const auto arch = [](float radius) {
        std::vector<Vec2> outline;
        for (int i = 0; i <= 6; ++i)
            outline.emplace_back(Around(30.0f * i, radius).x, Around(30.0f * i, radius * 1.2f).z);
        return outline;
    };
    mesh.Extrude({{-0.45f, 0, 0.2f}, Upright}, arch(0.5f), 0.36f, Rgb(0xf0d9b5));
    // The surround runs forward from z = 0.2 by 0.36 and ends at -0.16. The dark mouth and the two
    // flames follow in steps of 0.006 towards the camera, so their order in depth must stay as it
    // is.
    mesh.Polygon({{-0.45f, 0, -0.166f}, Upright}, arch(0.38f), Rgb(0x3a1d14));
    const std::vector<Vec2> flames{{-0.28f, 0}, {0.28f, 0},     {0.2f, 0.27f}, {0.1f, 0.15f},
                                   {0, 0.38f},  {-0.1f, 0.15f}, {-0.2f, 0.27f}};
    mesh.Polygon({{-0.45f, 0, -0.172f}, Upright}, flames, Orange)
        .Polygon({{-0.45f, 0, -0.178f}, Upright, Vec3(0.6f)}, flames, Yellow);
    Band(mesh, {{-0.45f, 0.75f, 0.45f}}, Vec2(0.15f), 0.4f, Brick.Shaded(0.85f));
    Drum(mesh, {{-0.45f, 1.12f, 0.45f}}, Vec2(0.2f), 0.1f, Rgb(0xf0d9b5), Charcoal);
}

/// A housing with an overhanging head and a row of spouts, one for each colour.
void Taps(MeshBuilder& mesh, Color housing, std::initializer_list<Color> flavours, Dish cup) {
    Crate(mesh, {-0.45f, 0, 0.55f}, {1.4f, 0.7f, 0.42f}, Steel);
    Crate(mesh, {-0.45f, 0, 0.12f}, {1.4f, 0.05f, 0.5f}, Charcoal);
    mesh.RoundedBox({{-0.45f, 0.88f, 0.48f}}, {1.55f, 0.46f, 0.62f}, 0.09f, housing);
    const int count = static_cast<int>(flavours.size());
    for (int i = 0; const Color flavour : flavours) {
        // Centres the row for whatever number of flavours is given: two stand at x = -0.675 and
        // -0.225, three at -0.9, -0.45 and 0.
        const float x = Spread(i++, count, 0.45f) - 0.45f;
        mesh.Disc({{x, 0.88f, 0.162f}, Upright}, 0.15f, White, 8)
            .Disc({{x, 0.88f, 0.156f}, Upright}, 0.11f, flavour, 8);
        // The head's underside is at 0.65, so the spout's upper end is sunk 0.03 into it and its
        // open top stays hidden.
        Rod(mesh, {x, 0.5f, 0.22f}, {x, 0.68f, 0.22f}, 0.06f, Charcoal);
        Serve(mesh, cup, {x, 0.05f, 0.1f}, 0.9f, 6);
    }
}

void CoffeeBar(MeshBuilder& mesh) {
    Taps(mesh, Rgb(0x8a4a2c), {Roast, Crust}, PaperCup);
    // The head of `Taps` ends at 0.88 + 0.23 = 1.11. The hopper is sunk slightly into it and the
    // cups stand right on it, so all three move with the head's height.
    Drum(mesh, {{-0.85f, 1.1f, 0.5f}}, {0.12f, 0.24f}, 0.3f, Ice, Roast);
    for (const float x : {-0.35f, 0.0f}) Drum(mesh, {{x, 1.11f, 0.5f}}, {0.08f, 0.12f}, 0.14f, White, Cream, 6);
}

void SodaFountain(MeshBuilder& mesh) {
    Taps(mesh, Blue, {Red, Orange, Green}, Soda);
    Stripes(mesh, {{-0.45f, 1.116f, 0.48f}}, {1.3f, 0.3f}, 7, White, Red);
}

void Fryer(MeshBuilder& mesh) {
    Crate(mesh, {-0.45f, 0, 0.3f}, {1.55f, 0.24f, 0.9f}, DarkSteel);
    mesh.RoundedBox({{-0.45f, 0.5f, 0.7f}}, {1.55f, 0.6f, 0.16f}, 0.05f, Red);
    for (const float x : {-0.82f, -0.08f}) {
        mesh.Plane({{x, 0.246f, 0.25f}}, {0.62f, 0.66f}, DeepGold).Disc({{x, 0.58f, 0.61f}, Upright}, 0.12f, Yellow, 8);
        for (int i = 0; i < 7; ++i) {
            // A heap that looks random but is the same on every build: successive fries go 137
            // degrees further round the basket, turn by 53 degrees and lie 0.012 higher, which
            // keeps them from coinciding.
            mesh.Box({Vec3(x, 0.29f + 0.012f * i, 0.27f) + Around(137.0f * i, 0.15f), {8, 53.0f * i, 0}},
                     {0.07f, 0.07f, 0.32f}, Yellow);
        }
        Rod(mesh, {x, 0.26f, 0}, {x, 0.42f, -0.2f}, 0.05f, Charcoal);
    }
}

void DonutStand(MeshBuilder& mesh) {
    Crate(mesh, {-0.45f, 0, 0.72f}, {1.55f, 0.85f, 0.1f}, Pink);
    Stripes(mesh, {{-0.45f, 0.9f, 0.66f}, {-20, 0, 0}}, {1.65f, 0.34f}, 7, Pink, White);
    // Leaning the tray by 30 degrees lowers its front edge by 0.45 * 0.5 = 0.225, which brings it
    // down to the worktop from a centre at 0.25. The donuts are served inside the group so that
    // they lean with it.
    mesh.Group({{-0.45f, 0.25f, 0.26f}, {-30, 0, 0}}, [&] {
        mesh.Box({}, {1.5f, 0.06f, 0.9f}, White);
        for (int i = 0; i < 5; ++i) {
            // Three in front and two behind, the back pair in the gaps: x = -0.48, 0, 0.48 against
            // -0.24, 0.24.
            Serve(mesh, Donut, {i < 3 ? Spread(i, 3, 0.48f) : Spread(i - 3, 2, 0.48f), 0.03f, i < 3 ? -0.21f : 0.21f},
                  0.95f, 6);
        }
    });
}

/// Two steps of goods, as in a shop.
void Rack(MeshBuilder& mesh, Dish goods, Color color) {
    Crate(mesh, {-0.45f, 0, 0.74f}, {1.55f, 1, 0.08f}, color);
    Crate(mesh, {-0.45f, 0, 0.52f}, {1.5f, 0.42f, 0.38f}, color.Shaded(0.85f));
    for (int i = 0; i < 3; ++i) Serve(mesh, goods, {Spread(i, 3, 0.48f) - 0.45f, 0.42f, 0.5f}, 1.1f, 5);
    // The lower two stand on the worktop in front of the step, half a pitch off the three above,
    // so they do not hide them.
    for (int i = 0; i < 2; ++i) Serve(mesh, goods, {Spread(i, 2, 0.48f) - 0.45f, 0, 0.1f}, 1.1f, 5);
}

void SprayShelf(MeshBuilder& mesh) { Rack(mesh, SprayBottle, Rgb(0xffe784)); }
void PaperShelf(MeshBuilder& mesh) { Rack(mesh, PaperRoll, Blue); }

// What sets one machine apart from another. `name` is also the mesh key, and with "Sign" appended
// the key of the sign's mesh; `works` is a plain function pointer, so shelves that need arguments
// get small wrappers.
struct Machine {
    const char* name;
    void (*works)(MeshBuilder&);
    Dish sign;
    Color body;
    Color accent;
};
constexpr Machine PaperDispenser{"PaperDispenser", PaperShelf, PaperRoll, Rgb(0x58c4c9), Blue};

Machine MachineFor(ServiceType item, Theme theme) {
    switch (item) {
        case ServiceType::Fish: return {"FishStall", FishStall, Fish, Blue, Orange};
        case ServiceType::Pizza:
            // The diner's toilet paper uses the same record as `MakePaperDispenserModel`, so both
            // share their meshes under one key. No other machine depends on the theme.
            return theme == Theme::Diner ? PaperDispenser : Machine{"PizzaOven", PizzaOven, Pizza, Rgb(0x2f9e58), Red};
        case ServiceType::Coffe: return {"CoffeeBar", CoffeeBar, CoffeeCup, Rgb(0x8a5632), Crust};
        case ServiceType::Spray: return {"SprayShelf", SprayShelf, SprayBottle, Teal, Yellow};
        case ServiceType::ExtraFoodSoda: return {"SodaFountain", SodaFountain, Soda, Red, Yellow};
        case ServiceType::ExtraFoodDonut: return {"DonutStand", DonutStand, Donut, Pink, Teal};
        case ServiceType::ExtraFoodFrenchFries: return {"Fryer", Fryer, Fries, Orange, Yellow};
        // Any item without a case of its own gets the grill.
        default: return {"Grill", Grill, Burger, Red, Yellow};
    }
}

// Clear of the works, whose widest counters end at x = 0.325: the pedestal's foot, 0.4 in radius,
// starts at 0.45.
const Vec3 SignFoot{0.85f, CounterHeight + 0.25f, 0.35f};

void SculptMachine(MeshBuilder& mesh, const Machine& machine) {
    Crate(mesh, {}, {2.4f, 0.12f, 1.4f}, Charcoal);
    // The body overlaps the plinth by 0.02 and ends at `CounterHeight` - 0.1, where the worktop
    // begins; the worktop's top is then exactly at `CounterHeight`.
    Slab(mesh, {{0, 0.1f, 0}}, {2.5f, CounterHeight - 0.2f, 1.5f}, 0.08f, machine.body);
    Slab(mesh, {{0, CounterHeight - 0.1f, 0}}, {2.6f, 0.1f, 1.6f}, 0.08f, Steel);
    // Marks the free shelf, from z = -0.75 to -0.25, in a pale tint of the body's colour.
    mesh.Plane({{0, CounterHeight + 0.004f, -0.5f}}, {2.46f, 0.5f}, machine.body * 0.3f + White * 0.7f);
    for (const float side : BothSides) {
        Panel(mesh, {side * 0.58f, 0.47f, -0.756f}, {1.04f, 0.56f}, machine.body.Shaded(0.82f));
        Crate(mesh, {side * 0.58f, 0.55f, -0.77f}, {0.45f, 0.07f, 0.05f}, White);
    }
    // The pedestal's height is derived from `SignFoot`, so its top meets the sign wherever that is
    // moved.
    Drum(mesh, {{SignFoot.x, CounterHeight, SignFoot.z}}, {0.4f, 0.34f}, SignFoot.y - CounterHeight, machine.body,
         machine.accent, 10);
    mesh.Group({{0, CounterHeight, 0}}, [&] { machine.works(mesh); });
}

/// The big model on the machine bounces and sways.
AnimatorControllerPtr WorkingController() {
    // One immutable controller serves all machines. The pose depends on `time` alone, so it keeps
    // nothing per machine.
    static const AnimatorControllerPtr controller = [] {
        AnimationState working;
        working.name = "Working";
        working.pose = [](float time, std::span<JointPose> joints) {
            // The sign rises by 0 to 0.08 and stretches as it rises while its width shrinks, up to
            // 1.06 tall by 0.96 wide. The sway runs at half the speed of the bounce, so two
            // bounces make one full cycle of about 2.5 seconds.
            const float beat = std::sin(time * 5);
            joints[0].offset.y = 0.04f * (1 + beat);
            joints[0].euler.y = 14 * std::sin(time * 2.5f);
            joints[0].scale = {1 - 0.04f * beat, 1 + 0.06f * beat, 1 - 0.04f * beat};
        };
        return std::make_shared<const AnimatorController>(AnimatorController{{"Sign"}, {working}});
    }();
    return controller;
}

Ref<Object> MakeMachine(const Machine& machine) {
    // Capturing by reference is enough because `SharedMesh` calls the sculptor before it returns,
    // or not at all.
    const Ref<Object> model = MeshObject(machine.name, [&](MeshBuilder& mesh) { SculptMachine(mesh, machine); });
    // The child's name must match the "Sign" joint in `WorkingController`. It is a separate object
    // because the body's mesh is shared and stands still.
    AddPart(model, "Sign", SignFoot, fmt::format("{}Sign", machine.name),
            [&](MeshBuilder& mesh) { Emblem(mesh, machine.sign, {}, 0.95f); });
    model->Add<Animator>()->SetController(WorkingController());
    return model;
}

void SculptItemStand(MeshBuilder& mesh, Theme theme) {
    mesh.Disc({{0, 0.012f, 0}}, 0.2f, PaletteOf(theme).primary, 10).Disc({{0, 0.018f, 0}}, 0.15f, White, 10);
}

}  // namespace

Ref<Object> MakeProducerModel(ServiceType item, Theme theme) { return MakeMachine(MachineFor(item, theme)); }
Ref<Object> MakePaperDispenserModel() { return MakeMachine(PaperDispenser); }
Ref<Object> MakeItemStandModel(Theme theme) { return ThemedObject("ItemStand", theme, SculptItemStand, Shadow::None); }

}  // namespace content

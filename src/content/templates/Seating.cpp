/*
 * Builds places to sit and the cleaning that goes with them. `AddSeating` makes the shared base: a
 * table object with its sensor, trash generator, signs and sponge, and a `Furniture` root at floor
 * level. `AddPlace` then adds guest places to it one at a time, and `AddMeal` gives a place its
 * food. `AddTable` runs all of these for an ordinary table, with a hinged chair at each place.
 */
#include "content/templates/Seating.h"

#include "content/models/Furniture.h"
#include "content/models/Machines.h"
#include "content/models/Scenery.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "core/MotionScripts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/TableFoodHandler.h"

namespace content {

using namespace ui;

namespace {

/// How far beyond the furniture one can still clear and wash it.
constexpr float Reach = 0.65f;
// Added once to the table's width, as half a chair juts out beyond the seat's middle on either
// side.
constexpr float ChairDepth = 0.4f;
/// Degrees. Guests who sat squarely would show no face.
constexpr float TurnToCamera = 24;

/// A round sign over the table, hidden at first. Answers its canvas.
Ref<Object> AddSign(Ref<Object> table, std::string name, Color rim) {
    // Low over the trash: the higher a sign hangs, the farther behind the table it is drawn, over the places there.
    constexpr float OverTheTop = 1.15f;
    const Ref<Object> sign = AddBillboard(table, std::move(name), AxisY * OverTheTop, Vec2(110));
    // Multiplied, not set, because the billboard already has a scale of its own. The parts keep
    // their layout sizes and shrink together.
    sign->SetLocalScale(sign->LocalScale() * 0.72f);
    sign->SetActive(false);
    AddIcon(sign, "Rim", {{}, Vec2(110)}, DiscSprite())->color = rim;
    return sign;
}

void AddSignFace(Ref<Object> sign, const std::string& emoji) {
    AddIcon(sign, "Face", {{}, Vec2(84)}, DiscSprite());
    AddIcon(sign, "Icon", {{}, Vec2(66)}, Sprite::Emoji(emoji));
}

void AddSigns(TrashGenerator& generator) {
    generator.dirtySign = AddSign(generator.Owner(), "DirtySign", Orange);
    AddSignFace(generator.dirtySign, "🗑");

    generator.washingBox = AddSign(generator.Owner(), "WashingPrompt", Blue.Shaded(0.7f));
    // The order makes the ring: this disc covers the rim, and the face of 84 added last covers its
    // middle, so the fill shows as a band 13 wide.
    const auto progress = AddIcon(generator.washingBox, "Progress", {{}, Vec2(110)}, DiscSprite());
    progress->color = Rgb(0x6dff5c);
    progress->fillMode = Image::FillMode::Radial;
    progress->SetFill(0);
    generator.washingProgress = progress;
    AddSignFace(generator.washingBox, "🧽");
}

Ref<Object> AddSponge(Ref<Object> table, float range) {
    // It circles in its parent's xy plane, which is laid flat.
    const Ref<Object> plane = table->AddChild("Sponge", AxisY * 0.02f);
    // The model's opposite turn below cancels this one, so the sponge stays upright while its path
    // lies flat.
    plane->SetLocalEuler({90, 0, 0});
    plane->SetActive(false);
    const Ref<Object> model = plane->Attach(MakeSpongeModel());
    model->SetLocalEuler({-90, 0, 0});
    model->Add<Circulator>()->range = range;
    return plane;
}

}  // namespace

Seating AddSeating(Ref<Object> parent, Vec2 footprint, Vec2 top, float topHeight) {
    // The table's origin is at its top, where trash and signs belong, so whatever stands on the
    // floor is shifted down by `toFloor`.
    const Ref<Object> table = parent->AddChild("Top", AxisY * topHeight);
    const Vec3 toFloor = AxisY * -topHeight;
    AddSensor(table, footprint + 2 * Reach, Layer::BackStack | Layer::Staff, toFloor);

    const auto generator = table->Add<TrashGenerator>();
    // 0.42 of the shorter side keeps the trash just inside the edge, which is at 0.5.
    generator->range = std::min(top.x, top.y) * 0.42f;
    generator->minRange = 0.05f;
    generator->dirtyPlanes = {table->Attach(MakeStainModel(top * 0.9f), AxisY * 0.012f)->Get<MeshRenderer>()};
    generator->sponge = AddSponge(table, generator->range * 0.6f);
    generator->washingVFX = AddEffect(table, Effect::Suds);
    generator->cleanVFX = AddEffect(table, Effect::Sparkle);
    AddSigns(*generator);

    const Ref<Object> root = table->AddChild("Furniture", toFloor);
    AddObstacle(root, footprint);
    // The list of places starts empty, and `AddPlace` fills it in the order of the calls.
    return {root, footprint, generator, {}};
}

Ref<GeneralCustomerIntract> AddPlace(Seating& seating, Vec3 seat, float yaw) {
    // The guest arrives on the seat's own side, `StandOff` beyond the footprint, level with the
    // seat.
    const Vec3 approach{std::copysign(seating.footprint.x / 2 + StandOff, seat.x), 0, seat.z};
    const Ref<Object> object = seating.root->AddChild("Place", approach);
    const Vec3 toSeat = seat - approach;
    // Stretches from the approach to the seat: its length is the distance between them, and its
    // middle lies halfway.
    AddSensor(object, {std::abs(toSeat.x), 0.3f}, Layer::Guest, toSeat / 2.0f);

    const auto place = seating.places.emplace_back(object->Add<GeneralCustomerIntract>());
    place->customerEndPointTransform = object->Attach(Object::Create("Seat"), toSeat, yaw);
    return place;
}

void AddMeal(Ref<GeneralCustomerIntract> place, Ref<Object> parent, Vec3 at, float yaw, float scale) {
    const Ref<Object> cover = parent->Attach(Object::Create("Cover"), at, yaw);
    // Scales both kinds of food together, and with them the 0.42 that sets the extra food aside.
    cover->SetLocalScale(scale);
    const auto food = place->tableFoodHandler = cover->Add<TableFoodHandler>();
    food->normalFoodParent = cover->AddChild("Meal");
    food->extraFoodParent = cover->AddChild("ExtraFood", {0.42f, 0, 0});
}

// Even places are on the left and odd ones on the right, two to a row. With two rows, place 3 is
// on the right in row 1, at z = -RowPitch / 2, with a yaw of -90 so that it faces the table.
std::pair<Vec3, float> ChairOf(int place, int places) {
    const float side = place % 2 == 0 ? -1 : 1;
    const float firstRow = RowPitch * static_cast<float>(RowsFor(places) - 1) / 2;
    const int row = place / 2;
    return {{side * ChairOffset, 0, firstRow - RowPitch * static_cast<float>(row)}, -90 * side};
}

Vec2 TableFootprint(int places) { return {2 * ChairOffset + ChairDepth, TableLength(places)}; }

Seating AddTable(Ref<Object> parent, Theme theme, int places, int vipLevel) {
    Seating table = AddSeating(parent, TableFootprint(places), {TableWidth, TableLength(places)}, TableHeight);
    table.root->Attach(MakeRugModel(theme, places, vipLevel));
    table.root->Attach(MakeTableModel(theme, places, vipLevel));
    for (int i = 0; i < places; ++i) {
        const auto [seat, yaw] = ChairOf(i, places);
        // Turns the guest further the same way, 90 to 114 and -90 to -114, while the chair stays
        // square to the table.
        const auto place = AddPlace(table, seat, yaw + std::copysign(TurnToCamera, yaw));
        place->chair = AddOnUprightHinge(table.root, MakeChairModel(theme, vipLevel), seat, yaw);
        AddMeal(place, table.root, {std::copysign(0.42f, seat.x), TableHeight + 0.015f, seat.z}, yaw);
    }
    return table;
}

// The mount's tilt stands the hinge's z axis upright, and the model's opposite tilt cancels it.
// Turning the hinge about its own z therefore swings the model around a vertical line through
// `at`.
Ref<Object> AddOnUprightHinge(Ref<Object> parent, Ref<Object> model, Vec3 at, float yaw) {
    const Ref<Object> mount = parent->AddChild("Mount", at);
    mount->SetLocalEuler({-90, yaw, 0});
    const Ref<Object> hinge = mount->AddChild("Hinge");
    hinge->Attach(model)->SetLocalEuler({90, 0, 0});
    return hinge;
}

}  // namespace content

/*
 * Builds the things a player collects by walking up to them: loose coins, piles of banknotes and
 * booster offers. Each gets its model, the sensor or pad that notices the player, and the
 * component that acts on it, with that component's fields filled in here. The type of a booster
 * picks its model, and decides whether a sign with an amount is added.
 */
#include "content/templates/Pickups.h"

#include "content/models/Items.h"
#include "content/models/Parts.h"
#include "content/models/People.h"
#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "content/templates/UpgradeMenu.h"
#include "core/RotatorX.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/BoosterSuggestion.h"
#include "restaurant/building/BuilderBooster.h"
#include "restaurant/service/CollectableMoney.h"
#include "restaurant/service/MoneyGenerator.h"

namespace content {

using namespace ui;

namespace {

void Twirl(Ref<Object> object, float degreesPerSecond) {
    const auto rotator = object->Add<RotatorX>();
    rotator->axis = AxisY;
    // Equal bounds leave a single speed. At 90 degrees a second, a turn takes four seconds.
    rotator->minSpeed = rotator->maxSpeed = degreesPerSecond;
}

Ref<Object> MakeDumbbellModel() {
    return MeshObject(
        "Dumbbell",
        [](MeshBuilder& mesh) {
            mesh.Cylinder({{0, 0.3f, 0}, {0, 0, 90}}, 0.07f, 1.1f, Rgb(0xd7dde6), 8);
            for (const float x : {-0.38f, 0.38f}) mesh.Cylinder({{x, 0.3f, 0}, {0, 0, 90}}, 0.28f, 0.22f, Red);
        },
        Shadow::Blob);
}

Ref<Object> MakePickupModel(BoosterType type) {
    if (type == BoosterType::FreeMoney) return MakeMoneyBagModel();
    // Any type that is neither free money nor the skateboard gets the dumbbell.
    return type == BoosterType::Skateboard ? MakeSkateboardModel() : MakeDumbbellModel();
}

}  // namespace

Ref<Object> MakeLooseCoin() {
    const Ref<Object> coin = Object::Create("LooseCoin");
    const Ref<Object> model = coin->Attach(MakeCoinModel(), AxisY * 0.3f);
    model->SetLocalEuler({60, 0, 0});
    // Two layers are named, so both the player and the coin magnet can meet the same sensor.
    coin->Add<CollectableMoney>()->boxCollider = AddSensor(coin, Vec2(0.5f), Layer::PlayerRoot | Layer::CoinMagnet);
    return coin;
}

Ref<MoneyGenerator> AddMoneyPile(Ref<Object> parent, std::string name, Vec3 at, int value) {
    constexpr float NoteHeight = 0.18f;
    const Ref<Object> pile = parent->AddChild(std::move(name), at);
    AddSensor(pile, {1.4f, 1.2f}, Layer::BackStack);
    const auto generator = pile->Add<MoneyGenerator>();
    // The function itself is handed over, not a note, so the generator can make as many as it
    // needs.
    generator->moneyPrefab = MakeBanknotesModel;
    generator->moneyValue = value;
    generator->cellYSize = NoteHeight;
    // Lifted by half a note, 0.09, so that a note centred on the lowest place has its underside on
    // the floor.
    generator->target = pile->AddChild("Pillars", AxisY * (NoteHeight / 2));
    // A note lies as far from its pillar as the pillar from the middle.
    generator->colsSpace = 0.115f;
    for (int i = 0; i < 2; ++i) generator->target->AddChild("Pillar");
    return generator;
}

Ref<Object> MakeBoosterPickup(BoosterType type) {
    const Ref<Object> pickup = Object::Create(fmt::format("{}Pickup", ToString(type)));
    const auto offer = pickup->Add<BoosterSuggestion>();
    offer->type = type;
    AddPad(pickup, "Pad", Vec3(0), VideoIcon(), Blue)->Add<BuilderBooster>();

    const Ref<Object> model = pickup->AddChild("Showpiece", AxisY * 0.8f);
    model->Attach(MakePickupModel(type));
    // Turns the showpiece and not the pickup, so the pad and the sign stay still.
    Twirl(model, 90);
    if (type == BoosterType::FreeMoney) {
        const Ref<Object> sign = AddBillboard(pickup, "Sign", AxisY * 2.4f, {200, 70});
        AddIcon(sign, "Coin", {{-60, 0}, {60, 60}}, CoinIcon());
        // Set for free money alone; the other offers leave `txtMoneyValue` unset.
        offer->txtMoneyValue = AddCaption(sign, "Amount", {{36, 0}, {124, 66}}, "");
    }
    return pickup;
}

}  // namespace content

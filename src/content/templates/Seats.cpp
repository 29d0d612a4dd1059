/*
 * Builds the seats of the restaurant, from plain tables and upgradable VIP tables to loungers, a
 * toilet and a table that is served by hand. A builder starts with `AddSeatBlock`, which puts a
 * `Station` beside the `Block` on the piece's object and answers the building that the furniture
 * hangs on. `SeatGuestsAt` or `SeatOneGuestAt` then fills in that same station and block, so they
 * can run only after it. Seats that are cleaned carry a trash generator and a stand for the
 * assistant, while the toilet and the order table have takers, an order bubble and a pile of tips.
 */
#include "content/models/Furniture.h"
#include "content/models/Items.h"
#include "content/models/Parts.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Orders.h"
#include "content/templates/Pickups.h"
#include "content/templates/PieceKinds.h"
#include "content/templates/Seating.h"
#include "content/templates/UpgradeMenu.h"
#include "core/MotionScripts.h"
#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/building/VipTablesCanvas.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/HammockAnimation.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/ResturantTable.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/ToiletCustomerIntract.h"

namespace content {
namespace {

// Caps the chairs of a VIP level, which gets two per level: level 3 reaches 6 and later levels
// stay there.
constexpr int LargestTable = 6;
// Caps the look of the furniture in the same way, and is also the look shown on the VIP table's
// build icon.
constexpr int FinestVipLevel = 3;
/// From a parasol to the middle of each lounger.
constexpr float LoungerOffset = 1.2f;

/// Shows on its object's image what a container asks for.
class WantedItemIcon final : public Component {
public:
    Ref<TakerGiver> taker;

private:
    // Copied every frame, so the pad follows the taker's icon without being told of a change.
    // `taker` has to be set before the first frame.
    void OnFrame() override { Get<Image>()->sprite = taker->icon->sprite; }
};

/// Turns about z as far as it takes to follow a pendulum that hangs below it.
class SwingsWith final : public Component {
public:
    Ref<Object> pendulum;

private:
    void OnFrame() override {
        // The pendulum's sideways offset over this object's height gives the angle. With the
        // object at height 1 and the pendulum at x = 0.22, atan2(0.22, 1) is about 0.217 radians,
        // or 12.4 degrees. A positive turn about z carries what hangs below towards +x, the side
        // the pendulum is on.
        const float angle = std::atan2(pendulum->LocalPosition().x, Owner()->LocalPosition().y);
        Owner()->SetLocalEuler(AxisZ * glm::degrees(angle));
    }
};

Sprite TableIcon(Theme theme, int places, int vipLevel) {
    // Places and level are both part of the name, as in "Table2_3_" for two places at level 3, so
    // that different sets do not share one. The lambda captures by value and does not depend on
    // this call's arguments staying alive.
    return FurnitureIcon(Themed(fmt::format("Table{}_{}_", places, vipLevel), theme), [=] {
        const Ref<Object> set = MakeTableModel(theme, places, vipLevel);
        for (int i = 0; i < places; ++i) {
            const auto [seat, yaw] = ChairOf(i, places);
            set->Attach(MakeChairModel(theme, vipLevel), seat, yaw);
        }
        return set;
    });
}

/// Makes the piece a seat, and answers its building.
Ref<Object> AddSeatBlock(Site& site, const Piece& piece, Ref<Object> object, StationType type, SpotStyle style) {
    object->Get<Block>()->isRelaxPosition = true;
    object->Add<Station>()->stationType = type;
    // Overwrites whatever type the caller's style holds, which is why the builders below leave it
    // out.
    style.type = BuildingType::RelaxPosition;
    return AddBuildStages(site, piece, object, style);
}

// Connects a cleaned seat to its station and block. `assistantAt` is in the space of
// `blockObject`, and the list of places is taken as it stands at this call, so add all places
// first.
void SeatGuestsAt(Ref<Object> blockObject, const Seating& seating, Vec3 assistantAt) {
    const auto station = blockObject->Get<Station>();
    station->customerDestinations = seating.places;
    station->assistantDestination = blockObject->AddChild("AssistantStand", assistantAt);
    blockObject->Get<Block>()->trashGenerator = seating.generator;
}

// The front is towards -z. A footprint 2.1 deep gives 1.05 + 0.45, so the assistant stands at z =
// -1.5, just where the navigation mesh begins.
Vec3 InFrontOf(const Seating& seating) { return {0, 0, -seating.footprint.y / 2 - StandOff}; }

/// Gives a seat that nobody cleans its one place, inside the trigger on `seat`.
void SeatOneGuestAt(Ref<Object> blockObject, Ref<Object> seat, Vec3 approach) {
    blockObject->Get<Station>()->customerDestinations = {
        seat->AddChild("Place", approach)->Add<GeneralCustomerIntract>()};
    // Such a seat gets neither a trash generator nor an assistant's stand here, so assistants must
    // not pick its block.
    blockObject->Get<Block>()->assistantSelectable = false;
}

// Builds the menu under `vipParent`, which must exist by now, and hands its widgets to the table.
// Exactly one track is passed, so `rows` has the one element that `front()` needs.
void AddVipMenu(Ref<UpgradableTable> table, Vec3 padAt) {
    const UpgradeMenuParts menu = AddUpgradeMenu(table->vipParent, padAt, {{"VipTable", "贵宾桌", Sprite::Emoji("👑")}});
    const UpgradeOffer::Widgets& row = menu.rows.front();
    table->upgradePos = menu.pad;
    table->ui = menu.ui;
    table->txtCost = row.cost;
    table->txtLevel = row.level;
    table->imgFill = row.fill;
    table->upgradeButton = row.coinButton;
    table->adButton = row.adButton;
    table->btnEnabled = row.enabled;
    table->btnDisabled = row.disabled;
    row.coinButton->onClick.Add(table, &UpgradableTable::UpgradeWithMoney);
    row.adButton->onClick.Add(table, &UpgradableTable::UpgradeWithAd);
    menu.ui->Add<VipTablesCanvas>();
    menu.ui->Add<VIPTableUpgradeMenu>()->upgradableTable = table;
}

/// A pair of loungers either side of a parasol. Answers each one's model with its place.
auto AddLoungers(Site& site, const Piece& piece, Ref<Object> object, Ref<Object> (*makeModel)()) {
    const Ref<Object> building =
        AddSeatBlock(site, piece, object, StationType::SunBed, {FurnitureIcon(piece.kind, makeModel)});
    // One seating serves both loungers, so they share a trash generator and a single stand for the
    // assistant.
    Seating pair = AddSeating(building, {3.3f, 2.1f}, Vec2(0.6f), SeatHeight);
    pair.root->Attach(MakeParasolModel());

    std::vector<std::pair<Ref<Object>, Ref<GeneralCustomerIntract>>> loungers;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at = AxisX * (side * LoungerOffset);
        const auto place = AddPlace(pair, at, 180);
        // The meals lie on the small top under the parasol, 0.2 to either side of its middle and
        // turned opposite ways: the lounger at x = -1.2 has its meal at x = -0.2 with a yaw of 90.
        AddMeal(place, pair.root, {side * 0.2f, SeatHeight + 0.015f, -0.1f}, side * -90, 0.7f);
        loungers.emplace_back(pair.root->Attach(makeModel(), at), place);
    }
    // Has to follow the loop, since the station would otherwise get an empty list of places.
    SeatGuestsAt(object, pair, InFrontOf(pair));
    return loungers;
}

/// A place on the table for one kind of item, served from a pad of its own: the player deals with one taker at a time.
Ref<TakerGiver> AddDishTaker(Ref<Object> table, float side, Vec3 padAt) {
    const auto taker = AddContainer(table, "Dish", TakerGiverType::Taker, ServiceType::Hamber,
                                    SlotsInLine(2, {side * 0.25f, TableHeight, -0.25f}, AxisZ * 0.5f));
    // The caller puts the pads at x = -0.85 and 0.85. Their centres are 1.7 apart and each reach
    // is 0.8 wide, so the two areas do not overlap.
    AddReach(taker, Vec2(0.8f), padAt);
    const Ref<Object> pad = AddPadDecal(taker->Owner(), padAt, {}, ui::Orange, 1.3f);
    // The pad is made without a picture and gets it from the taker. "Icon" must match the name
    // that `AddPadDecal` gives its child.
    pad->FindChild("Icon")->Add<WantedItemIcon>()->taker = taker;
    return taker;
}

}  // namespace

void BuildTable(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> building =
        AddSeatBlock(site, piece, object, StationType::Table, {TableIcon(site.theme, piece.places, 0)});
    const Seating table = AddTable(building, site.theme, piece.places);
    SeatGuestsAt(object, table, InFrontOf(table));
}

// Builds an ordinary table and, next to it in the tree, one set of furniture for each VIP level.
// The block and station stay on the piece's object, while `UpgradableTable` sits on the building
// and refers to both.
void BuildVipTable(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> building = AddSeatBlock(site, piece, object, StationType::Table,
                                              {.icon = TableIcon(site.theme, 2, FinestVipLevel), .vip = true});
    const auto table = building->Add<UpgradableTable>();
    table->mainBlock = object->Get<Block>();
    table->mainStation = object->Get<Station>();
    table->upgradeCosts = piece.levelCosts;
    table->moneyVFX = AddEffect(building, Effect::CoinBurst, AxisY * TableHeight);

    // Assistants stand at the side, which is where it was whatever the table's length.
    table->normalParent = building->AddChild("Ordinary");
    const Seating ordinary = AddTable(table->normalParent, site.theme, piece.places);
    SeatGuestsAt(object, ordinary, AxisX * (ordinary.footprint.x / 2 + StandOff));

    table->vipParent = building->AddChild("Vip");
    // Costs are paid between levels, so there is one level more than there are costs. Two costs
    // give levels 1 to 3 with 2, 4 and 6 chairs; with four costs, levels 4 and 5 repeat the 6
    // chairs and the finest look.
    for (int level = 1; level <= std::ssize(piece.levelCosts) + 1; ++level) {
        const Ref<Object> furniture = table->vipParent->AddChild(fmt::format("{}Level{}", piece.name, level));
        furniture->SetActive(false);
        const Seating seating =
            AddTable(furniture, site.theme, std::min(2 * level, LargestTable), std::min(level, FinestVipLevel));
        // Stations and trash generators are appended in the same pass, so level n is at index n -
        // 1 in both lists. Keep them in step.
        const auto station = table->buildings.emplace_back(furniture->Add<Station>());
        station->stationType = StationType::Table;
        station->customerDestinations = seating.places;
        table->trashGenerators.push_back(seating.generator);
    }
    AddVipMenu(table, piece.other ? object->ToLocal(*piece.other) : Vec3(0, 0, -3));
}

void BuildSunbeds(Site& site, const Piece& piece, Ref<Object> object) {
    AddLoungers(site, piece, object, MakeSunbedModel);
}

void BuildHammocks(Site& site, const Piece& piece, Ref<Object> object) {
    for (const auto& [hammock, place] : AddLoungers(site, piece, object, MakeHammockModel)) {
        const Ref<Object> cloth = hammock->FindDescendant("Cloth");
        // The pendulum hangs on the hammock and not on the cloth. Under the cloth it would be
        // moved by the very turn that it drives.
        const Ref<Object> pendulum = cloth->Add<SwingsWith>()->pendulum = hammock->AddChild("Pendulum");
        // Moves the point where the guest ends up onto the cloth, so that it swings along.
        place->customerEndPointTransform->SetParent(cloth);
        place->setCustomerAsChild = true;

        const auto swing = hammock->Add<HammockAnimation>()->pend = pendulum->Add<Yoyo>();
        // Must be x, because `SwingsWith` reads the pendulum's x offset.
        swing->axis = AxisX;
        swing->MaxRange = 0.22f;
        swing->speed = 2.5f;
        // The hammock hangs still until this is cleared; `HammockAnimation` holds the swing as
        // `pend`.
        swing->pause = true;
    }
}

void BuildToilet(Site& site, const Piece& piece, Ref<Object> object) {
    constexpr int VisitsPerRoll = 3;
    constexpr int TipValue = 10;
    /// The door stands open, and the turn that a guest gives it shuts it.
    constexpr float DoorAjar = 113;

    const Ref<Object> building =
        AddSeatBlock(site, piece, object, StationType::Table, {.icon = Sprite::Emoji("🚽"), .width = 2});
    object->Get<Block>()->customerMaxAccessCount = VisitsPerRoll;
    building->Attach(MakeToiletModel());
    // The side walls leave x from -0.8 to 0.8 free. That is the width of the 1.6 door leaf, whose
    // hinge is at x = -0.8 on the walls' front edge, z = -1.1.
    for (const float x : {-0.85f, 0.85f}) AddObstacle(building, {0.1f, 2.2f}, AxisX * x);
    // Fills the back from z = 0.2 to 1.1. The guest's place at z = -0.4 is 0.6 away from it, more
    // than `StandOff`, so it can be walked to.
    AddObstacle(building, {1.8f, 0.9f}, AxisZ * 0.65f);

    const Ref<Object> cubicle = building->AddChild("Cubicle");
    AddSensor(cubicle, {1, 1}, Layer::Guest);
    SeatOneGuestAt(object, cubicle, AxisZ * -0.4f);

    const auto toilet = cubicle->Add<ToiletCustomerIntract>();
    toilet->customerLayPosition = cubicle->Attach(Object::Create("Seat"), AxisZ * 0.4f, 180);
    toilet->door = AddOnUprightHinge(building, MakeDoorLeafModel(site.theme, 1.6f), {-0.8f, 0, -1.1f}, DoorAjar);
    toilet->moneyGenerator = AddMoneyPile(building, piece.name + "Tips", {0.2f, 0, -2.4f}, TipValue);
    toilet->taker =
        AddContainer(building, "PaperHolder", TakerGiverType::Taker, ServiceType::Pizza, {{0.55f, 0.9f, 0.8f}});
    // Reaches from z = -2.2 to 0.2, so paper can be handed over from in front of the door as well
    // as from inside.
    AddReach(toilet->taker, {1.2f, 2.4f}, -AxisZ);
    const OrderBubble bubble = AddOrderBubble(building, AxisY * 2.0f, {toilet->taker});
    toilet->canvas = bubble.canvas;
    toilet->uiItem = bubble.rows.front();
}

// A table laid for two with a single chair, whose guest is served by the player through two
// takers.
void BuildOrderTable(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> building = AddSeatBlock(site, piece, object, StationType::Table, {Sprite::Emoji("🍽")});
    const Vec2 footprint = TableFootprint(2);
    const auto [seatAt, yaw] = ChairOf(0, 2);
    building->Attach(MakeRugModel(site.theme, 2));
    building->Attach(MakeTableModel(site.theme, 2));
    building->Attach(MakeChairModel(site.theme), seatAt, yaw);
    // Covers the table and the chair's side only. Its edges come out at -footprint.x / 2 and
    // TableWidth / 2: with a footprint 3 wide and a table 1 wide, it is 2 wide around x = -0.5 and
    // spans -1.5 to 0.5.
    AddObstacle(building, {footprint.x / 2 + TableWidth / 2, footprint.y}, AxisX * ((TableWidth - footprint.x) / 4));

    const Ref<Object> seat = building->AddChild("Chair", seatAt);
    const Vec3 approach = AxisX * (ChairOffset - footprint.x / 2 - StandOff);
    // The trigger stretches from the chair to the spot where the guest stops. `approach.x` is
    // negative, hence the minus sign for the size and the half for the centre.
    AddSensor(seat, {-approach.x, 0.3f}, Layer::Guest, approach / 2.0f);
    SeatOneGuestAt(object, seat, approach);

    const auto table = seat->Add<ResturantTable>();
    table->customerLayPosition = seat->Attach(Object::Create("Seat"), Vec3(0), yaw);
    for (const float side : {-1.0f, 1.0f})
        table->takers.push_back(AddDishTaker(building, side, {side * 0.85f, 0, -1.6f}));
    // Made after the loop because it is built from the finished list of takers.
    const OrderBubble bubble = AddOrderBubble(building, seatAt + AxisY * 2.5f, table->takers);
    table->canvas = bubble.canvas;
    table->uiItems = bubble.rows;

    table->moneyGenerator = AddMoneyPile(building, piece.name + "Tips", AxisX * 1.5f, 1);
    // Currency and model are set together, so that the pile looks like what it pays.
    table->moneyGenerator->currencyType = CurrencyType::Gem;
    table->moneyGenerator->moneyPrefab = MakeGemModel;
}

}  // namespace content

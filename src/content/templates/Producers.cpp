/*
 * Builds the pieces that make items and those that use or hand them on: machines, the bar cleaner
 * with its spray tray, and the courier's spot. The machines share `AddMachine`, which gives a
 * building, an empty shelf and a progress bar; `Drive` then adds the component that fills the
 * shelf. Two of them also get an upgrade spot that raises the producer's level, while the food
 * machine has a menu for speed and capacity. The bar cleaner draws its sprays from a linked shelf,
 * which is looked up later, once the pieces are in place.
 */
#include "content/models/Furniture.h"
#include "content/models/Machines.h"
#include "content/models/Parts.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Layers.h"
#include "content/templates/Orders.h"
#include "content/templates/PieceKinds.h"
#include "content/templates/Pointer.h"
#include "content/templates/UpgradeMenu.h"
#include "content/templates/Visitors.h"
#include "content/templates/Walkers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/GeneralProducerMachine.h"
#include "restaurant/producers/MachineUpgradeBuilder.h"
#include "restaurant/producers/MachineUpgradeManager.h"
#include "restaurant/producers/Producer.h"
#include "restaurant/producers/StackBasedProducer.h"
#include "restaurant/producers/TimeBasedProducer.h"
#include "restaurant/service/BarCleanerRequestHandler.h"
#include "restaurant/service/BarCleanerRestCollider.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/DeliveryCustomerFoodTableCollider.h"
#include "restaurant/service/DeliveryCustomerIntract.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"

namespace content {

using namespace ui;

namespace {

using ProducerName = RemoteConfigManager::ProducerName;

/// A shelf has room for this many items, which is also the highest level of whatever fills one.
constexpr int ShelfPlaces = 5;
// Five places span 4 * 0.48 = 1.92 from the first to the last, which fits the machine's width of
// 2.6.
constexpr float ShelfPitch = 0.48f;
/// The bar that fills while a machine works hangs just over it: the higher a sign hangs, the farther behind the
/// machine it is drawn, over the places there.
constexpr Vec3 ProgressAt{0, 2.3f, 0.3f};
const Vec2 MachineFootprint{2.6f, 1.6f};
/// Where the player stands to take from a machine.
const Vec3 MachineFront{0, 0, -1.3f};

/// Keeps its trigger shrunk to nothing unless the courier waits there. Hiding it instead would send no exit, and leave
/// the order's panel on the screen.
class OpenWhileCourierWaits final : public Component {
    void OnFrame() override {
        // Without a courier the trigger stays shut, and it shuts again as soon as the courier has
        // checked out.
        const auto courier = DeliveryCustomer::Instance();
        const Vec3 scale(courier && courier->InOrderMode() && !courier->Checkout() ? 1 : 0);
        // Written only on a change, so the trigger is not touched on every frame.
        if (scale != Owner()->LocalScale()) Owner()->SetLocalScale(scale);
    }
};

/// Hides a machine's bar while its shelf is full.
class ShownWhileWorking final : public Component {
public:
    // Both must be set before the first frame, which uses them without a test.
    Ref<TakerGiver> shelf;
    Ref<Object> bar;

private:
    // This runs on the building, not on the bar, so hiding the bar leaves the script's own object
    // active to show it again.
    void OnFrame() override { bar->SetActive(shelf->HasCapacity()); }
};

// Centres the row on `middle`: the first slot is 0.96 to the left, so around x = 0 they lie at
// -0.96, -0.48, 0, 0.48 and 0.96.
std::vector<Vec3> ShelfSlots(Vec3 middle) {
    return SlotsInLine(ShelfPlaces, middle - AxisX * (ShelfPitch * (ShelfPlaces - 1) / 2), AxisX * ShelfPitch);
}

/// One under each slot.
std::vector<Ref<Object>> AddStands(Ref<Object> parent, Ref<TakerGiver> container, Theme theme) {
    // The slots' local positions are used directly under `parent`. That holds because
    // `AddContainer` puts the container and its slots at the parent's origin; a container moved or
    // turned afterwards would leave its stands behind.
    std::vector<Ref<Object>> stands;
    for (const auto& slot : container->itemsParent->Children()) {
        stands.push_back(parent->Attach(MakeItemStandModel(theme), slot->LocalPosition()));
    }
    return stands;
}

// The parts of a machine that its build function goes on to wire up, all made by `AddMachine`.
struct Machine {
    Ref<Object> building;
    Ref<Object> model;
    Ref<TakerGiver> shelf;
    Ref<Image> progress;

    template <class Source>
    Ref<Source> Drive(Ref<Object> host) const {
        // The host matters: `AddUpgradeModule` hangs its spot on the producer's owner, so levelled
        // producers go on the piece's object and not in the building.
        const auto source = host->Add<Source>();
        source->takerGiver = shelf;
        source->timeProgress = progress;
        return source;
    }

    // The area is 1 deep around z = -1.3, so it runs from -1.8 to -0.8, where the machine's
    // footprint ends.
    void LetPlayerTake() const { AddReach(shelf, {MachineFootprint.x, 1}, MachineFront); }
};

/// A block that builds the machine for that item, with an empty shelf.
Machine AddMachine(Site& site, const Piece& piece, Ref<Object> object, ServiceType item) {
    const Theme theme = site.theme;
    const bool paper = item == ServiceType::Pizza && theme == Theme::Diner;
    const Template model = [=] { return paper ? MakePaperDispenserModel() : MakeProducerModel(item, theme); };
    // The key holds the item and the theme, which also settle whether the paper dispenser is
    // shown, so two different models never share an icon.
    const Sprite icon = FurnitureIcon(Themed(fmt::format("Machine{}_", static_cast<int>(item)), theme), model);

    Machine machine;
    machine.building = AddBuildStages(site, piece, object, {icon});
    machine.model = machine.building->Attach(model());
    AddObstacle(machine.building, MachineFootprint);
    // The slots lie at counter height, half a unit in front of the middle, on the side where the
    // player stands.
    machine.shelf = AddContainer(machine.building, piece.name + "Shelf", TakerGiverType::Giver, item,
                                 ShelfSlots({0, CounterHeight, -0.5f}));

    const Ref<Object> board = AddBillboard(machine.building, "Progress", ProgressAt, {190, 60});
    machine.progress = AddBar(board, "Bar", {{20, 0}, {140, 30}}, Green);
    // Added after the bar because the two overlap: the icon reaches from -94 to -22, and the bar
    // from -50 to 90.
    AddIcon(board, "Item", {{-58, 2}, Vec2(72)}, ItemIcon(item, theme));
    const auto display = machine.building->Add<ShownWhileWorking>();
    display->shelf = machine.shelf;
    display->bar = board;
    return machine;
}

/// The spot at which the producer on a piece's object is raised level by level.
void AddUpgradeModule(const Piece& piece, Ref<LevelledProducer> producer, ProducerName prices) {
    producer->producerName = prices;
    producer->maxUpgradeLevel = ShelfPlaces;

    const Ref<Object> machine = producer->Owner();
    // `other` is converted from the site's space to the machine's own. Without it the spot lies 3
    // to the side of the machine.
    const Vec3 at = piece.other ? machine->ToLocal(*piece.other) : AxisX * 3.0f;
    const Ref<Object> module = machine->AddChild(piece.name + "Upgrade", at);
    // The spot is left hidden when this function returns.
    module->SetActive(false);
    const auto block = module->Add<Block>();
    // The build spot needs a block to work on. This one is an upgrade and not a piece of the
    // restaurant, so it is set to give no stars and to stay out of the progress.
    block->visibleFromScrach = true;
    block->effectiveInGameProgress = false;
    block->starRewardCount = 0;
    AddBuildSpot(block, {.icon = ArrowIcon(), .width = 2}, 0)->useGeneralCostMultiplier = false;

    const auto upgrade = module->Add<MachineUpgradeBuilder>();
    // The level is written on the spot's own face, looked up by name under the block's builder, so
    // the build spot has to be added first.
    upgrade->levelText = AddCaption(block->builder->FindDescendant("Face"), "Level", {{0, 4}, {190, 58}}, "");
    machine->Add<MachineUpgradeManager>()->machineUpgradeBuilder = upgrade;
}

/// Each restaurant has its own price lists. Those of the last two are not named after what their machines make.
ProducerName FoodMachinePrices(RestaurantName restaurant) {
    // Every restaurant but these two uses the soda list.
    if (restaurant == RestaurantName::Restaurant3) return ProducerName::DonutMachine;
    return restaurant == RestaurantName::Restaurant4 ? ProducerName::FrenchFriesMachine : ProducerName::SodaMachine;
}

void AddFoodMachineMenu(Ref<GeneralProducerMachine> producer, Ref<Object> parent, Vec3 padAt, Sprite itemIcon) {
    // The order of these two offers fixes the rows below: speed is row 0 and capacity is row 1.
    // Swapping them here alone would wire each button to the other upgrade.
    const UpgradeMenuParts menu =
        AddUpgradeMenu(parent, padAt, {{"Speed", "速度", Sticker("⚡")}, {"Capacity", "容量", std::move(itemIcon)}});
    producer->upgradePos = menu.pad;
    producer->ui = menu.ui;
    // Hidden to begin with; the producer holds the pad as `upgradePos`.
    menu.pad->SetActive(false);

    const UpgradeOffer::Widgets& speed = menu.rows[0];
    producer->txtSpeedCost = speed.cost;
    producer->txtSpeedLevel = speed.level;
    producer->imgSpeedFill = speed.fill;
    producer->speedButton = speed.coinButton;
    producer->speedAdButton = speed.adButton;
    speed.coinButton->onClick.Add(producer, &GeneralProducerMachine::UpgradeSpeedWithMoney);
    speed.adButton->onClick.Add(producer, &GeneralProducerMachine::UpgradeSpeedAd);

    // Wired like the speed row, with one handler for coins and another for the ad.
    const UpgradeOffer::Widgets& capacity = menu.rows[1];
    producer->txtCapacityCost = capacity.cost;
    producer->txtCapacityLevel = capacity.level;
    producer->imgCapacityFill = capacity.fill;
    producer->capacityButton = capacity.coinButton;
    producer->capacityAdButton = capacity.adButton;
    capacity.coinButton->onClick.Add(producer, &GeneralProducerMachine::UpgradeCapacityWithMoney);
    capacity.adButton->onClick.Add(producer, &GeneralProducerMachine::UpgradeCapacityAd);

    // The producer holds one pair of looks for its buttons, taken from the speed row.
    producer->btnEnabled = speed.enabled;
    producer->btnDisabled = speed.disabled;
}

/// The tray at the bar cleaner's feet, full until the saved stock is known.
Ref<BarCleanerRequestHandler> AddSprayTray(const Piece& piece, Ref<Object> building, Theme theme) {
    const Vec3 top{0, 0.16f, -0.9f};
    const Ref<Object> tray = building->AddChild("SprayTray");
    tray->Attach(MeshObject(Themed("SprayTray", theme), [&](MeshBuilder& mesh) {
        mesh.RoundedBox({{0, top.y / 2, top.z}}, {2.6f, top.y, 0.62f}, 0.05f, PaletteOf(theme).trim);
        // Lies 0.002 above the tray's top, since two faces at the same height would flicker.
        mesh.Plane({{0, top.y + 0.002f, top.z}}, {2.44f, 0.46f}, Rgb(0x22bfb0));
    }));

    const auto sprays =
        AddContainer(tray, piece.name + "Sprays", TakerGiverType::Taker, ServiceType::Spray, ShelfSlots(top));
    // One spray for each slot, so the tray starts with five.
    for (const auto& slot : sprays->itemsParent->Children()) slot->Attach(ItemTemplate(ServiceType::Spray, theme)());
    // Reaches from z = -1.8 to 0.8, which covers the tray at -0.9 and the floor before it.
    AddReach(sprays, Vec2(2.6f), AxisZ * -0.5f);

    const auto order = tray->Add<BarCleanerRequestHandler>();
    // Keeps the sprays just put in the slots from being cleared when the handler is enabled.
    order->clearTakersOnEnable = false;
    order->bases = AddStands(tray, sprays, theme);
    AddOrder(order, sprays, tray);
    return order;
}

}  // namespace

void BuildProducer(Site& site, const Piece& piece, Ref<Object> object) {
    const Machine machine = AddMachine(site, piece, object, piece.item);
    machine.LetPlayerTake();
    const auto producer = machine.Drive<Producer>(machine.building);
    // Matches the number of slots on the shelf, so each item made has a place.
    producer->capacity = ShelfPlaces;
    producer->hasItemAtFirst = true;
}

// Unlike the other machines, this one gives the player no reach to its shelf; its producer is
// handed to the customer manager instead.
void BuildFoodMachine(Site& site, const Piece& piece, Ref<Object> object) {
    const Machine machine = AddMachine(site, piece, object, piece.item);
    // Its name is part of the saved levels.
    machine.building->name = piece.name + "Building";
    const auto producer =
        machine.Drive<GeneralProducerMachine>(machine.building->AddChild("Spout", AxisY * CounterHeight));
    producer->producerName = FoodMachinePrices(site.plan.restaurant);
    producer->block = object->Get<Block>();
    producer->anim = machine.model->Get<Animator>();
    producer->bases = AddStands(machine.building, machine.shelf, site.theme);
    // The pad falls back to z = -2.6, twice as far out as the usual place to stand.
    const Vec3 padAt = piece.other ? object->ToLocal(*piece.other) : MachineFront * 2.0f;
    AddFoodMachineMenu(producer, object, padAt, ItemIcon(piece.item, site.theme));
    // There is one such field, so a second food machine would replace the first.
    site.customers->extraFoodProducer = producer;
}

void BuildDeliveryTable(Site& site, const Piece& piece, Ref<Object> object) {
    const Machine machine = AddMachine(site, piece, object, piece.item);
    machine.LetPlayerTake();
    // Placed on the piece's object, which also becomes the parent of the upgrade spot.
    const auto producer = machine.Drive<TimeBasedProducer>(object);
    producer->tutBox = AddPointer(machine.building, "DeliveryTableGuide", MachineFront);
    producer->tutBox->Add<DeliveryCustomerFoodTableCollider>();
    AddUpgradeModule(piece, producer, ProducerName::SpecialFood);
}

void BuildSprayShelf(Site& site, const Piece& piece, Ref<Object> object) {
    // Always makes sprays, whatever item the piece names.
    const Machine machine = AddMachine(site, piece, object, ServiceType::Spray);
    machine.LetPlayerTake();
    // The bar cleaner looks for this component on the object of its linked piece, so it has to
    // stay on `object`.
    const auto producer = machine.Drive<StackBasedProducer>(object);
    producer->bases = AddStands(machine.building, machine.shelf, site.theme);
    AddUpgradeModule(piece, producer, ProducerName::BarCleaner);
}

void BuildBarCleaner(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> building =
        AddBuildStages(site, piece, object, {StaffIcon(Job::BarCleaner, site.theme), BuildingType::Assistant, 2});
    const auto cleaner = AddAssistant(piece, object, Job::BarCleaner, site.theme);
    cleaner->isResting = true;

    const Ref<Object> restingPlace = building->AddChild("RestingPlace");
    AddSensor(restingPlace, Vec2(0.3f), Layer::Staff);
    // The cleaner is made before this, because the resting place needs its object.
    restingPlace->Add<BarCleanerRestCollider>()->barCleaner = cleaner->Owner();

    const auto order = AddSprayTray(piece, building, site.theme);
    order->assistant = cleaner;
    // Put off because the linked shelf and the zone's other blocks may not exist yet. `site` and
    // `piece` are captured by reference, so both must live until this runs, and `link` must name a
    // piece whose object has a `StackBasedProducer`.
    site.Later([&site, &piece, order, cleaner] {
        order->cleanStuffProducer = site.ObjectOf(piece.link)->Get<StackBasedProducer>();
        // Hidden blocks are included, so those not yet shown are also on the cleaner's list;
        // blocks without a trash generator are passed over.
        for (const auto& block : site.ZoneRoot(piece.zone)->GetAllInChildren<Block>(Hidden::Include)) {
            if (block->trashGenerator) cleaner->cleaningBlockList.push_back(block);
        }
    });
}

void BuildDeliverySpot(Site& site, const Piece& /*piece*/, Ref<Object> object) {
    const Ref<Object> spot = object->AddChild("CourierStand");
    AddSensor(spot, Vec2(0.2f), Layer::Courier);
    const auto station = object->Add<Station>();
    station->stationType = StationType::DevliveryCustomerPos;
    // A single stand, so the station has room for one courier.
    station->customerDestinations = {spot->Add<GeneralCustomerIntract>()};
    site.customers->deliveryCustomerStation = station;
    site.customers->deliveryCustomerPrefab = MakeCourier;

    const Ref<Object> counter = object->AddChild("Handover");
    // Starts shut, before `OpenWhileCourierWaits` has had its first frame.
    counter->SetLocalScale(0);
    AddSensor(counter, Vec2(2.6f), Layer::FrontStack);
    counter->Add<DeliveryCustomerIntract>();
    counter->Add<OpenWhileCourierWaits>();

    const auto tables = site.PiecesOfKind("deliveryTable");
    // The decal waits for the first delivery table only; with no such table there is no decal at
    // all.
    if (!tables.empty())
        ShowOnceBuilt(site, tables.front()->name, AddPadDecal(object, Vec3(0), Sticker("🛵"), Blue, 2));
}

}  // namespace content

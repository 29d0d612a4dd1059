/*
 * Assembles three shots around one carpet, each with a soap spot and a dry spot before its near
 * edge that are handed to a shot component. The second and third share PlanFinale, which puts
 * tables in the plan, and AddFinale, which builds the set. Tables are found again by name, so the
 * names given to the plan and to TablesNamed must agree.
 */
#include "content/scenes/recording/RecordingScenes.h"
#include "content/scenes/recording/Set.h"
#include "content/scenes/recording/SetModels.h"
#include "content/screens/Kit.h"
#include "content/templates/Dereliction.h"
#include "content/templates/Effects.h"
#include "content/templates/UpgradeMenu.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/VacuumScripts.h"
#include "player/adscenes/CarpetVideos.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashBuilder.h"

namespace content {
using namespace recording;
namespace {

const Area Carpet{{-4.5f, -2}, {4.5f, 8}};
constexpr int TablePrice = 500;

/// The two spots at which the player takes up a machine, and the machines as they are held.
struct CarpetTools {
    Ref<Object> soapSpot;
    Ref<Object> drySpot;
    // All that gives way when a machine is taken up: whatever came in as `alsoHeld`, then both
    // carpet machines.
    std::vector<Ref<Object>> machines;
};

Ref<Object> AddHeldMachine(const Site& site, const std::string& name, Color color) {
    const Ref<Object> machine = site.player->Owner()->Attach(MakeCarpetMachineModel(name, color), AxisZ * 0.45f);
    // The brush is a child of the machine, so it goes with it when the machine is hidden. It works
    // 1.45 ahead of the player, in a circle of radius 1.2.
    machine->AddChild("Brush", AxisZ)->Add<PaintSphere>()->radius = 1.2f;
    machine->SetActive(false);
    return machine;
}

/// `alsoHeld` is what else a machine replaces in the player's hands.
CarpetTools AddTools(const Site& site, float spotWidth, std::vector<Ref<Object>> alsoHeld = {}) {
    const Ref<Object> soaper = AddHeldMachine(site, "SoapMachine", ui::Blue);
    const Ref<Object> dryer = AddHeldMachine(site, "DryMachine", ui::Orange);
    AddEffect(soaper, Effect::Suds, {0, 0.2f, 1})->playOnEnable = true;
    // Must come before the spots are added, as each is given the list as it stands then.
    alsoHeld.insert(alsoHeld.end(), {soaper, dryer});

    const auto addSpot = [&](std::string name, float x, const char* emoji, Color color, Ref<Object> machine) {
        // Puts the middle of the spot at z = -3.9, before the carpet's edge at -2. Even a spot 3.3
        // wide ends at -2.25 and so stays off the carpet.
        const Vec3 at{x, 0, Carpet.min.y - 1.9f};
        const Ref<Object> spot = AddPad(site.root, std::move(name), at, Sprite::Emoji(emoji), color, spotWidth);
        const auto take = spot->Add<TakeMachine>();
        take->machines = alsoHeld;
        take->playerCurrentMachine = machine;
        take->thisMachine = spot;
        return spot;
    };
    return {addSpot("SoapSpot", -2.4f, "🧼", ui::Blue, soaper), addSpot("DrySpot", 2.4f, "💨", ui::Orange, dryer),
            alsoHeld};
}

void LayCarpet(const Site& site) {
    // Raised by a hair, since two surfaces at the same height would flicker.
    site.root->Attach(MakeCarpetModel(site.theme, Carpet.Size()), Carpet.Center() + AxisY * 0.005f);
}

/// Two tables side by side, named "<name>1" and "<name>2".
void PlanTables(RestaurantPlan& plan, const std::string& name, float z) {
    int number = 0;
    for (const float x : {-2.5f, 2.5f}) {
        plan.blocks.push_back(
            {.name = name + std::to_string(++number), .kind = "table", .at = {x, 0, z}, .cost = TablePrice});
    }
}

/// Once the shot has paid, the restaurant's clock runs and drops its pickups here.
RestaurantPlan PlanFinale(Theme theme, std::string floor, const std::string& tables, float z) {
    RestaurantPlan plan = PlanSet(theme, std::move(floor));
    PlanTables(plan, tables, z);
    // The parent is the first of the tables planned above.
    plan.fixtures.push_back({.name = "SetRewardSpot", .kind = "rewardSpot", .at = {6, 0, -6}, .parent = tables + "1"});
    return plan;
}

std::vector<Ref<Block>> TablesNamed(const Site& site, const std::string& name) {
    // Works only once the set is built, since until then the site knows no pieces.
    return {site.BlockOf(name + "1"), site.BlockOf(name + "2")};
}

// `Shot` must have the fields soapBuilder, dryBuilder, moneyVFX and machines; what else a shot
// needs is set by its caller.
template <class Shot>
Ref<Shot> AddFinale(Site& site, const Area& dirty) {
    BuildSet(site);
    LayCarpet(site);
    const Ref<Object> vacuum = site.player->GetInChildren<StackManager>(Hidden::Include)->vacuumObiOriginalParent;
    // The carpet machines take the place of the player's vacuum in these shots.
    vacuum->SetActive(false);

    const CarpetTools tools = AddTools(site, 2.3f);
    const auto shot = site.root->AddChild("Shot")->Add<Shot>();
    shot->soapBuilder = tools.soapSpot;
    shot->dryBuilder = tools.drySpot;
    shot->moneyVFX = AddEffect(site.player->Owner(), Effect::CoinBurst, AxisY * 1.5f);
    // What is left of the dirt goes with the machines.
    shot->machines = tools.machines;
    // Goes into the shot's list only. In the list that the spots hold, it would count among the
    // things a new machine replaces.
    shot->machines.push_back(AddDirt(site.root, dirty));
    return shot;
}

}  // namespace

void AssembleCarpet1(const Catalogues& catalogues, Ref<Object> root) {
    RestaurantPlan plan = PlanSet(Theme::Diner, "parquet");
    // Replaces the set's zones with a single one over the carpet; it is zone 1, from which
    // AddDereliction below takes its litter.
    plan.zones = {{.area = Carpet, .litter = 70}};
    Site site(plan, catalogues, false, root);
    BuildSet(site);
    LayCarpet(site);
    const auto hands = site.player->GetInChildren<StackManager>(Hidden::Include);
    AtStart(root, [hands] { hands->EnableVaccumCleaner(true); });

    // Here the player starts with the vacuum running, so its two objects are listed as well, to
    // give way to the first machine.
    const CarpetTools tools = AddTools(site, 3.3f, {hands->vacuumObi, hands->vacuumObject});
    const auto shot = root->AddChild("Shot")->Add<CarpetVideo1>();
    shot->allTrash = AddDereliction(site, 1, root).litter->Owner();
    shot->soapBuilder = tools.soapSpot;
    shot->dryBuilder = tools.drySpot;
    shot->cleanVFX = AddEffect(root, Effect::StarBurst, Carpet.Center() + AxisY);
}

void AssembleCarpet2(const Catalogues& catalogues, Ref<Object> root) {
    const RestaurantPlan plan = PlanFinale(Theme::Piazza, "diamonds", "Carpet2Table", Carpet.Center().z);
    Site site(plan, catalogues, false, root);
    const auto shot = AddFinale<CarpetVideo2>(site, Carpet);
    shot->tablesBuilder = TablesNamed(site, "Carpet2Table");
}

void AssembleCarpet3(const Catalogues& catalogues, Ref<Object> root) {
    // Busy tables stand at z = 6 and new ones at z = 1, both on the carpet, which runs from -2 to
    // 8.
    RestaurantPlan plan = PlanFinale(Theme::Garden, "parquet", "Carpet3BusyTable", 6);
    PlanTables(plan, "Carpet3NewTable", 1);
    Site site(plan, catalogues, false, root);
    // The dirt ends at z = 4, so it lies around the new tables and leaves the busy ones clear.
    const auto shot = AddFinale<CarpetVideo3>(site, {Carpet.min, {Carpet.max.x, 4}});
    shot->busyTables = TablesNamed(site, "Carpet3BusyTable");
    shot->newTables = TablesNamed(site, "Carpet3NewTable");
    // Only the busy tables are marked; the new ones keep their default.
    for (const Ref<Block> table : shot->busyTables) table->unlockedFromScrach = true;
}

}  // namespace content

/*
 * Builds what a zone piece and the floor-cleaning machine put into a restaurant. BuildZone hangs
 * its parts on two moments: the investor comes once the piece's parent is built, while the closure
 * goes and the dirt appears once the piece itself is. BuildFloorMachine sets up the pad, the robot
 * and one dust overlay for each zone, tied to that zone's DirtyZone. Both find their places
 * through the zone roots and areas of the plan, where zones are numbered from 1.
 */
#include "content/models/Machines.h"
#include "content/models/Scenery.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Dereliction.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Litter.h"
#include "content/templates/PieceKinds.h"
#include "content/templates/Pointer.h"
#include "content/templates/Visitors.h"
#include "content/templates/Walkers.h"
#include "core/GameManager.h"
#include "core/RotatorX.h"
#include "core/Tags.h"
#include "engine/navigation/NavAgent.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "player/CharacterMovement.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/R1Z3Opener.h"
#include "restaurant/building/ZoneCollider.h"
#include "restaurant/cleaning/CleanBot.h"
#include "restaurant/cleaning/DirtyZone.h"
#include "restaurant/cleaning/DustyFloorManager.h"

namespace content {

using namespace ui;

namespace {

/// On a zone's block: takes away what closes the zone, once that is built.
class ClosedUntilBuilt final : public Component {
public:
    Ref<Object> closure;

private:
    void OnStart() override {
        const auto block = Get<Block>();
        // Subscribing covers a build during play; the check after it covers a block that is
        // already unlocked when the scene starts and may send no event.
        block->UnlockBuildingEvent.Add(this, &ClosedUntilBuilt::Open);
        if (block->IsBuildingUnlocked()) Open();
    }

    void Open() { Destroy(closure); }
};

/// Asks for the diner's last investor when its object is shown. The tuning may leave that zone out.
class Zone3Cue final : public Component {
    void OnStart() override { GameManager::Instance()->BringInvestorZone3(); }
};

// Takes the plan's number, so zone 1 is entry 0. A number outside the plan throws instead of
// reading past the list.
const Area& AreaOf(const Site& site, int zone) { return site.plan.zones.at(zone - 1).area; }

void AddClosure(Site& site, const Piece& piece, Ref<Object> object) {
    const Area& area = AreaOf(site, piece.opens);
    // The component sits on the piece's object, but the closure hangs under the root of the zone
    // it closes. Both the local and the component's field refer to that one object, so what is
    // attached below goes away with it.
    const Ref<Object> closure = object->Add<ClosedUntilBuilt>()->closure =
        site.ZoneRoot(piece.opens)->AddChild("Closure");
    closure->Attach(MakeClosedZoneModel(site.theme, area.Size()), area.Center());
    for (const Segment& gate : piece.gates) {
        const Ref<Object> barrier = closure->Attach(MakeBarrierModel(gate.Length()), gate.from, gate.Yaw());
        // The barrier starts at the gate's first end and runs along its own X axis, so the
        // obstacle is moved by half the length to cover it: a gate of 4 gets its centre at 2.
        AddPassingObstacle(barrier, {gate.Length(), WallThickness}, AxisX * (gate.Length() / 2));
    }
}

/// The investor reveals the zone's spot, in the place of its parent.
void AddVisit(Site& site, const Piece& piece) {
    site.BlockOf(piece.name)->parent = {};
    const Ref<Object> occasion = site.ZoneRoot(piece.opens)->AddChild(piece.name + "Visit");
    ShowOnceBuilt(site, piece.parent, occasion);
    const Ref<Object> visit = AddInvestor(site, piece, occasion);
    // Elsewhere the investor shows together with the occasion. Only the third zone of Restaurant1
    // needs the extra cue below.
    if (site.plan.restaurant != RestaurantName::Restaurant1 || piece.opens != 3) return;

    // Hidden on its own, so that showing the occasion is not enough. The occasion starts Zone3Cue,
    // which asks GameManager to show investorZone3, and that is refused when the tuning leaves the
    // zone out.
    visit->SetActive(false);
    site.game->investorZone3 = visit;
    occasion->Add<Zone3Cue>();
    site.ObjectOf(piece.parent)->Add<R1Z3Opener>()->zone3 = site.BlockOf(piece.name);
}

void AddDirtyZone(Site& site, const Piece& piece) {
    // The least distance from the area's edges on both axes. In an area from 0 to 10, a build spot
    // at -1 puts the vacuum at 1.8, and one at 5 leaves it at 5. The area must measure at least
    // 3.6 each way, or the lower limit would pass the upper.
    constexpr float VacuumInset = 1.8f;
    const ZonePlan& plan = site.plan.zones.at(piece.opens - 1);
    const Ref<Object> object = site.ZoneRoot(piece.opens)->AddChild(piece.name + "Dirt");
    ShowOnceBuilt(site, piece.name, object);
    // One wall thickness comes off at each side, so the sensor ends at the inner faces of the
    // walls.
    AddSensor(object, plan.area.Size() - 2 * WallThickness, Layer::PlayerRoot, plan.area.Center());

    const auto zone = object->Add<DirtyZone>();
    zone->restaurantName = site.plan.restaurant;
    zone->zoneNumber = piece.opens;
    // The zone's first block is looked up here, and the next line already uses its position, so it
    // must exist by then.
    zone->nextBlock = site.BlockOf(plan.firstBlock);
    zone->starFX = AddEffect(object, Effect::StarBurst, zone->nextBlock->Position() + AxisY);
    zone->content = object->AddChild("Content");
    // Only the content is hidden. The sensor is on the object above it and can still notice the
    // player while the dirt is out of sight.
    zone->content->SetActive(false);
    const Dereliction dereliction = AddDereliction(site, piece.opens, zone->content);
    zone->dirtyPlane = dereliction.grime;
    zone->trashParent = dereliction.litter;

    // The vacuum waits just inside, across from the build spot.
    const Vec2 inside =
        glm::clamp(Vec2(piece.at.x, piece.at.z), plan.area.min + VacuumInset, plan.area.max - VacuumInset);
    const VacuumParts vacuum = AddVacuum(zone->content, {inside.x, 0, inside.y});
    zone->vaccumObi = vacuum.pose;
    zone->vacuumObject = vacuum.body;
    zone->vacuumParent = vacuum.parking;
    zone->vacuumTutCanvas = AddPointer(zone->content, "VacuumGuide", vacuum.parking->Position());
    // Sets the guide's own state only: it hangs under the content, so it is seen once that is
    // shown.
    zone->vacuumTutCanvas->SetActive(true);
}

Ref<CleanBot> AddRobot(Ref<Object> machine) {
    const Ref<Object> object = machine->AddChild("CleanBot");
    object->tag = Tags::CleanBot;
    // The agent and the brushes below start switched off, so the robot stands still in its dock
    // until something enables them.
    AddAgent(object)->SetEnabled(false);
    const auto presence = AddSensor(object, Vec2(0.8f), Layer::Sensor);
    // AddSensor is told what to notice; this sets the layer the robot itself is on. The pad in
    // BuildFloorMachine is given Layer::Robot among those it notices, so the two must agree.
    presence->layer = Layer::Robot;

    const Ref<Object> model = object->Attach(MakeCleanBotModel());
    const auto robot = object->Add<CleanBot>();
    robot->body = model->FindDescendant("Light")->Get<MeshRenderer>();
    robot->body->color = Rgb(0x5dff8a);
    // Opposite signs turn the brushes against each other, and an equal minimum and maximum leave a
    // single fixed speed.
    for (const auto& [name, speed] : {std::pair{"Brush0", 720.0f}, {"Brush1", -720.0f}}) {
        const auto brush = robot->rotators.emplace_back(model->FindDescendant(name)->Add<RotatorX>());
        brush->axis = AxisY;
        brush->minSpeed = brush->maxSpeed = speed;
        brush->SetEnabled(false);
    }

    // Paint sphere and suds share one object, which BuildFloorMachine also hands over as
    // wahingMachineCollider. Enabling it therefore starts the suds by itself.
    const Ref<Object> scrubber = object->AddChild("Scrubber");
    robot->paintSphere = scrubber->Add<PaintSphere>();
    AddEffect(scrubber, Effect::Suds, AxisY * 0.2f)->playOnEnable = true;
    return robot;
}

// The DirtyZone is searched with hidden objects included, because ShowOnceBuilt may still keep it
// out of sight. The last value is true for the first zone alone.
DustyFloor AddDust(const Site& site, int zone) {
    const Area& area = AreaOf(site, zone);
    const Ref<Object> overlay = site.ZoneRoot(zone)->Attach(MakeDustModel(area.Size()), area.Center());
    overlay->Add<PaintableTexture>();
    const auto renderer = overlay->Get<MeshRenderer>();
    // Fully transparent at first; the renderer is handed on so that the dust can be faded in
    // later.
    renderer->color.a = 0;
    return {site.ZoneRoot(zone)->GetInChildren<DirtyZone>(Hidden::Include), renderer, zone == 1};
}

}  // namespace

void AddZoneSensors(Site& site) {
    // Taking 1.0 off the size trims half a unit from each side, so the sensors of two areas that
    // share an edge end up a whole unit apart.
    for (int zone = 1; zone <= std::ssize(site.plan.zones); ++zone) {
        const Area& area = AreaOf(site, zone);
        const Ref<Object> sensor = site.ZoneRoot(zone)->AddChild("ZoneSensor", area.Center());
        // Far enough apart that the player is never in two.
        AddSensor(sensor, area.Size() - 1.0f, Layer::PlayerRoot);
        sensor->Add<ZoneCollider>()->currentZone = static_cast<ZoneName>(zone - 1);
    }
}

// The visit depends on the piece's parent; closure and dirt depend on the piece's own block. Keep
// those two apart when adding a step here.
void BuildZone(Site& site, const Piece& piece, Ref<Object> object) {
    AddBuildStages(site, piece, object, {Sticker("🔓"), BuildingType::Zone, 2.3f});
    AddClosure(site, piece, object);
    AddVisit(site, piece);
    AddDirtyZone(site, piece);
}

void BuildFloorMachine(Site& site, const Piece& piece, Ref<Object> object) {
    const auto floor = object->Add<DustyFloorManager>();
    // One object, two names: the station holds model, pad, sign and machine, and the manager
    // reaches them through washingMachineParent.
    const Ref<Object> station = floor->washingMachineParent = object->AddChild("Station");
    station->Attach(MakeCleanBotDockModel());
    // The sign is drawn as wide as that, and takes the body drawn over it as other pads do.
    constexpr float SignWidth = 2.4f;
    floor->playerCollider = AddSensor(station->AddChild(piece.name + "Pad"), Vec2(SignWidth - PadSensorInset),
                                      Layer::BackStack | Layer::Robot);
    // The manager is on the piece's object while the pad lies deeper in the station, so the pad
    // has to pass its contacts on to it.
    floor->playerCollider->alsoTells = object;
    // Decals are measured in hundredths of a world unit: a width of 2.4 becomes 240. The outline
    // below has to use the same size.
    floor->PlayerPosSign = AddFloorDecal(station, "Sign", AxisY * 0.1f, Vec2(SignWidth * 100));
    AddDashedOutline(floor->PlayerPosSign, "Outline", {{}, Vec2(SignWidth * 100)});
    floor->guideArrow = AddPointer(station, "FloorMachineGuide");
    // Hung on the player, one unit up, so the burst goes wherever the player is when the floor is
    // done.
    floor->cleanVFX = AddEffect(site.player->Owner(), Effect::StarBurst, AxisY);

    floor->washingMachine = station->AddChild("WashingMachine");
    floor->cleanBot = AddRobot(floor->washingMachine);
    floor->wahingMachineCollider = floor->cleanBot->paintSphere->Owner();
    // Put off because AddDust looks up each zone's DirtyZone, and BuildZone may add those after
    // this piece. The site is held by reference and must live until then; the floor is a copied
    // handle. The loop runs in zone order, so entry 0 belongs to zone 1.
    site.Later([&site, floor] {
        for (int zone = 1; zone <= std::ssize(site.plan.zones); ++zone)
            floor->dustyFloors.push_back(AddDust(site, zone));
    });
}

}  // namespace content

#include "content/models/Items.h"
#include "content/scenes/RestaurantScene.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Litter.h"
#include "content/templates/Walkers.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/DirectionIndicator.h"
#include "player/FrontStackManager.h"
#include "player/StackManager.h"
#include "player/VacuumMagnet.h"
#include "player/ZoomManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace content {
namespace {

constexpr float BodyRadius = 0.35f;
constexpr float BodyHeight = 1.8f;
/// The sensors feel less of the feet than walls stop, so that a way round a sensor misses it.
constexpr float FeetRadius = 0.3f;
/// The camera looks down at about 46 degrees, so the body hides the floor from its toes to about this far behind its
/// feet.
constexpr float HiddenFloorBehind = 1.7f;
const Vec3 CameraOffset{0, 19, -18};
constexpr float CameraPitch = 46;
/// Fits twelve units of the floor across the screen.
constexpr float FieldOfView = 44.3f;
constexpr float LensShift = -0.18f;

/// Draws the vacuum's wand in from a wall ahead, and shortens it when that is not enough, so that it stays in the room.
class WandAtWalls final : public Component {
public:
    Ref<CharacterController> body;
    /// From the grip to the front of the wand's head.
    float wandReach = 1.2f;

private:
    static constexpr float NearestGrip = 0.2f;
    static constexpr float ShortestWand = 0.1f;

    void OnCreate() override { rest = Owner()->LocalPosition(); }

    void OnAfterFrame() override {
        if (Owner()->ChildCount() == 0) return;
        const float wall = body->RoomAhead(body->Owner()->Forward(), rest.z + wandReach) + body->radius;
        const float grip = std::clamp(wall - wandReach, NearestGrip, rest.z);
        Owner()->SetLocalPosition({rest.x, rest.y, grip});
        Owner()->SetLocalScale({1, 1, std::clamp((wall - grip) / wandReach, ShortestWand, 1.0f)});
    }

    Vec3 rest{0};
};

/// A tagged child, by which the room's sensors tell what they have met: at the feet.
Ref<Object> AddFeeler(Ref<Object> player, std::string name, const char* tag, Layers layer) {
    const Ref<Object> feeler = player->AddChild(std::move(name));
    feeler->tag = tag;
    AddPresence(feeler, layer, FeetRadius);
    return feeler;
}

/// A tagged child that feels the floor which the body covers on the screen, so that a player who stands on an outline
/// as it is drawn stands on it. It keeps the world's axes, for the camera does not turn with the player.
Ref<Object> AddBodyFeeler(Ref<Object> player, std::string name, const char* tag, Layers layer, Vec3 at = Vec3(0)) {
    const Ref<Object> feeler = player->AddChild(std::move(name), at);
    feeler->tag = tag;
    const auto footprint = feeler->Add<BoxCollider>();
    footprint->isTrigger = true;
    footprint->size = {2 * FeetRadius, BodyHeight, FeetRadius + HiddenFloorBehind};
    footprint->center = -at;
    footprint->worldShift = Vec3(0, BodyHeight / 2, (HiddenFloorBehind - FeetRadius) / 2);
    footprint->layer = layer;
    footprint->meets = Layer::Sensor;
    return feeler;
}

Ref<SphereCollider> AddReachSphere(Ref<Object> object, float radius, Layers layer, Layers meets) {
    const auto sphere = object->Add<SphereCollider>();
    sphere->isTrigger = true;
    sphere->SetRadius(radius);
    sphere->layer = layer;
    sphere->meets = meets;
    return sphere;
}

Ref<Object> AddFullMarker(Ref<Object> player) {
    const ui::Box box{{}, {150, 64}};
    // Just over the head: the higher a sign hangs, the farther behind the player it is drawn, over the places there.
    constexpr float Height = 2.35f;
    const Ref<Object> marker = ui::AddBillboard(player, "FullMarker", AxisY * Height, box.size);
    ui::AddCaption(ui::AddPlate(marker, "Plate", box, ui::Red)->Owner(), "Words", {{}, {130, 54}}, "🗑已满");
    marker->SetActive(false);
    return marker;
}

void AddBackStack(Site& site, Ref<Object> player) {
    const Ref<Object> back = AddBodyFeeler(player, "BackStack", Tags::Player, Layer::BackStack);
    const auto stack = back->Add<StackManager>();
    stack->upgradeManager = player->Get<UpgradeManager>();
    stack->stackParent = back->AddChild("Stack", BackStackPoint);
    stack->maxBox = AddFullMarker(player);
    stack->vacuumParent = player->AddChild("VacuumGrip", CarryPoint);
    stack->vacuumParent->Add<WandAtWalls>()->body = player->Get<CharacterController>();
    stack->washingMachineParent = player->AddChild("WasherGrip", AxisZ * 1.3f);

    const Ref<Object> nozzle = player->AddChild("Suction", {0, 0.2f, CarryPoint.z + 1});
    nozzle->Add<VacuumMagnet>();
    stack->magnet = AddReachSphere(nozzle, 1.5f, Layer::Suction, Layer::Litter);
    stack->magnet->SetEnabled(false);

    const VacuumParts vacuum = AddVacuum(site.root, site.plan.start);
    stack->vacuumObi = vacuum.handle;
    stack->vacuumObject = vacuum.body;
    stack->vacuumObiOriginalParent = vacuum.parking;
}

void AddLooks(CharacterMovement& mover) {
    const Ref<Object> player = mover.Owner();
    mover.skinParent = player->AddChild("Skin");
    mover.skate = player->Attach(MakeSkateboardModel());
    mover.skate->SetActive(false);
    mover.foam = player->Attach(MakeFoamModel());
    mover.foam->SetLocalScale(0);
    mover.dumbellVFX = AddEffect(player, Effect::Strength);
    mover.directionIndicator = player->Attach(MakeGuideArrowModel(), AxisY * 0.08f)->Add<DirectionIndicator>();
    mover.directionIndicator->SetActive(false);
}

void AddCamera(Site& site) {
    const Ref<Object> object = site.root->AddChild("MainCamera", site.plan.start + CameraOffset);
    object->SetEuler({CameraPitch, 0, 0});
    site.camera = object->Add<Camera>();
    site.camera->fieldOfView = FieldOfView;
    // The player stands a little below the middle, so that what lies ahead of it stays clear of the button columns.
    site.camera->lensShift = {0, LensShift};
    site.camera->nearClip = 5;
    site.camera->background = Rgb(0x9fd8f5);
    object->Add<ZoomManager>();
}

}  // namespace

void AddPlayer(Site& site) {
    // Its name is part of the saved upgrade levels.
    const Ref<Object> player = site.root->Attach(Object::Create("Player"), site.plan.start, 180);
    player->tag = Tags::PlayerRoot;
    const auto body = player->Add<CharacterController>();
    body->radius = BodyRadius;
    body->height = BodyHeight;
    body->center = AxisY * (BodyHeight / 2);
    body->layer = Layer::PlayerRoot;
    body->meets = Layer::Ground | Layer::Solid | Layer::Sensor;

    const auto upgrades = player->Add<UpgradeManager>();
    upgrades->isMainCharacter = true;
    upgrades->movingObject = player;
    upgrades->upgradeVFX = AddEffect(player, Effect::LevelUp);

    site.player = player->Add<CharacterMovement>();
    AddLooks(*site.player);
    AddBackStack(site, player);
    AddBodyFeeler(player, "FrontStack", Tags::StackFront, Layer::FrontStack, CarryPoint)
        ->Add<FrontStackManager>()
        ->stackCellSize = ItemHeight;
    AddFeeler(player, "Swimmer", Tags::Swimmer, Layer::Swimmer);

    const Ref<Object> magnet = site.player->magnet = player->AddChild("CoinMagnet", AxisY * 0.8f);
    magnet->tag = Tags::Magnet;
    AddReachSphere(magnet, 2.5f, Layer::CoinMagnet, Layer::Sensor);

    site.game->petParent = site.root->AddChild("Pets");
    AddCamera(site);
}

}  // namespace content

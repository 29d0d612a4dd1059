/*
 * Lays out a set where the player's vacuum trails a line of rubbish bags. AddSnake hangs a
 * SnakeStackManager on the object the player tows, AddSnakeBin gives it a bin with effects, and
 * AddUpgradeZone adds a pad with its button. AddRunnerCamera replaces the usual camera script and
 * marks two further views for it. The snake comes first, since the dirt's counter and the bin's
 * animator are then handed to it.
 */
#include <cmath>

#include "content/models/Furniture.h"
#include "content/scenes/recording/RecordingScenes.h"
#include "content/scenes/recording/Set.h"
#include "content/scenes/recording/SetModels.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/UpgradeMenu.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/ZoomManager.h"
#include "player/adscenes/RunnerZoomManager2.h"
#include "player/adscenes/SnakeNode.h"
#include "player/adscenes/SnakeStackManager.h"
#include "player/adscenes/UpgradeZone.h"
#include "player/adscenes/VideoAdTrashBin.h"

namespace content {
using namespace recording;
namespace {

/// The runner camera looks towards -z, so the set and its sun are turned about to face it.
constexpr float TurnAbout = 180;
// These places count from the root, which is not turned with the grounds, so a lower z lies
// farther from the camera.
const Vec3 BinAt{-4, 0, -7.5f};
const Vec3 PadAt{3.5f, 0, -3};
const Vec3 ShowpieceAt{4.5f, 0, -7};

/// The view to which the runner camera's rotation toggle returns.
const Vec3 CameraOffset{-8, 14, 9.6f};
// Looks back along the offset: 8 across and 9.6 towards -z make a yaw of about 140, and 14 down
// over a level distance of 12.5 a pitch of about 48. Change both together, or the subject leaves
// the middle of the view.
const Vec3 CameraEuler{48.3f, 140, 0};
constexpr float FieldOfView = 60;

void AddAnimation(Ref<Object> object, std::string joint, AnimationState motion) {
    // Leaves the joints alone while the motion is not playing. It has no condition or trigger and
    // stands last.
    const AnimationState rest{"Rest", [](float, std::span<JointPose>) {}};
    object->Add<Animator>()->SetController(
        std::make_shared<AnimatorController>(AnimatorController{{std::move(joint)}, {std::move(motion), rest}}));
}

// Widens as it flattens, by at most 0.08 each way, about four times a second.
void Gulp(float time, std::span<JointPose> joints) {
    const float squash = 0.08f * std::sin(time * 26);
    joints[0].scale = {1 + squash, 1 - squash, 1 + squash};
}

// In the 0.25 seconds the button gives it, the sine's argument runs from 0 to 3, just under half a
// wave (3.14). The scale rises to 1.15 and ends near 1.02, so there is no visible jump; a new
// duration needs a new factor.
void Swell(float time, std::span<JointPose> joints) { joints[0].scale = Vec3(1 + 0.15f * std::sin(time * 12)); }

Ref<Object> MakeBag() {
    const Ref<Object> bag = MakeTrashBagModel();
    // Has no size at first, so a new bag cannot be seen until it is scaled up.
    bag->SetLocalScale(0);
    const auto node = bag->Add<SnakeNode>();
    node->speed = 20;
    node->space = 0.95f;
    return bag;
}

/// The snake starts at the canister that the player tows, and each level cleans a wider track at the nozzle.
Ref<SnakeStackManager> AddSnake(const Site& site) {
    const auto hands = site.player->GetInChildren<StackManager>(Hidden::Include);
    // Put off until the start, as the scene is still dormant; it captures `hands` because the site
    // will be gone.
    AtStart(site.root, [hands] { hands->EnableVaccumCleaner(true); });
    // Hides only the mesh. The object itself must stay active, since the snake's body hangs under
    // it.
    hands->vacuumObject->Get<MeshRenderer>()->SetEnabled(false);

    const Ref<Object> body = hands->vacuumObject->AddChild("Snake");
    AddUnloadingReach(body, 2.6f);
    const auto snake = body->Add<SnakeStackManager>();
    snake->stackCellSize = 0.1f;
    snake->snakeNodePrefab = MakeBag;
    snake->vacMat = body->Attach(MakeCanisterModel())->Get<MeshRenderer>();
    snake->upgradeVac = AddEffect(body, Effect::LevelUp, AxisY * 0.1f);
    for (int level = 1; level <= SnakeStackManager::LevelCount; ++level) {
        const Ref<Object> nozzle = hands->magnet->Owner()->AddChild(fmt::format("Nozzle{}", level));
        const auto suction = nozzle->Add<SphereCollider>();
        suction->isTrigger = true;
        suction->meets = 0;
        // Collider and paint share one radius, so reach and cleaned track grow together: 1.2 at
        // level 1, 1.6 at level 2.
        suction->SetRadius(nozzle->Add<PaintSphere>()->radius = 0.8f + 0.4f * static_cast<float>(level));
        const Ref<Object> chassis = body->Attach(MakeChassisModel(level));
        // Levels count from 1 and the array from 0. Every nozzle and chassis starts hidden, the
        // first level's too.
        snake->levels.at(level - 1) = {suction, chassis};
        nozzle->SetActive(false);
        chassis->SetActive(false);
    }

    snake->fullImage = AddFullSign(body);
    snake->fullImage->SetActive(false);
    return snake;
}

void AddSnakeBin(const Site& site, SnakeStackManager& snake) {
    const BigBin bin = AddBigBin(site, BinAt, TurnAbout);
    const auto taker = bin.mouth->Add<VideoAdTrashBin>();
    taker->trashDestination = bin.inside;
    taker->trashBinLid = bin.lid;
    // The animator sits on the mouth but moves the model, and gulps while its "Scale" flag is set.
    // It has to be added before the snake can be given it below.
    AddAnimation(bin.mouth, bin.model->name,
                 {.name = "Gulp", .pose = Gulp, .when = [](const Animator& own) { return own.GetBool("Scale"); }});
    snake.TrashBinAnim = bin.mouth->Get<Animator>();
    snake.puffVFX = AddEffect(bin.mouth, Effect::Puff, AxisY * 2.6f);
    snake.MoneyVFX = AddEffect(bin.mouth, Effect::CoinBurst, AxisY * 2.8f);
}

void AddUpgradeZone(const Site& site) {
    const Ref<Object> pad = AddPad(site.root, "UpgradeZone", PadAt, Sprite::Emoji("⏫"), ui::Orange, 3);
    pad->SetLocalEuler({0, TurnAbout, 0});
    const auto zone = pad->Add<UpgradeZone>();
    zone->upgradeButton = ui::AddGroup(site.hud->panels, "VacuumUpgrade", {{0, 330}, {520, 170}, ui::Bottom});
    zone->btnText = ui::AddButton(zone->upgradeButton, "VacuumUpgradeButton", {{}, {520, 170}}, ui::Green, "Level 1",
                                  ui::ArrowIcon())
                        .OnClick(zone, &UpgradeZone::OnUpgradeBtnClicked)
                        .label;
    AddAnimation(zone->upgradeButton, "", {.name = "Click", .pose = Swell, .trigger = "Click", .seconds = 0.25f});
    zone->upgradeButton->SetActive(false);
}

/// The finest vacuum, as large as a car: what the opening flight promises.
void AddShowpiece(const Site& site) {
    const Ref<Object> vacuum = site.root->Attach(MakeChassisModel(SnakeStackManager::LevelCount), ShowpieceAt, -20);
    vacuum->Attach(MakeCanisterModel())->Get<MeshRenderer>()->color = ui::Gold;
    vacuum->SetLocalScale(1.7f);
    AddObstacle(vacuum, Vec2(2.2f));
}

void AddRunnerCamera(const Site& site) {
    // Moves the object back from its subject along the common offset: 0.6 puts it 8.4 above and
    // 5.76 behind. All views share one rotation, so a flight between them only shifts the camera.
    const auto view = [](Ref<Object> object, Vec3 subject, float distance) {
        object->SetPosition(subject + CameraOffset * distance);
        object->SetEuler(CameraEuler);
        return object;
    };
    const Ref<Object> camera = view(site.camera->Owner(), site.player->Position(), 1);
    site.camera->fieldOfView = FieldOfView;
    // Switched off so that two scripts do not steer the same camera.
    camera->Get<ZoomManager>()->SetEnabled(false);
    const auto runner = camera->Add<RunnerZoomManager2>();
    runner->target = site.player->Owner();
    runner->bigVac = view(site.root->AddChild("BigVacuumView"), ShowpieceAt + AxisY, 0.6f);
    runner->secondPos = view(site.root->AddChild("BinView"), BinAt + AxisY, 0.7f);
}

}  // namespace

void AssembleBagSnake(const Catalogues& catalogues, Ref<Object> root) {
    RestaurantPlan plan = PlanSet(Theme::Diner, "tiles");
    plan.start = {-1, 0, 3};
    Site site(plan, catalogues, false, root);
    BuildSet(site);
    for (const Ref<Object> part : {root->FindChild("Grounds"), site.ZoneRoot(1), root->FindChild("Sun")}) {
        // Multiplying from the left turns each part about the world's upright axis, so the sun
        // keeps its tilt and only its heading changes. BuildSet must have made the parts first.
        part->SetRotation(AngleAxis(TurnAbout, AxisY) * part->Rotation());
    }

    const auto snake = AddSnake(site);
    snake->channelCounter = AddDirt(root, Room)->Add<ChannelCounter>();
    AddSnakeBin(site, *snake);
    AddUpgradeZone(site);
    AddShowpiece(site);
    AddRunnerCamera(site);
}

}  // namespace content

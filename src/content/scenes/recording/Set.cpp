/*
 * Plans and builds the room that the recordings share. PlanSet gathers walls, props, floors, the
 * queue and the door into one plan, and BuildSet fills a Site and then strips its HUD. The
 * managers have to exist before StillDirty is added, and the screens before QuietenHud looks for
 * their widgets. The other functions add single things to a scene. AddBigBin and AddUnloadingReach
 * belong together, since their triggers are what bring a load and the bin into contact.
 */
#include "content/scenes/recording/Set.h"

#include "content/models/Furniture.h"
#include "content/models/Scenery.h"
#include "content/scenes/RestaurantScene.h"
#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/UIShake.h"
#include "progression/retention/DailyRewardManager.h"

namespace content::recording {
namespace {

// The centre of the doorway. Walls, doormat, queue and door all take their x from it, so they move
// together.
constexpr float DoorX = -5.5f;
constexpr float DoorWidth = 3;
/// No camera sees further from the room than this.
constexpr float Horizon = 90;

// AtStart fills `step` after the component has been added, so OnStart has to come later than that.
// An empty function would throw when called.
class StartStep final : public Component {
public:
    std::function<void()> step;

private:
    void OnStart() override { step(); }
};

/// Whatever the save says, which also keeps the days and the boosters from running.
class StillDirty final : public Component {
    // Asks for the GameManager's instance, which is why BuildSet adds this only after the
    // managers.
    void OnCreate() override { GameManager::Instance()->SetCurrentAreaDirtyIsDone(false); }
};

// The front wall is left open at the door: with the door at -5.5 and 3 wide, the low pieces run
// from x -8 to -7 and from -4 to 8. The front is low, while the sides and the back are high.
std::vector<WallPlan> Walls() {
    const auto wall = [](const char* kind, Vec2 from, Vec2 to) {
        return WallPlan{kind, {{from.x, 0, from.y}, {to.x, 0, to.y}}};
    };
    const Vec2 backLeft{Room.min.x, Room.max.y};
    const Vec2 frontRight{Room.max.x, Room.min.y};
    return {wall("low", Room.min, {DoorX - DoorWidth / 2, Room.min.y}),
            wall("low", {DoorX + DoorWidth / 2, Room.min.y}, frontRight), wall("high", Room.min, backLeft),
            wall("high", backLeft, Room.max), wall("high", Room.max, frontRight)};
}

std::vector<PropPlan> Props() {
    std::vector<PropPlan> props{
        {"pottedPlant", {-7.2f, 0, 9.2f}}, {"pottedPlant", {7.2f, 0, 9.2f}}, {"pottedPlant", {7.2f, 0, -9.2f}},
        {"doormat", {DoorX, 0, -11}},      {"menuBoard", {-3, 0, -10.8f}},   {"bench", {3, 0, -10.8f}},
        {"lamp", {8, 0, -14.4f}},          {"hydrant", {0, 0, -14.4f}},      {"car", {4, 0, -16.6f}, 90},
    };
    const auto plant = [&](const char* kind, float x, float z) {
        // The size is read before the push, so each plant gets a different variant: the first bush
        // gets 9, after the nine props listed above.
        props.push_back({.kind = kind, .at = {x, 0, z}, .variant = static_cast<int>(props.size())});
    };
    // Three passes, at -6, 0 and 6, which a float holds exactly, so the last one is not lost to
    // rounding. The side plants stand beyond the walls at x -8 and 8, the rest behind the back
    // wall at z 10.
    for (float along = -6; along <= 6; along += 6) {
        for (const float side : {-1.0f, 1.0f}) {
            plant("bush", side * 9.8f, along + 2);
            plant("tree", side * 13, along);
            plant("pine", side * 19, along * 1.6f + 5);
        }
        plant("flowerBed", along, 13);
        plant("blossomTree", along * 1.5f, 16.5f);
        plant("grove", along * 3, 27);
    }
    return props;
}

/// The HUD shows and hides its own widgets, so the unwanted ones go under a hidden parent.
void QuietenHud(UIManager& hud) {
    const Ref<Object> widgets = hud.gameCanvas->Owner()->FindChild("Hud");
    const Ref<Object> offStage = hud.gameCanvas->Owner()->AddChild("OffStage");
    offStage->SetActive(false);
    for (const Ref<Object> widget : widgets->Children()) {
        // The branch that holds the coins stays where it is.
        if (!hud.moneyBox->Owner()->IsUnder(widget)) offStage->Attach(widget);
    }
    hud.specialOfferPanel = hud.characterSelectionPanel = {};
}

}  // namespace

RestaurantPlan PlanSet(Theme theme, std::string floor) {
    // Both kerbs are z values. The road fills -21.5 to -15, and the pavement goes on from there to
    // the front wall at -10.
    constexpr float Kerb = -15;
    constexpr float FarKerb = -21.5f;
    // The floors overlap and are listed from the widest to the room itself; the grass runs beneath
    // all of them. The grounds reach out to x -13 and z -15, so that they include the far end of
    // the queue at (-12, -13).
    return {
        .file = "the recording set",
        .theme = theme,
        .start = {0, 0, -4},
        .grounds = {{-13, Kerb}, {Room.max.x, Room.max.y}},
        .zones = {{.area = Room}},
        .floors = {{"grass", {Vec2(-Horizon), Vec2(Horizon)}},
                   {"road", {{-Horizon, FarKerb}, {Horizon, Kerb}}},
                   {"pavement", {{-Horizon, Kerb}, {Horizon, Room.min.y}}},
                   {std::move(floor), Room}},
        .walls = Walls(),
        .props = Props(),
        .fixtures = {{.name = "SetQueue", .kind = "queue", .at = {DoorX, 0, -6}, .other = Vec3(-12, 0, -13)},
                     {.name = "SetDoor", .kind = "door", .at = {DoorX, 0, Room.min.y}, .width = DoorWidth}},
    };
}

void BuildSet(Site& site) {
    AddManagers(site);
    site.game->Owner()->Add<StillDirty>();
    AddPlayer(site);
    AddScreens(site);
    AddGrounds(site);
    AddPieces(site);
    site.FinishWiring();
    QuietenHud(*site.hud);
    // The manager may sit on an inactive object, so the search has to include hidden ones.
    site.root->GetInChildren<DailyRewardManager>(Hidden::Include)->dailyRewardPopup = {};
}

void AtStart(Ref<Object> object, std::function<void()> step) { object->Add<StartStep>()->step = std::move(step); }

Ref<Object> AddDirt(Ref<Object> parent, const Area& area) {
    // Above the top of a carpet from MakeCarpetModel, whose 24 layers end at 0.0096.
    constexpr float AboveRugs = 0.03f;
    const Ref<Object> dirt = parent->Attach(MakeDustModel(area.Size()), area.Center() + AxisY * AboveRugs);
    dirt->Add<PaintableTexture>();
    return dirt;
}

BigBin AddBigBin(const Site& site, Vec3 at, float yaw) {
    // Only the model is scaled, so the trigger and the obstacle are given world sizes: 4.2 against
    // 2.2. The trigger therefore reaches past the solid part, where a body is stopped. `inside` is
    // a child of the model and scales with it: 0.6 becomes 1.32 above the floor.
    constexpr float Scale = 2.2f;
    BigBin bin{.mouth = site.root->Attach(Object::Create("BigBin"), at, yaw)};
    bin.mouth->tag = Tags::TakeObject;
    AddSensor(bin.mouth, Vec2(Scale + 2), Layer::Suction);
    AddObstacle(bin.mouth->AddChild("Solid"), Vec2(Scale));
    bin.model = bin.mouth->Attach(MakeBinModel(site.theme));
    bin.model->SetLocalScale(Scale);
    bin.lid = bin.model->FindDescendant("Lid");
    bin.inside = bin.model->AddChild("Inside", AxisY * 0.6f);
    return bin;
}

Ref<Image> AddFullSign(Ref<Object> vacuum) {
    const ui::Box box{{}, {170, 72}};
    const auto plate =
        ui::AddPlate(ui::AddBillboard(vacuum, "FullSign", AxisY * 2.2f, box.size), "Plate", box, ui::Red);
    ui::AddCaption(plate->Owner(), "Words", {{}, {150, 60}}, "🗑已满");
    return plate;
}

void AddUnloadingReach(Ref<Object> object, float radius) {
    const auto reach = object->Add<SphereCollider>();
    reach->isTrigger = true;
    reach->SetRadius(radius);
    reach->layer = Layer::Suction;
    // The counterpart of the bin's trigger, which meets Layer::Suction.
    reach->meets = Layer::Sensor;
}

}  // namespace content::recording

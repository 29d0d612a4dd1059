/*
 * Sets up the clean-up that opens a restaurant: boarded doors, a derelict room, a progress meter
 * and a reward. AddCleanUp creates a CleanProgress and fills its fields from the site, and its
 * helpers add to the same object. The dirt hangs under dirtyStuff, and CleanUpDisplay sits there
 * too, so that it is enabled and disabled along with the dirt. The HUD, the camera, the player and
 * the blocks must be in the site beforehand, because they are read here.
 */
#include "content/models/Scenery.h"
#include "content/scenes/Manager.h"
#include "content/scenes/RestaurantScene.h"
#include "content/screens/Hud.h"
#include "content/screens/Kit.h"
#include "content/screens/Motions.h"
#include "content/templates/Dereliction.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Pickups.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/CleanProgress.h"
#include "restaurant/cleaning/TrashBuilder.h"

namespace content {

using namespace ui;

namespace {

/// Stands among the dirty props, and keeps the clean-up's part of the HUD on the screen for as long as they last.
class CleanUpDisplay final : public Component {
public:
    // The bar and the hint hang in the HUD, outside this object, so they do not vanish with the
    // dirty props unless Show hides them.
    Ref<Object> bar;
    /// Shows how to steer, until the player has walked a few steps from `start`.
    Ref<Object> hint;
    Vec3 start{0};

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

    void OnFrame() override {
        constexpr float FewSteps = 2;
        // Measured in a straight line from the start, so circling within two units keeps the hint.
        // Walking back does not bring it back.
        if (glm::distance(CharacterMovement::Instance()->Position(), start) > FewSteps) hint->SetActive(false);
    }

    void Show(bool shown) {
        SetShown(bar, shown);
        SetShown(hint, shown);
    }
};

Ref<Object> AddSteeringHint(Ref<Object> layer) {
    const Ref<Object> hint = AddGroup(layer, "VacuumHint", {{0, 400}, {640, 300}, Bottom});
    AddCaption(AddPill(hint, "Pill", {{0, -130}, {660, 100}}), "Words", {{}, {600, 68}},
               "🧹 滑动屏幕，吸走垃圾");

    const Ref<Object> swing = AddGroup(hint, "Swing", {{-150, 110}});
    const auto bob = swing->Add<Bob>();
    bob->reach = {300, 0};
    bob->seconds = 2;
    AddPointingHand(swing, "Hand", {})->SetActive(true);
    return hint;
}

void AddDisplay(const Site& site, CleanProgress& cleanUp) {
    // Found by its name in the HUD, so the two must agree. The meter below takes its position
    // once, here.
    const Ref<Object> starBar = cleanUp.gameProgressLevel =
        site.hud->gameCanvas->Owner()->FindDescendant("LevelProgress");
    const Ref<Object> bar = AddCover(starBar->Parent(), "CleanUpProgress");
    const Ref<Object> meter = AddGroup(bar, "Meter", {{}, {440, 68}, Top});
    meter->Get<UIRect>()->SetAnchoredPosition(starBar->Get<UIRect>()->AnchoredPosition());
    cleanUp.cleanProgressImage = AddMeter(meter, Green);
    AddCaption(meter, "Words", {{10, 0}, {300, 50}}, "大扫除");
    AddIcon(AddIcon(meter, "Badge", {{-6, 2}, Vec2(108), Left}, BadgeSprite(Blue))->Owner(), "Broom",
            {{0, 4}, Vec2(70)}, Sticker("🧹"));

    const auto display = AddManager<CleanUpDisplay>(cleanUp.dirtyStuff, "Display");
    display->bar = bar;
    display->hint = AddSteeringHint(starBar->Parent());
    display->start = site.plan.start;
    bar->SetActive(false);
    display->hint->SetActive(false);
}

/// Nails a door shut. The boards lean towards the street, so that the show flings them up and out.
void BoardUp(CleanProgress& cleanUp, const Piece& door) {
    struct Board {
        float height;
        float roll;
    };
    const Ref<Object> barricade = cleanUp.dirtyStuff->Attach(Object::Create("Barricade"), door.at, door.yaw);
    AddPassingObstacle(barricade, {door.width, WallThickness});

    for (const Board board : {Board{0.45f, 4}, {1.0f, -20}, {1.05f, 18}, {1.6f, -5}}) {
        const Ref<Object> plank = barricade->Attach(MakeBoardModel(), {0, board.height, -0.4f});
        plank->SetLocalEuler({-35, 180, board.roll});
        // Makes the plank 0.4 wider than the door: for a door of 2 and a board of 1.2, the scale
        // is 2.4 / 1.2 = 2.
        plank->SetLocalScale({(door.width + 0.4f) / BoardSize.x, 1, 1});
        const auto shape = plank->Add<BoxCollider>();
        shape->size = BoardSize;
        shape->layer = Layer::Litter;
        shape->meets = Layer::Ground;
        // CleanProgress keeps each body in woods. While kinematic, a body ignores gravity and
        // pushes, so the planks stay up until that is cleared.
        const auto body = cleanUp.woods.emplace_back(plank->Add<RigidBody>());
        body->mass = 1.6f;
        body->SetKinematic(true);
    }
}

/// The camera frames the door and the first table.
void StageOpeningShow(const Site& site, CleanProgress& cleanUp) {
    const Ref<Object> stage = cleanUp.Owner();
    // Without a door in zone 1 this value stays, and the focus below is the block itself.
    Vec3 entry = cleanUp.firstBlock->Position();
    for (const Piece* door : site.PiecesOfKind("door")) {
        if (door->zone != 1) continue;
        BoardUp(cleanUp, *door);
        // A filled poof marks the first door as found: later doors of the zone are boarded up too,
        // but add no cloud and leave the entry alone.
        if (cleanUp.poof) continue;
        entry = door->at;
        cleanUp.poof = AddEffect(stage, Effect::DirtCloud, entry + AxisY);
    }

    const Ref<Object> camera = site.camera->Owner();
    // A quarter of the way to the block: with the door at z 0 and the block at z 8, the focus has
    // z 2 and the view z 4.
    const Vec3 focus = Lerp(entry, cleanUp.firstBlock->Position(), 0.25f);
    cleanUp.basicZonePosition = stage->AddChild("ShowView", {focus.x, camera->Position().y, focus.z + 2});
    cleanUp.basicZonePosition->SetLocalRotation(camera->Rotation());
}

/// Nothing is earned before these stand.
int CostOfOpening(const Site& site) {
    int cost = site.plan.FindBlock(site.plan.zones.front().firstBlock)->cost;
    // Adds up over all pieces of both kinds: a block at 50, a cashier at 20 and two machines at 30
    // make 130.
    for (const auto kind : {"cashier", "foodMachine"}) {
        for (const Piece* piece : site.PiecesOfKind(kind)) cost += piece->cost;
    }
    return cost;
}

}  // namespace

void AddCleanUp(Site& site) {
    const ZonePlan& zone = site.plan.zones.front();
    const auto cleanUp = AddManager<CleanProgress>(site.root, "CleanUp");
    const Ref<Object> stage = cleanUp->Owner();
    cleanUp->firstBlock = site.BlockOf(zone.firstBlock);
    // Raises the reward to the opening's cost but never lowers it: 100 stays for a cost of 80, and
    // becomes 130 for a cost of 130.
    cleanUp->cleanReward = std::max(cleanUp->cleanReward, CostOfOpening(site));

    cleanUp->dirtyStuff = stage->AddChild("DirtyStuff");
    const Ref<Object> room = cleanUp->dirtyStuff->AddChild("Room");
    room->SetActive(false);
    const Dereliction dereliction = AddDereliction(site, 1, room);
    cleanUp->dirtyPlane = dereliction.grime;
    cleanUp->trashParent = dereliction.litter;
    cleanUp->allTrashParent = dereliction.litter->Owner();
    // The puffs follow the order of the wrecks, and hang on the stage, so that they can still play
    // once dirtyStuff is switched off.
    for (const auto& wreck : dereliction.wrecks)
        cleanUp->poofs.push_back(AddEffect(stage, Effect::Puff, wreck->Position()));
    cleanUp->starFX = AddEffect(site.player->Owner(), Effect::StarBurst, AxisY);

    cleanUp->moneyPrefab = MakeLooseCoin;
    cleanUp->moneyRewardParent = stage->AddChild("Coins");
    cleanUp->x = 2.5f;
    cleanUp->duration = 0.6f;

    AddDisplay(site, *cleanUp);
    StageOpeningShow(site, *cleanUp);
}

}  // namespace content

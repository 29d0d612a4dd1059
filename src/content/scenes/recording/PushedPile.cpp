/*
 * Builds a scene where the player ploughs scattered rubbish into a pile and brings it to a big
 * bin. Each LyingTrash fetches its piece at the start and gives it to the PileManager when a
 * plough touches it and there is room. PloughPad asks the same manager for the next plough. Both
 * reach it through PileManager::Instance, so the scene depends on AddPile having put one on the
 * player.
 */
#include "content/scenes/recording/RecordingScenes.h"
#include "content/scenes/recording/Set.h"
#include "content/scenes/recording/SetModels.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/UpgradeMenu.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/adscenes/PileManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/cleaning/TrashBinManager.h"

namespace content {
using namespace recording;
namespace {

constexpr int Pieces = 220;
constexpr float PieceScale = 1.5f;
/// Far beyond what can be bought: room for about a hundred pieces.
constexpr int PileStackLevel = 50;
/// From the player to the blade, and from there to the middle of the pile.
constexpr float BladeDistance = 1.7f;
// Together with the blade's distance, this puts the middle of the pile 2.4 ahead of the player.
constexpr float PileDistance = 0.7f;
const Area Littered{{-7, -1}, {7, 6.5f}};

/// A place on the floor that holds one piece, until a plough with room for it comes by.
class LyingTrash final : public Component {
    // A pooled piece may still carry the pose of its last use, so position, rotation and scale are
    // all set anew. The parent comes first, because the other three are relative to it.
    void OnStart() override {
        trash = Trash::FromPool(FoodType::Burger, false);
        trash->Owner()->SetParent(Owner());
        trash->Owner()->SetLocalPosition(AxisY * 0.15f);
        trash->Owner()->SetLocalRotation(NoRotation);
        trash->Owner()->SetLocalScale(PieceScale);
    }

    // Uses Stay and not Enter, so a piece that met a full pile is tried again while the plough
    // still touches it, and goes in as soon as there is room.
    void OnTriggerStay(Ref<Collider> /*plough*/) override {
        const auto pile = PileManager::Instance();
        if (!trash || pile->GetCurrentStackCount() >= pile->GetCapacity()) return;
        // The field is emptied first, so a further call finds nothing to give. TakeTrash has to
        // move the piece away from this object, which is destroyed next.
        pile->TakeTrash(std::exchange(trash, {}), GiverType::Other);
        Destroy(Owner());
    }

    Ref<Trash> trash;
};

/// Gives the next plough to the player who steps on it, as long as there is one.
class PloughPad final : public Component {
    // Serves twice: from Level1 it gives the second plough and stays, and the next visit gives the
    // third and hides the pad.
    void OnTriggerEnter(Ref<Collider> /*player*/) override {
        const auto pile = PileManager::Instance();
        if (pile->collectingLevel == TrashLevel::Level1) return pile->EnableVac2();
        pile->EnableVac3();
        SetActive(false);
    }
};

void ScatterTrash(Ref<Object> parent) {
    Generator chance;
    for (int i = 0; i < Pieces; ++i) {
        // The area is flat, so its y is the scene's z.
        const Vec3 at{chance.Range(Littered.min.x, Littered.max.x), 0, chance.Range(Littered.min.y, Littered.max.y)};
        const Ref<Object> place = parent->Attach(Object::Create("LyingTrash"), at, chance.Range(0.0f, 360.0f));
        // Lies on Litter and meets Suction, while AddPlough sets its edge the other way round. So
        // ploughs and pieces meet, but pieces lying close together do not set each other off.
        AddSensor(place, Vec2(0.3f), Layer::Suction)->layer = Layer::Litter;
        place->Add<LyingTrash>();
    }
}

VacuumLevel AddPlough(Ref<Object> player, int level) {
    // Level 1 is 2.4 wide and level 2 is 3.4. The paint's radius is half of that, so the cleaned
    // track is as wide as the plough.
    const float width = 1.4f + static_cast<float>(level);
    const Ref<Object> model = player->Attach(MakePloughModel(level, width), AxisZ * BladeDistance);
    const Ref<Object> edge = player->AddChild(fmt::format("PloughEdge{}", level), AxisZ * (BladeDistance + 0.5f));
    const auto collider = AddSensor(edge, {width, 1.2f}, Layer::Litter);
    collider->layer = Layer::Suction;
    edge->Add<PaintSphere>()->radius = width / 2;
    model->SetActive(false);
    edge->SetActive(false);
    return {collider, model};
}

Ref<ParticleSystem> AddDustCloud(Ref<Object> vacuum, float side) {
    const auto cloud = AddEffect(vacuum, Effect::DirtCloud, {side, 0.1f, 0});
    cloud->Owner()->SetLocalScale(0.3f);
    // Turns the effect from a single burst into a thin, lasting trail.
    cloud->style.burst = 0;
    cloud->style.rate = 3;
    cloud->style.loops = cloud->playOnEnable = true;
    return cloud;
}

void AddPile(const Site& site) {
    const Ref<Object> player = site.player->Owner();
    // Its name keeps its levels apart from the player's in the save. It faces back, since a pile grows towards -z.
    const Ref<Object> vacuum =
        player->Attach(Object::Create("PileVacuum"), AxisZ * (BladeDistance + PileDistance), 180);
    AddUnloadingReach(vacuum, 1.6f);
    const auto pile = vacuum->Add<PileManager>();
    pile->stackParent = vacuum->AddChild("Pile", AxisY * 0.4f);
    pile->stackCellSize = 0.1f;
    pile->pileScaleFactorC = 0.0003f;
    pile->upgradeManager = vacuum->Add<UpgradeManager>();
    for (int level = 1; level <= PileManager::LevelCount; ++level)
        pile->levels.at(level - 1) = AddPlough(player, level);
    pile->cloud1 = AddDustCloud(vacuum, -1.2f);
    pile->cloud2 = AddDustCloud(vacuum, 1.2f);

    // The canvas around the sign is kept, so the whole of it is switched and not just the sign.
    pile->maxCanvas = AddFullSign(vacuum)->GetInParent<Canvas>();
    pile->maxCanvas->SetActive(false);

    // Runs when the site is gone, so it captures just the upgrade manager. The pile's level is set
    // at every start, whatever it was before.
    AtStart(vacuum, [upgrades = pile->upgradeManager] {
        upgrades->SetLevel(UpgradeManager::Stat::Stack, PileStackLevel);
        StackManager::Instance()->EnableVaccumCleaner(true);
    });
}

}  // namespace

void AssemblePushedPile(const Catalogues& catalogues, Ref<Object> root) {
    RestaurantPlan plan = PlanSet(Theme::Seaside, "planks");
    // The player starts short of the litter, which begins at z = -1, with the pad at -4 on the
    // way. The bin at 8.4 lies past the litter's far edge at 6.5, so the way to it leads through
    // the rubbish.
    plan.start.z = -6;
    Site site(plan, catalogues, false, root);
    BuildSet(site);
    AddPile(site);
    AddDirt(root, Littered);
    ScatterTrash(root->AddChild("Trash"));
    AddPad(root, "PloughPad", {3.5f, 0, -4}, Sprite::Emoji("⏫"), ui::Orange, 2.4f)->Add<PloughPad>();

    const BigBin bin = AddBigBin(site, {2, 0, 8.4f}, 0);
    const auto taker = bin.mouth->Add<TrashBinManager>();
    taker->trashDestination = bin.inside;
    taker->trashBinLid = bin.lid;
}

}  // namespace content

/*
 * Builds the fixed features of a restaurant: doors, a taxi stop, reward spots, gifts, money piles,
 * water and sand. Each builder receives the site, one piece of its plan and the object to fill,
 * and takes sizes, amounts or areas from the piece. Doors, taxi stops, gifts and money piles pass
 * what they show to ShowOnceBuilt together with the piece's parent. The behaviour itself lies in
 * the components added here, so the work is mostly to connect their fields to the right parts.
 */
#include "content/models/Furniture.h"
#include "content/models/Items.h"
#include "content/models/Parts.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Pickups.h"
#include "content/templates/PieceKinds.h"
#include "content/templates/Seating.h"
#include "content/templates/UpgradeMenu.h"
#include "core/GameManager.h"
#include "core/RotatorX.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/Footprints.h"
#include "player/WaterZones.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BuilderAd.h"
#include "restaurant/building/RewardPosition.h"
#include "restaurant/service/Door.h"
#include "restaurant/service/FreeMoney.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace content {

using namespace ui;

namespace {

// Shared by the drawn raft and its walkable sensor, so that the two stay in step.
const Vec2 RaftSize{3, 2.4f};

/// Lets the player leave footprints only within an area.
class SoftGround final : public Component {
public:
    Area area;
    Ref<RingBuffer> prints;

private:
    // The prints object is a child of the player, so its position tells each frame whether the
    // player is inside the area.
    void OnFrame() override { prints->SetEnabled(area.Contains(prints->Position())); }
};

void SculptRaft(MeshBuilder& mesh) {
    constexpr int Planks = 6;
    constexpr float Width = 0.5f;
    for (int i = 0; i < Planks; ++i) {
        // Centres the row of planks on the raft: the first lies at 0.25 - 1.5 = -1.25 and the last
        // at 1.25. Planks times Width must equal RaftSize.x, here 6 * 0.5 = 3.
        const float x = (static_cast<float>(i) + 0.5f) * Width - RaftSize.x / 2;
        mesh.RoundedBox({{x, 0, 0}}, {Width - 0.03f, 0.16f, RaftSize.y}, 0.04f, Rgb(i % 2 ? 0xd9a566 : 0xc8914f));
    }
    mesh.Torus({{0.9f, 0.16f, 0.7f}}, 0.3f, 0.11f, Red);
}

}  // namespace

void BuildDoor(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> door = object->AddChild("Doorway");
    ShowOnceBuilt(site, piece.parent, door);
    door->Attach(MakeDoorFrameModel(site.theme, piece.width));
    // The player walks through without touching it: only its back stack, which the door ignores, would meet the
    // sensor, so the player's body is left off it.
    AddSensor(door, {piece.width, 2.4f}, Layer::Guest | Layer::Courier | Layer::Staff | Layer::Visitor | Layer::Robot);

    // Each leaf covers half of the opening and hangs on a hinge at its outer edge.
    const float half = piece.width / 2;
    door->Add<Door>()->movingDoor = AddOnUprightHinge(door, MakeDoorLeafModel(site.theme, half), AxisX * -half, 0);

    // The other hinge hangs upside down, so that both leaves swing to the same side.
    const Ref<Object> leaf = MakeDoorLeafModel(site.theme, half);
    // A second Door on the same object, since each one moves a single leaf.
    const Ref<Object> hinge = door->Add<Door>()->movingDoor = AddOnUprightHinge(door, leaf, AxisX * half, 180);
    // The leaf's -90 about x offsets the 90 of the hinge's parent, so one cannot be changed
    // without the other.
    hinge->Parent()->SetLocalEuler({90, 180, 0});
    leaf->SetLocalEuler({-90, 0, 0});
}

void BuildTaxiStop(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> stop = object->AddChild("Stop");
    ShowOnceBuilt(site, piece.parent, stop);
    AddPad(stop, piece.name + "Pad", Vec3(0), Sticker("🗺"), Gold, 2)->Add<TaxiStationCollider>();
    // Beside the pad's middle, clear of the way onto it from that side; its pole is as solid as it looks.
    AddObstacle(stop->Attach(MakeTaxiSignModel(), {1.6f, 0, 0.2f}), Vec2(0.6f));
    stop->Attach(MakeTaxiModel(), AxisZ * -3.0f, 90);
}

void BuildRewardSpot(Site& site, const Piece& piece, Ref<Object> object) {
    // The spot is entered in the game's list as it is created, and the returned reference is used
    // to finish it.
    const auto spot = site.game->rewardLocations.emplace_back(object->Add<RewardPosition>());
    // A piece without a parent belongs to the first block of the first zone, so the plan must have
    // at least one zone.
    spot->zoneBlock = site.BlockOf(piece.parent.empty() ? site.plan.zones.front().firstBlock : piece.parent);
}

void BuildGift(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> offer = object->AddChild("Offer");
    ShowOnceBuilt(site, piece.parent, offer);
    // Sits on the object itself and not under the offer, whose display depends on the piece's
    // parent.
    const auto gift = object->Add<FreeMoney>();
    gift->amount = piece.amount;
    // Any payment other than gems gives money, and the icon on the pad and the sign follows this
    // choice.
    gift->rewardType = piece.payment == Payment::Gems ? CurrencyType::Gem : CurrencyType::Money;
    const Sprite currency = gift->rewardType == CurrencyType::Gem ? GemIcon() : CoinIcon();

    const Ref<Object> pad = gift->builder = AddPad(offer, piece.name + "Pad", Vec3(0), currency, Purple, 1.8f);
    const Ref<Object> decal = pad->FindChild("Decal");
    const auto progress = pad->Add<BuilderAd>()->progressImage =
        AddPlate(decal, "Progress", {{}, Vec2(168)}, MoneyGreen);
    progress->fillMode = Image::FillMode::Vertical;
    progress->SetFill(0);
    // Moves the plate to second place among the decal's children, so that it does not cover the
    // ones after it.
    progress->Owner()->SetSiblingIndex(1);

    const auto twirl = pad->Attach(MakeGiftBoxModel(), AxisY * 0.5f)->Add<RotatorX>();
    twirl->axis = AxisY;
    // Equal limits give a steady turn.
    twirl->minSpeed = twirl->maxSpeed = 70;
    const Ref<Object> sign = AddBillboard(pad, "Sign", AxisY * 2.5f, {240, 70});
    AddIcon(sign, "Currency", {{-84, 0}, Vec2(60)}, currency);
    // Starts empty, and FreeMoney keeps it as its title.
    gift->title = AddCaption(sign, "Amount", {{32, 0}, {168, 66}}, "");
}

void BuildMoneyPile(Site& site, const Piece& piece, Ref<Object> object) {
    const auto pile = AddMoneyPile(object, "Pile", Vec3(0), piece.amount);
    pile->autoGenerate = true;
    pile->initialSpeed = 6;
    // The decal hangs on the pile's own object, so both appear together.
    AddPadDecal(pile->Owner(), Vec3(0), CoinIcon(), MoneyGreen, 1.8f);
    ShowOnceBuilt(site, piece.parent, pile->Owner());
}

void BuildWater(Site& /*site*/, const Piece& piece, Ref<Object> object) {
    const Area& area = piece.area.value();
    // The area is given in world coordinates, while the sensor's offset is relative to the object.
    AddSensor(object, area.Size(), Layer::Swimmer | Layer::Guest | Layer::Staff, object->ToLocal(area.Center()));
    object->Add<Water>();

    // Whoever leaves a walkable area counts as swimming, so it must have water on every side.
    const Ref<Object> raft = object->Attach(MeshObject("Raft", SculptRaft));
    // The sensor is 2.4 by 1.8, which leaves 0.3 on each side: a swimmer counts as on the raft
    // only a little inside its drawn edge.
    AddSensor(raft, RaftSize - 0.6f, Layer::Swimmer);
    raft->Add<WalkableArea>();
}

void BuildSand(Site& site, const Piece& piece, Ref<Object> object) {
    const auto sand = object->Add<SoftGround>();
    sand->area = piece.area.value();
    // Every piece of sand adds its own prints to the player, so that several areas can switch
    // theirs without disturbing each other. The small lift keeps them off the floor's surface.
    sand->prints = site.player->Owner()->AddChild("Feet", AxisY * 0.06f)->Add<RingBuffer>();
    // Belongs to the sand's object, so the particle system does not travel with the player.
    sand->prints->footStepParticle = AddEffect(object, Effect::Footprints);
    sand->prints->delta = 0.65f;
    sand->prints->gap = 0.17f;
}

}  // namespace content

/*
 * Gives a block the stages it passes through before it stands: an optional pile of trash, a spot
 * on the floor where it is paid for, and the building itself. `AddBuildStages` chooses among them
 * from the piece's cost, payment and trash flag, and answers the hidden building. Two small
 * components react to the block's events: one builds free blocks by themselves, the other shows an
 * object once a block is built. `AddBuildSpot` also works alone for any block.
 */
#include "content/templates/BuildSpot.h"

#include "content/models/Parts.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "content/templates/Litter.h"
#include "content/templates/Pointer.h"
#include "engine/ui/Widgets.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/building/PreBuilder.h"
#include "restaurant/building/VipTableBuilder.h"

namespace content {

using namespace ui;

namespace {

/// Every spot is drawn at this size, and scaled to its own.
constexpr float DecalSize = 230;
constexpr float DecalHeight = 0.04f;
constexpr int PilePieces = 18;

/// On the object of a block that has no build spot: it is built as soon as its parent is.
class FreeWithParent final : public Component {
    void OnStart() override {
        const auto block = Get<Block>();
        // Skips the spot: the event that would bring up a builder unlocks the building itself. It
        // is subscribed before the early return, so a block whose parent is not yet built still
        // gets it.
        block->onBuilderUnlocked.Add(block, &Block::UnlockBuilding);
        // What remains is a block not yet built that has no parent or whose parent is already
        // built. It is unlocked at once.
        if (block->IsBuildingUnlocked() || (block->parent && !block->parent->Get<Block>()->IsBuildingUnlocked()))
            return;
        block->SetIsBuildingUnlocked(true);
        block->InitBlock(false);
    }
};

/// On a block's object.
class ShownOnceBuilt final : public Component {
public:
    Ref<Object> shown;

private:
    void OnStart() override {
        const auto block = Get<Block>();
        // Subscribing comes before the check, so the object appears whether the block is built
        // already or later.
        block->UnlockBuildingEvent.Add(this, &ShownOnceBuilt::Show);
        if (block->IsBuildingUnlocked()) Show();
    }
    void Show() {
        if (shown) shown->SetActive(true);
    }
};

/// An icon and a text on a pill. Answers the pill and the text.
std::pair<Ref<Image>, Ref<Text>> AddBadge(Ref<Object> parent, std::string name, Color color, Sprite icon) {
    const auto pill = AddPlate(parent, std::move(name), {{0, -66}, {196, 70}}, color);
    AddIcon(pill->Owner(), "Currency", {{-62, 0}, {58, 58}}, std::move(icon));
    return {pill, AddCaption(pill->Owner(), "Price", {{30, 0}, {124, 66}}, "")};
}

void SculptPileDirt(MeshBuilder& mesh) {
    constexpr int Lobes = 7;
    const Vec3 flat{1, 0.12f, 1};
    mesh.Dome({.scale = flat}, 1.2f, DirtBrown.Shaded(1.25f), 10);
    for (int i = 0; i < Lobes; ++i) {
        const Vec3 outwards = AngleAxis(360.0f * static_cast<float>(i) / Lobes, AxisY) * AxisZ;
        mesh.Dome({outwards * 0.95f, {}, flat}, i % 2 ? 0.5f : 0.65f, DirtBrown.Shaded(i % 3 ? 1.4f : 1.55f), 8);
        // Loose specks beyond the rim: the larger lobes reach 0.95 + 0.65 = 1.6, and their specks
        // begin at 1.85 - 0.13 = 1.72.
        mesh.Dome({outwards * (i % 2 ? 1.7f : 1.85f), {}, flat}, 0.13f, DirtBrown.Shaded(1.4f), 5);
    }
}

void AddTrashPile(Site& site, const Piece& piece, Ref<Block> block) {
    block->preBuilder = block->Owner()->AddChild("PileSite");
    const Ref<Object> heap = block->preBuilder->AddChild("Heap");
    // The parent brings the pile, and only clearing the pile reveals the spot.
    block->parent = {};
    // Hides the heap until the piece's parent is built. With no parent named, the heap shows from
    // the start.
    ShowOnceBuilt(site, piece.parent, heap);

    const auto pile = heap->AddChild("Pile", AxisY * LitterRadius)->Add<PreBuilder>();
    pile->trashPrefabs = LitterTemplates();
    pile->range = 1.2f;
    pile->parentBlock = block;
    // Comes after the fields above, because the pieces are generated from the templates and the
    // range set there.
    for (int i = 0; i < PilePieces; ++i) pile->GenerateTrash();

    heap->Attach(MeshObject("PileDirt", SculptPileDirt, Shadow::None));
    AddPointer(heap, "PilePointer")->SetActive(true);
    LendVacuumAt(block->Owner(), heap);
}

}  // namespace

Sprite FurnitureIcon(const std::string& name, Template model) {
    return Sprite::OfModel("Furniture" + name, std::move(model), {.yaw = 20, .pitch = 28, .pixels = 160});
}

Ref<Builder> AddBuildSpot(Ref<Block> block, const SpotStyle& style, int cost, Payment payment) {
    const Ref<Object> spot = block->builder = block->Owner()->AddChild("BuildSpot");
    AddSensor(spot, Vec2(style.width - PadSensorInset), Layer::BackStack);

    const Ref<Object> decal = AddFloorDecal(spot, "Decal", AxisY * DecalHeight, Vec2(DecalSize));
    // 100 units of the decal make one unit of the world: a width of 2.3 gives a factor of 1, and
    // 1.15 gives 0.5. It multiplies the scale that the decal already has.
    decal->SetLocalScale(decal->LocalScale() * (style.width * 100 / DecalSize));
    const Ref<Object> face = AddGroup(decal, "Face", {{}, Vec2(DecalSize)});
    AddPlate(face, "Shade", {{}, Vec2(DecalSize - 14)}, Rgb(0x3f7cc0, 0.85f));
    // As large as the shade beneath it, so that it covers the shade bit by bit as it fills from 0.
    const auto progress = AddPlate(face, "Progress", {{}, Vec2(DecalSize - 14)}, MoneyGreen.WithAlpha(0.85f));
    progress->fillMode = Image::FillMode::Vertical;
    progress->SetFill(0);
    const auto outline = AddDashedOutline(face, "Outline", {{}, Vec2(DecalSize)});
    AddIcon(face, "Icon", {{0, 38}, {188, 188}}, style.icon);

    const auto builder = spot->Add<Builder>();
    builder->buildingType = style.type;
    builder->isCleaner = style.type == BuildingType::Assistant;
    builder->cost = cost;
    builder->costImage = face;
    builder->progressImage = progress;
    builder->openWithAd = payment == Payment::Advertisement;
    // Only one of the two badges is made, so the fields of the other stay unset, and the currency
    // is set only for a spot that takes coins or gems.
    if (builder->openWithAd) {
        std::tie(builder->adBox, builder->adText) = AddBadge(face, "AdBox", Blue, VideoIcon());
    } else {
        const bool gems = payment == Payment::Gems;
        builder->currency = gems ? CurrencyType::Gem : CurrencyType::Money;
        std::tie(builder->costBox, builder->costText) =
            AddBadge(face, "CostBox", gems ? Purple : Green.Shaded(0.85f), gems ? GemIcon() : CoinIcon());
    }
    if (style.vip) {
        const auto tint = spot->Add<VipTableBuilder>();
        tint->builderBorder = outline;
        // Needs the badge's text, so the tint can only be added after the badge.
        tint->builderText = builder->openWithAd ? builder->adText : builder->costText;
    }
    return builder;
}

Ref<Object> AddBuildStages(Site& site, const Piece& piece, Ref<Object> object, const SpotStyle& style) {
    const auto block = object->Get<Block>();
    // An advertisement may come with a cost of 0, so it is tested apart. Any other payment of 0
    // makes the piece free, and its trash flag is then ignored.
    if (piece.cost == 0 && piece.payment != Payment::Advertisement) {
        block->playSfxOnOpen = false;
        object->Add<FreeWithParent>();
    } else {
        AddBuildSpot(block, style, piece.cost, piece.payment);
        // The spot starts hidden. `AddBuildSpot` has just stored it in `block->builder`.
        block->builder->SetActive(false);
        if (piece.underTrash) AddTrashPile(site, piece, block);
    }
    block->building = object->AddChild("Building");
    block->building->SetActive(false);
    return block->building;
}

void ShowOnceBuilt(Site& site, const std::string& blockName, Ref<Object> object) {
    if (blockName.empty()) return;
    object->SetActive(false);
    // The named object must carry a `Block`, which the component looks up when it starts.
    site.ObjectOf(blockName)->Add<ShownOnceBuilt>()->shown = object;
}

}  // namespace content

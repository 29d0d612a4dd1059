/*
 * Builds the staffed and fixed parts of the restaurant: queue counters, the cash desk, trash bins,
 * cleaners and the upgrade desk. Pieces that are bought go through `AddBuildStages`, while
 * fixtures are put under a child object that `ShowWhenOpen` reveals. Queues, the cash desk and the
 * first bin are also entered in `site.customers` or `site.game`, which must therefore exist before
 * these builders run.
 */
#include "content/models/Furniture.h"
#include "content/models/Parts.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/PieceKinds.h"
#include "content/templates/Seating.h"
#include "content/templates/UpgradeMenu.h"
#include "content/templates/Walkers.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "progression/upgrades/CleanerUpgrade.h"
#include "progression/upgrades/CleanerUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradeStation.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/CleanProgress.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/customers/CashDesk.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/EntranceManager.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"

namespace content {

using namespace ui;

namespace {

/// From the head of a queue.
constexpr float CounterDistance = 1.4f;
constexpr float NoticesHeight = 2.75f;
constexpr float NoticesScale = 0.85f;

/// A station with one point of reference, its own position.
Ref<Station> AddPointStation(Ref<Object> object, StationType type) {
    // The point is a child without an offset, so guests are sent to the object's own position.
    const auto station = object->Add<Station>();
    station->stationType = type;
    station->customerDestinations = {object->AddChild("Point")->Add<GeneralCustomerIntract>()};
    return station;
}

/// A fixture appears with its parent, or else when the restaurant's first clean-up is over.
void ShowWhenOpen(Site& site, const Piece& piece, Ref<Object> furnishing) {
    if (!piece.parent.empty()) return ShowOnceBuilt(site, piece.parent, furnishing);
    // The search is put off because the clean-up may not have been built when this piece is. It
    // looks among hidden objects too, and without a clean-up it does nothing.
    site.Later([root = site.root, furnishing] {
        if (const auto cleanUp = root->GetInChildren<CleanProgress>(Hidden::Include)) {
            cleanUp->zone1DefaultUnits.push_back(furnishing);
        }
    });
}

/// Somebody who stands behind a desk that is one unit deep, and the obstacle of both.
Ref<Animator> AddClerk(Ref<Object> desk, float deskWidth, Job job, Theme theme) {
    // The desk covers z from -0.5 to 0.5 and the clerk's obstacle from 0.5 to 1.3. They meet
    // without a gap, so nobody walks between the clerk and the desk.
    AddObstacle(desk, {deskWidth, 1});
    AddObstacle(desk, {0.6f, 0.8f}, AxisZ * 0.9f);
    return desk->Attach(MakeStaffModel(job, theme), AxisZ * 1.0f, 180)->Get<Animator>();
}

/// Why nobody is being seated; hidden at first.
Ref<Image> AddNotice(Ref<Object> board, std::string name, const std::string& emoji, std::string text) {
    // The same size as the board that `BuildQueue` makes for it; change the two together.
    const auto bubble = AddBubble(board, std::move(name), {{}, {290, 92}});
    AddIcon(bubble->Owner(), "Icon", {{-94, 0}, Vec2(62)}, Sprite::Emoji(emoji));
    AddLabel(bubble->Owner(), "Words", {{34, 0}, {180, 52}}, std::move(text))->color = Red;
    bubble->SetActive(false);
    return bubble;
}

// Makes the entrance a child of the queue although its position is given in world space, hence the
// conversion. Guests and couriers both set off its trigger.
Ref<Station> AddEntrance(Ref<Object> queue, Vec3 worldPosition) {
    const Ref<Object> entrance = queue->AddChild(queue->name + "Entrance", queue->ToLocal(worldPosition));
    entrance->tag = Tags::Entrance;
    entrance->Add<EntranceManager>();
    AddSensor(entrance, Vec2(0.6f), Layer::Guest | Layer::Courier);
    return AddPointStation(entrance, StationType::Entrance);
}

/// The free spot beside an assistant's post that raises it by a whole level, until its levels run out. The assistant's
/// own levels live on its block's object, whose name is part of their keys.
void AddLevelUpSpot(const Piece& piece, Ref<Object> object, Ref<Assistant> assistant, Theme theme) {
    constexpr float Width = 1.6f;
    // Where it stands when the file gives it no place.
    const Vec3 besidePost = AxisX * 2.5f;
    const auto levels = object->Add<UpgradeManager>();
    // The manager sits on the block's object but moves the assistant's, which is a separate
    // object.
    levels->movingObject = assistant->Owner();
    levels->upgradeVFX = assistant->upgradeVFX;

    const Ref<Object> spot =
        object->AddChild(piece.name + "LevelUp", piece.other ? object->ToLocal(*piece.other) : besidePost);
    const auto block = spot->Add<Block>();
    // `AddBuildSpot` needs a block, but this one is no purchase of its own: it is visible from the
    // start, stays out of the game's progress and gives no stars.
    block->visibleFromScrach = true;
    block->effectiveInGameProgress = false;
    block->starRewardCount = 0;
    const auto builder = AddBuildSpot(block, {.icon = StaffIcon(Job::Cleaner, theme), .width = Width}, 0);
    builder->useGeneralCostMultiplier = false;

    // It costs nothing, so its badge names the level instead of a price.
    const auto upgrade = spot->Add<CleanerUpgrade>();
    // The label changes hands: the builder's reference is left empty, so it cannot write a price
    // over the level.
    upgrade->levelText = std::exchange(builder->costText, {});
    upgrade->upgradeManager = levels;
    upgrade->block = block;
    builder->costBox->color = Orange;
    // "Currency" must match the name of the child that the build spot puts in its cost box.
    builder->costBox->Owner()->FindChild("Currency")->Get<Image>()->sprite = Sticker("⏫");
    object->Add<CleanerUpgradeManager>()->cleanerUpgrade = upgrade;
}

// The turn by 90 degrees points the station's +x along the queue's -z, so the line grows away from
// the counter, which stands at +z.
Ref<Station> AddLine(Ref<Object> queue) {
    // A line runs along its station's +x axis.
    const Ref<Object> line = queue->Attach(Object::Create(queue->name + "Line"), Vec3(0), 90);
    return AddPointStation(line, StationType::CustomerQ);
}

}  // namespace

void BuildQueue(Site& site, const Piece& piece, Ref<Object> object) {
    // The counter is a child of its own because only it waits for the opening. The clerk, notices
    // and effect hang on it and appear with it, while the line and entrance belong to the piece's
    // object.
    const Ref<Object> counter = object->AddChild("Counter", AxisZ * CounterDistance);
    counter->Attach(MakeCounterModel(site.theme, piece.food));
    ShowWhenOpen(site, piece, counter);

    // Just over the clerk's head, where it is drawn over the counter and not over the places behind.
    const Ref<Object> notices = AddBillboard(counter, "Notices", {0, NoticesHeight, 1}, {290, 92});
    // Multiplied and not set, because the billboard already has a scale of its own that has to be
    // kept.
    notices->SetLocalScale(notices->LocalScale() * NoticesScale);
    site.customers->foodTypes.push_back(piece.food);
    // Each queue adds one entry here and one to `foodTypes`, so the same index means the same
    // queue in both.
    site.customers->managerData.push_back({
        .customerQStation = AddLine(object),
        .entrance = AddEntrance(object, piece.other.value_or(piece.at)),
        .receptionist = AddClerk(counter, 3, Job::Receptionist, site.theme),
        .noSeatImage = AddNotice(notices, "NoSeat", "🪑", "没有空位"),
        .dustyFloorImage = AddNotice(notices, "DustyFloor", "🧹", "地板太脏"),
        .moneyVFX = AddEffect(counter, Effect::CoinBurst, AxisY * CounterHeight),
    });
}

// Only the desk and its clerk hang on the building. The manager, cashier and station are on the
// piece's object, next to the block that is handed to the customers' manager.
void BuildCashier(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> building =
        AddBuildStages(site, piece, object, {.icon = StaffIcon(Job::Cashier, site.theme), .width = 1.8f});
    building->Attach(MakeCashDeskModel(site.theme));

    const auto desk = object->Add<CashDeskManager>();
    desk->cashier = object->Add<Cashier>();
    desk->cashierAnim = AddClerk(building, 1.2f, Job::Cashier, site.theme);
    site.game->cashDesk = AddPointStation(object, StationType::CashDesk);
    site.customers->cashier = object->Get<Block>();
}

void BuildBin(Site& site, const Piece& piece, Ref<Object> object) {
    constexpr float Width = 1;
    const Theme theme = site.theme;
    const Sprite icon = FurnitureIcon(Themed("Bin", theme), [theme] { return MakeBinModel(theme); });
    const Ref<Object> building = AddBuildStages(site, piece, object, {icon, BuildingType::TrashBin, 2});
    const Ref<Object> model = building->Attach(MakeBinModel(theme));
    AddObstacle(building, Vec2(Width));

    const auto station = object->Add<Station>();
    station->stationType = StationType::TrashBin;
    // Half the bin plus `StandOff` puts the assistant at z = -0.95. The trigger below reaches 1.15
    // from the middle, so whoever stands here is within it.
    station->assistantDestination = object->AddChild("AssistantStand", AxisZ * -(Width / 2 + StandOff));
    // The first bin built stays the game's bin, and later ones do not replace it.
    if (!site.game->trashBin) site.game->trashBin = station;

    const Ref<Object> mouth = building->AddChild("Bin");
    mouth->tag = Tags::TrashBin;
    AddSensor(mouth, Vec2(Width + 1.3f), Layer::BackStack | Layer::FrontStack | Layer::Staff);
    const auto bin = mouth->Add<TrashBinManager>();
    bin->trashDestination = mouth->AddChild("Inside", AxisY * 0.7f);
    // Looked up in the model that was attached above, since the icon's lambda makes a separate
    // one.
    bin->trashBinLid = model->FindDescendant("Lid");
}

void BuildAssistant(Site& site, const Piece& piece, Ref<Object> object) {
    AddBuildStages(site, piece, object, {StaffIcon(Job::Cleaner, site.theme), BuildingType::Assistant, 2});
    // The assistant is made first, because the level-up spot takes its object and effect from it.
    AddLevelUpSpot(piece, object, AddAssistant(piece, object, Job::Cleaner, site.theme), site.theme);
}

void BuildUpgradeStation(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> desk = object->AddChild("Desk");
    desk->Attach(MakeUpgradeDeskModel(site.theme));
    AddObstacle(desk, {2.4f, 1.2f});
    // The pad covers z from -2.1 to -0.7 and the desk's obstacle ends at -0.6, so the whole pad
    // can be stood on. It is a child of the desk and appears with it.
    AddPad(desk, piece.name + "Pad", AxisZ * -1.4f, Sprite::Emoji("⏫"), Orange, 1.4f)->Add<UpgradeStation>();
    ShowWhenOpen(site, piece, desk);
}

}  // namespace content

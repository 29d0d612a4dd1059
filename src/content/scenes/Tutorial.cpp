/*
 * Builds the tutorial over pieces that already stand: step triggers, arrows with and without
 * words, HUD hands, and the lessons for bar cleaner and map. AddTutorial fills a TutorialManager
 * and puts a TutorialDirector beside it, which reads the current step about five times a second,
 * ends steps whose goal the scene already meets and shows the arrows that are due. AddTriggers
 * needs the cashier to be set and must itself come before LessonsOf, which reads the position of
 * the bin's trigger.
 */
#include "content/scenes/Manager.h"
#include "content/scenes/RestaurantScene.h"
#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "content/templates/Pointer.h"
#include "content/templates/UpgradeMenu.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "progression/tutorial/TutorialCollider.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialScripts.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/VIPCustomerTutCollider.h"
#include "restaurant/service/BarCleanerRequestHandler.h"
#include "restaurant/service/Station.h"

namespace content {

using namespace ui;
using namespace TutorialStep;

namespace {

using Condition = std::function<bool()>;

/// The scene's side of the tutorial. It goes by how things stand and not by what has happened, so that every step
/// goes on after a restart.
class TutorialDirector final : public Component {
public:
    Ref<TutorialManager> tutorial;
    Ref<Block> table;
    /// Each is shown while its condition holds.
    std::vector<std::pair<Ref<Object>, Condition>> guides;

private:
    void OnStart() override { Run(Direct()); }

    Routine Direct() {
        // The pass that finds the tutorial finished still runs to its end, so that it hides every
        // guide; the loop stops only after the wait that follows.
        for (bool finished = false; !finished; co_await Seconds(0.2f)) {
            finished = tutorial->Step() >= Finished;
            // Comes first, so that the washing, the hand and the guides below go by the step it
            // may have just moved on to.
            EndWaitingSteps();
            // The first table is cleared and washed as two lessons.
            table->trashGenerator->immediateWashing = tutorial->Step() >= WashTable;
            // Only ever shows the hand; at other steps this leaves it as it is.
            if (tutorial->Step() == FreeUpgrade) SetShown(tutorial->upgradeHand, true);
            for (const auto& [guide, isDue] : guides) SetShown(guide, !finished && isDue());
        }
    }

    // Tells the manager on every pass what the scene has outgrown, whatever the current step is,
    // so FinishStep has to bear being called for a step that is not the current one. Someone
    // waiting at the front of the queue ends AwaitCustomer.
    void EndWaitingSteps() const {
        const auto& queue = CustomerManager::Instance()->Queue(table->foodType);
        const bool taken = table->IsTargeted() || table->IsBusy() || table->Station()->HasCustomer();
        if (!queue.empty() && queue.front()->CurrentStatus() == Customer::Status::InQ)
            tutorial->FinishStep(AwaitCustomer);
        // A table that is targeted, busy or occupied ends ServeCustomer. A free one ends
        // AwaitGarbage, for which the guest must have left.
        tutorial->FinishStep(taken ? ServeCustomer : AwaitGarbage);
        if (tutorial->Step() != ServeCustomer) tutorial->serveManuallyTutCollider->SetActive(false);
    }
};

/// Starts the map's tutorial when its object, the HUD's hint at the map, appears.
class MapTutorialCue final : public Component {
public:
    Ref<MapTutorialWithDelay> tutorial;

private:
    void OnEnable() override { tutorial->ShowTutorial(); }
};

// What AddGuides needs for one arrow; `words` is used only in the set with signs.
struct Lesson {
    std::string name;
    Vec3 at;
    std::string words;
    Condition isDue;
    /// Of its arrow.
    float height = 1.2f;
};

// Throws if the plan has no such piece, so a plan with a tutorial needs a bin and a cashier.
// Blocks are searched before fixtures.
const Piece& FirstOfKind(const Site& site, std::string_view kind) { return *site.PiecesOfKind(kind).at(0); }

// Looks up the builder at each call and not here, so the answer follows a builder that is set,
// hidden or gone later.
Condition IsOnOffer(Ref<Block> block) {
    return [block] { return block->builder && block->builder->ActiveInHierarchy(); };
}

/// The blocks whose spots the cashier brings.
std::vector<Ref<Block>> BlocksAfter(const Site& site, const Piece& cashier) {
    std::vector<Ref<Block>> blocks;
    for (const Piece& piece : site.plan.blocks) {
        if (piece.parent == cashier.name) blocks.push_back(site.BlockOf(piece.name));
    }
    return blocks;
}

/// Ends that step when the player comes as near as the work itself asks for.
Ref<Object> AddStepTrigger(Ref<Object> parent, std::string name, Ref<Component> work, int step) {
    // Dropping the height puts the trigger on the floor, wherever the work's own object sits.
    const Ref<Object> trigger = parent->AddChild(std::move(name), work->Position() * Vec3(1, 0, 1));
    // `work` must share its object with a BoxCollider. The trigger is 0.2 smaller each way, so a
    // box of 2 by 1.4 gives 1.8 by 1.2, and the step does not end at the mere edge of the work's
    // reach.
    const Vec3 size = work->Get<BoxCollider>()->WorldBounds().Size();
    AddSensor(trigger, Vec2(size.x, size.z) - 0.2f, Layer::BackStack);
    const auto script = trigger->Add<TutorialCollider>();
    script->destroyOnPlayerEnter = true;
    script->minTutorialStep = step;
    trigger->SetActive(false);
    return trigger;
}

void AddTriggers(Site& site, TutorialManager& tutorial, Ref<Block> table) {
    const Ref<Object> root = tutorial.Owner();
    tutorial.serveManuallyTutCollider =
        AddPad(root, "ServePad", tutorial.cashier->Position(), Sprite::Emoji("🛎"), Green);
    tutorial.serveManuallyTutCollider->Add<ServiceCustomerManually>();
    tutorial.serveManuallyTutCollider->SetActive(false);

    // Parts may be hidden while the scene is put together, so the search has to include them.
    const auto bin = site.ObjectOf(FirstOfKind(site, "bin").name)->GetInChildren<TrashBinManager>(Hidden::Include);
    tutorial.firstBlockTutCollider = AddStepTrigger(root, "CollectTrigger", table->trashGenerator, CollectGarbage);
    tutorial.trashBinTutCollider = AddStepTrigger(root, "BinTrigger", bin, UseBin);
    tutorial.firstBlockWashTutCollider = AddStepTrigger(root, "WashTrigger", table->trashGenerator, WashTable);
}

std::vector<Lesson> LessonsOf(Ref<TutorialManager> tutorial, Ref<Block> table, Ref<Block> next) {
    constexpr float OverTableSigns = 3;
    constexpr float OverBin = 1.8f;
    // Makes a condition for one step: during(UseBin) holds only while the step is UseBin. The
    // captures are copies, since the conditions are asked long after this function has returned.
    const auto during = [tutorial](int step) { return [=] { return tutorial->Step() == step; }; };
    // Holds throughout WashTable. After it, up to and including AwaitUpgrades, the arrow comes
    // back only while the table is dusty; from then on it stays away.
    const auto needsWashing = [=] {
        const int step = tutorial->Step();
        return step == WashTable || (step > WashTable && step <= AwaitUpgrades && table->trashGenerator->IsDusty());
    };
    // The spot may be on offer at other steps too, so the step is asked as well.
    const auto nextIsDue = [=, onOffer = IsOnOffer(next)] { return tutorial->Step() == AwaitSkin && onOffer(); };
    // The table's and the cashier's arrows go by their spots alone, at any step; the director
    // hides them once the tutorial is finished.
    return {
        {"Table", table->Position(), "🪑 建造餐桌", IsOnOffer(table)},
        {"Serve", tutorial->cashier->Position(), "🛎 接待顾客", during(ServeCustomer)},
        {"Collect", table->Position(), "🥤 收拾垃圾", during(CollectGarbage), OverTableSigns},
        {"Bin", tutorial->trashBinTutCollider->Position(), "🗑 扔进垃圾桶", during(UseBin), OverBin},
        {"Wash", table->Position(), "🧽 擦净餐桌", needsWashing, OverTableSigns},
        {"Cashier", tutorial->cashier->Position(), "💰 雇用收银员", IsOnOffer(tutorial->cashier)},
        {"Next", next->Position(), "⭐ 扩建餐厅", nextIsDue},
    };
}

/// The first version only points. The second also says what to do.
Ref<Object> AddGuides(TutorialDirector& director, std::string name, const std::vector<Lesson>& lessons,
                      bool withWords) {
    const Ref<Object> set = director.Owner()->AddChild(std::move(name));
    // Both sets start hidden, and TutorialVersion2Handler receives the two of them.
    set->SetActive(false);
    for (const Lesson& lesson : lessons) {
        const Ref<Object> pointer = AddPointer(set, lesson.name + "Guide", lesson.at, lesson.height);
        // Guides of both sets go to the one director. It need not know which version is in use,
        // since a guide shown under a hidden set stays out of sight.
        director.guides.emplace_back(pointer, lesson.isDue);
        if (!withWords) continue;
        const Box box{{0, 40}, {350, 80}};
        // The sign floats 1.5 above its arrow: at 2.7 for the usual height of 1.2, and at 4.5 over
        // the table's signs.
        const Ref<Object> sign = AddBillboard(pointer, "Sign", AxisY * (lesson.height + 1.5f), box.size);
        AddCaption(AddPlate(sign, "Plate", box, Blue)->Owner(), "Words", {{}, {320, 56}}, lesson.words);
    }
    return set;
}

// The button may be in either column; the left one is searched first. A missing button stops the
// assembly here, rather than leaving the tutorial without its hand in play.
Ref<Object> AddHandAt(const Site& site, std::string_view buttonName, const std::string& name) {
    for (const Ref<Object>& column : {site.hud->leftButtons, site.hud->rightButtons}) {
        if (const Ref<Object> button = column->FindDescendant(buttonName)) return AddPointingHand(button, name, {});
    }
    throw SetupError(fmt::format("The HUD has no {} for the tutorial to point at", buttonName));
}

void AddHudHints(Site& site, TutorialManager& tutorial) {
    const Box line{{0, -420}, {900, 80}, {0.5f, 1}};
    tutorial.tutorialText = AddCaption(site.hud->gameCanvas->Owner(), "TutorialText", line, "");
    tutorial.tutorialText->Owner()->SetSiblingIndex(0);
    tutorial.upgradeHand = AddHandAt(site, "UpgradeButton", "UpgradeHand");
    const Ref<Object> hand = tutorial.skinHand = AddHandAt(site, "ShopButton", "ShopHand");
    // The hand hangs under the button it points at, so its parent Button is the one whose click
    // hides it.
    hand->GetInParent<Button>()->onClick.Add(hand, [hand] { hand->SetActive(false); });
}

/// A newly hired bar cleaner asks for spray at once, and an arrow shows its shelf.
void AddBarCleanerLesson(Site& site, const Piece& cleaner) {
    // The plan ties the cleaner to its shelf through `link`; a name that is no piece fails here.
    const Ref<Object> shelf = site.ObjectOf(cleaner.link);
    const Ref<Object> arrow = AddPointer(shelf, "SprayGuide", AxisZ * -1.4f);
    AddSensor(arrow, {2.6f, 1.4f}, Layer::FrontStack);
    arrow->Add<VIPCustomerTutCollider>();

    const auto block = site.BlockOf(cleaner.name);
    const auto lesson = block->Owner()->Add<BarCleanerTut>();
    lesson->barCleaner = block->GetInChildren<BarCleanerRequestHandler>(Hidden::Include);
    lesson->arrow = arrow;
    block->onBuildingUnlocked.Add(lesson, &BarCleanerTut::OnBuildingUnlocked);
}

void AddMapLesson(Site& site, Ref<Object> parent) {
    // A HUD without the map's hint gets no map lesson and no panel.
    if (!site.hud->mapTutBox) return;
    const PanelParts panel = MakePanel("MapTutorialPanel", {820, 900}, Blue, "新餐厅", Sprite::Emoji("🗺"));
    site.hud->panels->Attach(panel.root)->SetActive(false);
    AddShowpiece(panel.card, {{0, 90}, Vec2(440)}, Sprite::Emoji("🚕"));
    AddLabel(panel.card, "Words", {{0, -175}, {720, 64}}, "坐出租车前往下一家餐厅！");
    const ButtonParts close = AddButton(panel.card, "Close", {{0, -320}, {420, 140}}, Green, "好的");
    close.OnClick(panel.root, [root = panel.root] { root->SetActive(false); });

    const auto lesson = AddManager<MapTutorialWithDelay>(parent, "MapTutorial");
    lesson->closeHand = AddPointingHand(close.object, "CloseHand", {120, -20});
    // An empty object of the lesson's own. Its TutPanel refers to the real panel, which hangs
    // among the HUD's panels.
    lesson->mapTutorialPanel = lesson->Owner()->AddChild("Request");
    lesson->mapTutorialPanel->SetActive(false);
    lesson->mapTutorialPanel->Add<TutPanel>()->panel = panel.root;
    // The cue can be given its lesson after it is added, because the scene is dormant and OnEnable
    // has yet to run.
    site.hud->mapTutBox->Add<MapTutorialCue>()->tutorial = lesson;
}

}  // namespace

void AddTutorial(Site& site) {
    const auto tutorial = AddManager<TutorialManager>(site.root, "TutorialManager");
    const Ref<Block> table = site.BlockOf(site.plan.zones.front().firstBlock);
    const Piece& cashierPiece = FirstOfKind(site, "cashier");
    // At least one block must have the cashier as its parent, as front() is taken below; the first
    // in the plan's order gets the last arrow. This reads the plan, so clearing the cashier's own
    // parent does not affect it.
    const std::vector<Ref<Block>> next = BlocksAfter(site, cashierPiece);

    const auto cashier = tutorial->cashier = site.BlockOf(cashierPiece.name);
    // Its spot waits for the lesson, and not for its parent.
    cashier->parent = {};
    // Asked during play, when the site is gone, so these conditions capture the blocks themselves
    // and a copy of the list.
    tutorial->upgradePanelTutIsDue = [cashier] { return cashier->IsBuildingUnlocked(); };
    tutorial->skinTutIsDue = [next] {
        return std::ranges::any_of(next, [](Ref<Block> block) { return block->IsBuildingUnlocked(); });
    };
    AddTriggers(site, *tutorial, table);
    AddHudHints(site, *tutorial);

    const auto director = tutorial->Owner()->Add<TutorialDirector>();
    director->tutorial = tutorial;
    director->table = table;
    // One list feeds both sets, so the two versions share places and conditions and differ only in
    // their signs.
    const std::vector<Lesson> lessons = LessonsOf(tutorial, table, next.front());
    const auto versions = tutorial->Owner()->Add<TutorialVersion2Handler>();
    versions->originalTutObjects = {AddGuides(*director, "Pointers", lessons, false)};
    versions->newTutObjects = {AddGuides(*director, "PointersWithWords", lessons, true)};

    for (const Piece* cleaner : site.PiecesOfKind("barCleaner")) AddBarCleanerLesson(site, *cleaner);
    AddMapLesson(site, tutorial->Owner());
}

}  // namespace content

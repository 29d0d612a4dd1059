/*
 * Builds the daily quest window and the rows that fill it. The window gets no rows here: it
 * receives the row function as its prefab and a laid-out group as their parent, so DailyQuestPanel
 * decides how many to make. Each row hands its texts, bar, claim button and completed mark to its
 * UIQuestRow component, which has to fill them in.
 */
#include "content/screens/KitArt.h"
#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardPanels.h"
#include "engine/ui/Layout.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/UIQuestRow.h"

namespace content {

using namespace ui;

namespace {

Ref<Object> MakeQuestRow() {
    const auto object = MakeGroup("QuestRow", {{0, 0}, {880, 196}});
    object->Add<Image>()->sprite = TileSprite(Sand);
    const auto row = object->Add<UIQuestRow>();

    AddIcon(object, "Halo", {{104, 2}, Vec2(146), Left}, DiscSprite())->color = Lighter(Purple, 0.65f);
    AddIcon(object, "Gem", {{104, 18}, Vec2(104), Left}, GemIcon());
    row->rewardAmount = AddCaption(object, "Reward", {{104, -46}, {140, 60}, Left}, "");
    row->title = AddLabel(object, "QuestTitle", {{80, 46}, {640, 52}}, "");
    row->title->align = Text::Align::Left;
    row->progressImage = AddBar(object, "Progress", {{-30, -32}, {420, 56}}, Green);
    row->progressText = AddCaption(object, "ProgressText", {{-30, -32}, {300, 48}}, "");

    // The flag marks the end of the bar, until the button or the tick covers it.
    const Box place{{-132, -30}, {210, 96}, Right};
    AddIcon(object, "Goal", {place.at, Vec2(70), Right}, Sticker("🏁"));
    row->claimButton = AddButton(object, "ClaimQuestButton", place, Green, "领取", GemIcon()).button;
    // The mark shares the button's place, and its tick is a child, so switching this one object
    // shows or hides both.
    row->completed = AddLabel(object, "Completed", place, "");
    AddIcon(row->completed->Owner(), "Tick", {{0, 0}, Vec2(104)}, TickIcon());
    return object;
}

}  // namespace

Ref<Object> MakeQuestPanel() {
    const auto panel = MakePanel("QuestPanel", {980, 1370}, Orange, "每日任务", Sticker("📋"));
    const auto quests = panel.root->Add<DailyQuestPanel>();
    // This is the function itself, not a finished row; each call makes a new one.
    quests->rowPrefab = MakeQuestRow;
    // The group is as wide as a row and has room for five of them: 5 * 196 + 4 * 14 = 1036 of 1040
    // units.
    quests->rowsParent = AddGroup(panel.card, "Rows", {{0, -680}, {880, 1040}, Top});
    quests->rowsParent->Add<LayoutGroup>()->spacing = {0, 14};

    const auto renewal = AddGroup(panel.card, "Renewal", {{0, 96}, {600, 72}, Bottom});
    AddLabel(renewal, "Label", {{-150, 0}, {240, 54}}, "🔄 新任务");
    quests->newOfferTimer = AddDurationBadge(renewal, {140, 0}, "");
    quests->closeButton = AddCloseButton(panel.card).OnClick(quests, &DailyQuestPanel::OnCloseButtonClicked).button;
    return panel.root;
}

}  // namespace content

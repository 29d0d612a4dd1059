/*
 * Draws the four upgrade tabs and passes their button clicks on to the managers that own the
 * levels. Tabs supplies the look of each tab, and Pages pairs its row with its manager.
 * InstantiateRows binds the buttons once; after that a purchase changes the model, which calls
 * UpdateUI to redraw every row. Opening the panel also starts the free first upgrade when it is
 * due, and closing it lets the player and the cleaners celebrate.
 */
#include "progression/upgrades/UpgradePanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "progression/panels/Rewards.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradeRows.h"

namespace game {

namespace {

constexpr int HintFrames = 10;
constexpr float UnselectedIconAlpha = 0.5f;

bool PointsAtRobotTab() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->CleanBotUpgradeTutIsActive();
}

void Colorize(Ref<Tinted> widget, Color color) {
    if (widget) widget->color = color;
}

}  // namespace

UpgradePanel::UpgradePanel() : Instanced({.nativeShare = 0.7f, .closesNativeAd = false}) {}

// The entries refer to the panel's own fields, so they must not outlive it. SelectTab uses one
// index for both Tabs and Pages, so the two must keep the same order: player, cleaners, customers,
// robot.
std::array<UpgradePanel::TabWidgets, UpgradePanel::TabCount> UpgradePanel::Tabs() {
    return {{
        {tabPlayer, tabEnabledPlayer, txtPlayerTitle, imgPlayerFrame, btnTabPlayer, iconPlayer},
        {tabCleaner, tabEnabledCleaner, txtCleanerTitle, imgCleanerFrame, btnTabCleaner, iconCleaner},
        {tabCustomer, tabEnabledCustomer, txtCustomerTitle, imgCustomerFrame, btnTabCustomer, iconCustomer},
        {tabCleanBot, tabEnabledCleanBot, txtCleanBotTitle, imgCleanBotFrame, btnTabCleanBot, iconCleanBot},
    }};
}

// Built afresh on each call, so a manager that appears or goes away is noticed. Callers must test
// row and model, since either may be empty. The player's tab has no hint.
std::array<UpgradePanel::Page, UpgradePanel::TabCount> UpgradePanel::Pages() const {
    return {{
        {playerUpgradeRow, playerUpgradeManager, {}},
        {cleanersUpgradeRow, CleanersUpgradeManager::Instance(), cleanerUpgradeHint},
        {customersUpgradeRow, CustomersUpgradeManager::Instance(), customerUpgradeHint},
        {cleanBotUpgradeRow, CleanBotUpgradeManager::Instance(), cleanBotUpgradeHint},
    }};
}

void UpgradePanel::InstantiateRows() {
    if (playerUpgradeRow) playerUpgradeRow->upgradeManager = playerUpgradeManager;
    InitButtons();
}

// Must run only once, because another call would add a second set of listeners to the same
// buttons. A row whose manager does not exist yet is skipped and stays unbound.
void UpgradePanel::InitButtons() {
    for (const Page& page : Pages()) {
        if (!page.row || !page.model) continue;
        for (const StatWidgets& widgets : page.row->Stats()) {
            const auto bind = [&](Ref<Button> button, void (UpgradeModel::*buy)(UpgradeModel::Stat)) {
                if (!button) return;
                button->onClick.Add(page.model,
                                    [model = page.model, buy, stat = widgets.stat] { std::invoke(buy, *model, stat); });
            };
            bind(widgets.moneyButton, &UpgradeModel::UpgradeWithMoney);
            bind(widgets.adButton, &UpgradeModel::UpgradeWithAd);
        }
    }
}

void UpgradePanel::UpdateUI() {
    for (const Page& page : Pages()) {
        if (page.row && page.model) DrawRow(*page.row, *page.model);
    }
    // Only ever closes the box; opening it is left to OnShown. This also unlocks the close button.
    if (!FreeUpgradeIsDue()) ShowFreeBox(false);
}

void UpgradePanel::DrawRow(UpgradeRow& row, const UpgradeModel& model) const {
    for (const StatWidgets& widgets : row.Stats()) {
        const int price = model.Cost(widgets.stat);
        const int level = model.Level(widgets.stat);
        const int maxLevel = model.MaxLevel(widgets.stat);
        SetLabel(widgets.cost, price == UpgradeModel::NoPrice ? "上限" : UIManager::NumberToDisplayText(price));
        SetLabel(widgets.level, fmt::format("{}/{}", level, maxLevel));
        // Level 3 of 12 fills a quarter. The lower bound of 1 avoids a division by zero.
        if (widgets.fill) widgets.fill->SetFill(static_cast<float>(level) / static_cast<float>(std::max(maxLevel, 1)));
        // The advertisement stays on offer when coins are short, and goes only at the maximum.
        SetShown(widgets.adButton, level < maxLevel);
        if (!widgets.moneyButton) continue;

        // CanAfford compares coins with the price alone, and a negative NoPrice would pass that,
        // so it is ruled out first.
        const bool affordable = price != UpgradeModel::NoPrice && model.CanAfford(widgets.stat);
        widgets.moneyButton->interactable = affordable;
        if (const auto face = widgets.moneyButton->Get<Image>()) face->sprite = affordable ? btnEnable : btnDisable;
    }
}

void UpgradePanel::OnShown() {
    // Forgetting the visited tabs has to precede OnTabOneClicked, which marks the first tab again
    // and reports its offers.
    tabClicked = {};
    UpdateUI();
    SetShown(closeButtonTutBox, false);
    if (FreeUpgradeIsDue()) {
        EventManager::TutorialStepCompleted();
        EventManager::TutorialStepStarted(11);
        ShowFreeBox(true);
    }
    // Cleared on opening, so that the check on closing finds only cleaner upgrades made during
    // this visit.
    if (const auto cleaners = CleanersUpgradeManager::Instance()) cleaners->SetIsUpgraded(false);
    OnTabOneClicked();
    SetShown(cleanBotTabTutBox, PointsAtRobotTab());
}

void UpgradePanel::OnFrame() {
    // Looking for an affordable upgrade parses price lists, so the hints are refreshed on every
    // tenth frame only.
    if (Time::FrameCount() % HintFrames != 0) return;
    for (const Page& page : Pages()) {
        if (page.hint && page.model) page.hint->SetActive(page.model->HasAffordableUpgrade());
    }
}

void UpgradePanel::SelectTab(size_t selected) {
    const auto tabs = Tabs();
    for (size_t i = 0; i < TabCount; ++i) {
        const TabWidgets& tab = tabs[i];
        const bool isSelected = i == selected;
        SetShown(tab.content, isSelected);
        Colorize(tab.button, isSelected ? tab.enabledColor : tabDisabled);
        Colorize(tab.frame, isSelected ? tab.enabledColor : tabDisabled);
        Colorize(tab.title, isSelected ? txtEnable : txtDisable);
        Colorize(tab.icon, White.WithAlpha(isSelected ? 1 : UnselectedIconAlpha));
    }

    const Ref<UpgradeRow> row = Pages()[selected].row;
    // The exchange marks the tab as visited and returns the old mark. Opening the cleaners' tab
    // twice in one showing thus reports its four offers once.
    if (std::exchange(tabClicked[selected], true) || !row) return;
    for (const StatWidgets& widgets : row->Stats()) EventManager::RewardedAdSuggested(widgets.offer);
}

void UpgradePanel::OnTabFourClicked() {
    SelectTab(3);
    // A true answer also proves that the tutorial manager exists, which the call below relies on.
    if (!PointsAtRobotTab()) return;
    SetShown(cleanBotTabTutBox, false);
    TutorialManager::Instance()->HideCleanBotUpgradeTut();
}

void UpgradePanel::OnCloseButtonClicked() {
    AudioManager::Play(&AudioManager::click);
    Hide();
    if (const auto player = CharacterMovement::Instance()) player->CheckIfPlayerUpgraded();
    if (const auto cleaners = CleanersUpgradeManager::Instance()) cleaners->CheckUpgradeStatusEvent.Raise();
    // The constructor sets closesNativeAd to false, so the advertisement is closed here
    // explicitly.
    Rewards::CloseNativeAd();
}

bool UpgradePanel::FreeUpgradeIsDue() const {
    // Ceases to hold as soon as the stack level reaches 2. In the first restaurant
    // playerUpgradeManager must be set.
    return GameManager::Instance()->CurrentArea() == RestaurantName::Restaurant1 &&
           playerUpgradeManager->StackLevel() == 1;
}

void UpgradePanel::ShowFreeBox(bool show) {
    SetShown(freeBox, show);
    // The panel cannot be closed with its button while the box is up.
    if (closeButton) closeButton->interactable = !show;
}

void UpgradePanel::OnFreeButtonClicked() {
    ShowFreeBox(false);
    SetShown(closeButtonTutBox, true);
    // Takes the ordinary coin path, so the level rises only if the coins cover the listed price.
    playerUpgradeManager->UpgradeStackWithMoney();
    UpdateUI();
    if (const auto tutorial = TutorialManager::Instance()) tutorial->FinishStep(TutorialStep::FreeUpgrade);
    // Ends step 11, which OnShown started; step 12 then starts and ends within the same click.
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(12);
    EventManager::TutorialStepCompleted();
    OnCloseButtonClicked();
}

}  // namespace game

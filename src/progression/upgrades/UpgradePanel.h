#pragma once

#include <array>

#include "core/Instanced.h"
#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "progression/panels/GamePanel.h"

namespace game {

class UICleanBotUpgradeRow;
class UICleanersUpgradeRow;
class UICustomersUpgradeRow;
class UIPlayerUpgradeRow;
class UpgradeManager;
class UpgradeModel;
class UpgradeRow;

/// The upgrade window, with a tab each for the player, the cleaners, the customers and the robot vacuum.
///
/// It starts hidden, and so do `freeBox`, the two pointers and the three hints. It binds the rows' buttons itself; the
/// scene binds the four tabs, the close button and the button in `freeBox`, which should cover the rows.
/// `Instance` is empty until it is first shown.
class UpgradePanel final : public Instanced<UpgradePanel, GamePanel> {
public:
    Ref<Button> closeButton;
    /// The looks of a money button that can and cannot be afforded.
    Sprite btnEnable, btnDisable;
    Ref<Object> freeBox;
    Ref<Object> closeButtonTutBox;
    Ref<Object> tabPlayer, tabCleaner, tabCustomer, tabCleanBot;
    Color tabEnabledPlayer, tabEnabledCleaner, tabEnabledCustomer, tabEnabledCleanBot;
    Color tabDisabled;
    Color txtEnable, txtDisable;
    Ref<Text> txtPlayerTitle, txtCleanerTitle, txtCustomerTitle, txtCleanBotTitle;
    Ref<Image> imgPlayerFrame, imgCleanerFrame, imgCustomerFrame, imgCleanBotFrame;
    Ref<Image> btnTabPlayer, btnTabCleaner, btnTabCustomer, btnTabCleanBot;
    Ref<Image> iconPlayer, iconCleaner, iconCustomer, iconCleanBot;
    Ref<Object> cleanerUpgradeHint, customerUpgradeHint, cleanBotUpgradeHint;
    Ref<Object> cleanBotTabTutBox;
    Ref<UpgradeManager> playerUpgradeManager;
    Ref<UIPlayerUpgradeRow> playerUpgradeRow;
    Ref<UICleanersUpgradeRow> cleanersUpgradeRow;
    Ref<UICustomersUpgradeRow> customersUpgradeRow;
    Ref<UICleanBotUpgradeRow> cleanBotUpgradeRow;

    /// The fields of one tab, so that the panel and its builder can both walk the tabs in a loop.
    struct TabWidgets {
        Ref<Object>& content;
        Color& enabledColor;
        Ref<Text>& title;
        Ref<Image>& frame;
        Ref<Image>& button;
        Ref<Image>& icon;
    };
    static constexpr size_t TabCount = 4;

    UpgradePanel();

    std::array<TabWidgets, TabCount> Tabs();
    /// Once, after the upgrade managers exist.
    void InstantiateRows();
    void UpdateUI();

    void OnTabOneClicked() { SelectTab(0); }
    void OnTabTwoClicked() { SelectTab(1); }
    void OnTabThreeClicked() { SelectTab(2); }
    void OnTabFourClicked();
    void OnCloseButtonClicked();
    void OnFreeButtonClicked();

private:
    struct Page {
        Ref<UpgradeRow> row;
        Ref<UpgradeModel> model;
        Ref<Object> hint;
    };

    void OnCreate() override { ClaimInstance(); }
    void OnShown() override;
    void OnFrame() override;

    std::array<Page, TabCount> Pages() const;
    void InitButtons();
    void DrawRow(UpgradeRow& row, const UpgradeModel& model) const;
    void SelectTab(size_t selected);
    bool FreeUpgradeIsDue() const;
    void ShowFreeBox(bool show);

    std::array<bool, TabCount> tabClicked{};
};

}  // namespace game

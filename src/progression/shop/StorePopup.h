#pragma once

#include <array>

#include "progression/panels/GamePanel.h"

namespace game {

struct StoreItem;
struct UpdateShop;

/// The store where everything costs advertisements. A copy is made for each visit, and its template starts shown and
/// binds every public method. A boost's item is hidden while the boost runs.
class StorePopup final : public GamePanel {
public:
    static constexpr float ButtonMoveDuration = 0.3f;
    /// The anchored heights between which the tab buttons slide.
    static constexpr float OpenTabHeight = -100;
    static constexpr float ClosedTabHeight = -33;

    Ref<UIRect> btnTab1, btnTab2;
    Ref<Object> tab1, tab2;
    Ref<Object> boosterSkateboard, boosterDoubleCapacity, boosterCleanbot, boosterOfflineEarning;
    Ref<Object> money1, money2, money3;
    Ref<Text> txtMoneyAmount;
    /// A pack's coins fly from its entry of `moneyIcons` into `moneyIcon`.
    Ref<Image> moneyIcon;
    std::array<Ref<Object>, 3> moneyIcons;
    /// The labels on the items' buttons. An `AdButton` there must leave its title alone.
    Ref<Text> money1Price, money2Price, money3Price;
    Ref<Text> skateboardPrice, cleanbotPrice, doubleCapacityPrice, offlineIncomePrice;

    StorePopup();

    /// 1 or 2.
    void OnBtnTabClicked(int num);
    void OnBtnMoney1Click();
    void OnBtnMoney2Click();
    void OnBtnMoney3Click();
    void OnBtnSkateboardClick();
    void OnBtnDoubleCapacityClick();
    void OnBtnCleanBotClick();
    void OnBtnOfflineEarningClick();
    void OnClose() { Destroy(Owner()); }

private:
    void OnShown() override;
    void OnStart() override;
    void OnFrame() override;
    void OnHidden() override;

    void WatchFor(const StoreItem& item, Ref<Object> coinSource = {});
    void OnUpdateShop(UpdateShop message);
    void Refresh();
};

}  // namespace game

#pragma once

#include "core/Game.h"
#include "core/RestaurantName.h"

namespace game {

class Map;

/// One restaurant's card, somewhere under the `Map`. It starts hidden; the scene binds the three methods.
class AreaReportPanel final : public Component {
public:
    RestaurantName areaName = RestaurantName::Restaurant1;
    Ref<Button> collectButton;
    Ref<Text> incomeText;
    Ref<Text> gemAmount;

    void OnCollectClicked();
    /// Does nothing for a restaurant that is locked or has no scene.
    void OnGoButtonClicked();
    void OnClose() { SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    static void OnRewardAd(Ref<AreaReportPanel> card, RestaurantName restaurant);
    void UIUpdate();

    Ref<Map> map;
};

}  // namespace game

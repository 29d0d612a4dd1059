#pragma once

#include "progression/panels/GamePanel.h"
#include "progression/shop/ShopType.h"

namespace game {

/// Offers one of the store's boosts, or the special offer's coins. A copy is made for each offer: the special offer's
/// template starts shown and a boost's hidden.
///
/// The template binds the advertisement button to `GetReward` for a boost and to `GetDoubleReward` for the special
/// offer, `directRewardButton` to `GetDirectReward`, and a close control to `OnClose`.
class OfferPanel final : public GamePanel {
public:
    static constexpr int DirectReward = 1000;

    ShopType shopType = ShopType::SpecialOffer;
    /// On the advertisement button.
    Ref<Text> adCountTxt;
    /// Optional.
    Ref<Object> directRewardButton;

    OfferPanel();

    void GetReward();
    void GetDoubleReward();
    void GetDirectReward();
    void OnClose() { Destroy(Owner()); }

private:
    void OnShown() override;
    void OnStart() override;
    void OnHidden() override;

    void UpdateLabel();
    void ShowDirectReward();
};

}  // namespace game

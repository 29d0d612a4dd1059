#pragma once

#include "core/CurrencyType.h"
#include "core/Game.h"
#include "core/SavedValue.h"
#include "restaurant/building/IAd.h"

namespace game {

/// A gift of coins or gems, taken on the gift spot under it.
class FreeMoney final : public Component, public IAd {
public:
    int amount = 0;
    /// The object with the `BuilderAd` and everything that shows the gift.
    Ref<Object> builder;
    Ref<Text> title;
    /// It is taken once for good, by the names of the scene and of this object.
    bool saveData = true;
    CurrencyType rewardType = CurrencyType::Money;
    Event<> FreeMoneyRewardEvent;

    void RewardAction() override;

private:
    void OnStart() override;

    SavedValue<bool> Flag() const;
};

}  // namespace game

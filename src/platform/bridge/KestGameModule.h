#pragma once

#include <optional>

#include "core/Game.h"
#include "core/SingletonPersistant.h"
#include "platform/bridge/PopupSet.h"

namespace game {

/// What outlasts a restaurant: the open panels, the timers of the special offer and of the cyclic interstitial, and the
/// play time of the four unlocks earned by advertisements. It also turns the back key into `PreExitGame`.
class KestGameModule final : public SingletonPersistant<KestGameModule> {
public:
    /// The play time after which an unlock expires.
    static constexpr double UnlockSeconds = 86400;

    /// Full-screen panels, such as the map.
    PopupSet ActiveFullPopupHashSet;
    /// The shop and the store.
    PopupSet InitFullPopupHashSet;
    /// Every panel that keeps the banner away.
    PopupSet SecondaryPopupHashSet;

    bool isSpecialOfferOpen = false;
    /// The `Time::Wall()` from which the next special offer is counted.
    double lastSpecialOfferShowTime = 0;

    // Seconds of play. A float would stop growing at the right pace long before the day is over.
    double skateboardActiveTime = 0;
    double doubleCapacityActiveTime = 0;
    double cleanBotActiveTime = 0;
    double offlineEarningActiveTime = 0;

    void InitModule();
    void SaveUserData();

private:
    struct Unlock;
    static const Unlock unlocks[4];

    void OnFrame() override;
    void OfferWhenDue() const;
    void CountCyclicInterstitial();
    void CountUnlocks();
    void Expire(const Unlock& unlock);

    /// Without one there is no special offer.
    std::optional<int> specialOfferIntervalShowTime;
    /// 0 turns the interstitial off.
    int circleCutScreenTime = 0;
    float curCircleCutScreenTime = 0;
    float saveIntervalTime = 0;
};

}  // namespace game

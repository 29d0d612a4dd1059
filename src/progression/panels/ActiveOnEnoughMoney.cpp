/*
 * Sleeps a second before each comparison, so even an affordable spot reveals its object only after
 * the first second.
 */
#include "progression/panels/ActiveOnEnoughMoney.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "restaurant/building/Builder.h"

namespace game {

Routine ActiveOnEnoughMoney::RevealWhenAffordable() {
    do {
        co_await Seconds(1);
    } while (GameManager::Instance()->CoinAmount() < static_cast<float>(builder->CurrentCost()));
    SetShown(activeObject, true);
}

}  // namespace game

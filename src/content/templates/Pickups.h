#pragma once

#include "content/Content.h"
#include "progression/meta/BoosterType.h"

namespace game {
class MoneyGenerator;
}

namespace content {

/// A coin on the floor, with its `CollectableMoney`.
Ref<Object> MakeLooseCoin();

/// A place where banknotes pile up until the player walks over them. Each is worth `value` coins.
Ref<MoneyGenerator> AddMoneyPile(Ref<Object> parent, std::string name, Vec3 at, int value);

/// The offer of free money, the skateboard or the doubled stack, as it appears on a reward spot.
Ref<Object> MakeBoosterPickup(BoosterType type);

}  // namespace content

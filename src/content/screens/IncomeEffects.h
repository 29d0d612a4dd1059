#pragma once

#include "content/Content.h"

namespace content {

/// The "+12" that floats up over a payment, for `PoolManager::addMoneyEffectPrefab`.
Ref<Object> MakeMoneyIncomeEffect();
/// The same for a VIP's gems, for `PoolManager::addGemEffectPrefab`.
Ref<Object> MakeGemIncomeEffect();

}  // namespace content

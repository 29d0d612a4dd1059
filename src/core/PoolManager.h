#pragma once

#include "core/Instanced.h"
#include "engine/scene/Pool.h"

namespace game {

class MoneyIncomeEffect;
class Trash;

/// The restaurant's pools. What they hand out is shown and at scale 1; a new item is at the top of the scene.
class PoolManager final : public Instanced<PoolManager> {
public:
    /// Each carries a `Trash`. A new piece is one of its set at random.
    std::vector<Template> trashFood1Prefabs;
    std::vector<Template> trashFood2Prefabs;
    std::vector<Template> trashVIPFood1Prefabs;
    std::vector<Template> trashVIPFood2Prefabs;
    Template collectableMoneyPrefab;
    Template moneyPrefab;
    Template gemPrefab;
    /// Carries a `MoneyIncomeEffect`.
    Template addMoneyEffectPrefab;
    /// Carries a `GemIncomeEffect`.
    Template addGemEffectPrefab;

    Pool<Trash> TrashPoolFood1;
    Pool<Trash> TrashPoolFood2;
    Pool<Trash> TrashPoolVIPFood1;
    Pool<Trash> TrashPoolVIPFood2;
    Pool<Object> CollectableMoneyPool;
    Pool<Object> MoneyPool;
    Pool<Object> GemPool;
    Pool<MoneyIncomeEffect> AddMoneyEffectPool;
    Pool<Object> AddGemEffectPool;

    /// The pools work from here on, so that others' create hooks may use them.
    PoolManager();

private:
    void OnCreate() override { ClaimInstance(); }
};

}  // namespace game

/*
 * Builds nine pools of restaurant items, each from four hooks: make an instance, prepare it on
 * take, put it away on return, destroy it on discard. The take and return steps are written for
 * whole objects, and MakePool adapts them to pools that hand out a component. The constructor only
 * wires this up; the closures read the template fields when they run, so a template must be filled
 * before its pool first makes an item.
 */
#include "core/PoolManager.h"

#include "progression/panels/GemIncomeEffect.h"
#include "progression/panels/MoneyIncomeEffect.h"
#include "restaurant/cleaning/Trash.h"

namespace game {
namespace {

using Step = void (*)(Ref<Object>);

void Show(Ref<Object> item) { item->SetActive(true); }
void Hide(Ref<Object> item) { item->SetActive(false); }

void ShowAtFullSize(Ref<Object> item) {
    item->SetLocalScale(1);
    Show(item);
}

// UpdateUI runs on each take, not just on creation, and before the effect becomes visible.
void ShowGemAmount(Ref<Object> effect) {
    effect->Get<GemIncomeEffect>()->UpdateUI();
    ShowAtFullSize(effect);
}

/// For what is carried about: it must not be destroyed along with its last carrier.
void HideAndDetach(Ref<Object> item) {
    Hide(item);
    // The scale is set after the parent is cleared, so that it counts from the top of the scene
    // and not from the carrier.
    item->SetParent({});
    item->SetLocalScale(1);
}

Ref<Object> ObjectOf(Ref<Object> item) { return item; }
Ref<Object> ObjectOf(Ref<Component> item) { return item->Owner(); }

/// `T` is the made object itself, or one of its components.
template <class T>
Pool<T> MakePool(const std::function<Ref<Object>()>& make, Step onTake, Step onReturn, size_t capacity,
                 size_t maxKept) {
    return Pool<T>({
        .create = [make]() -> Ref<T> {
            // Only the matching branch is compiled for each T, so Object need not be a valid
            // argument of Get.
            if constexpr (std::same_as<T, Object>) {
                return make();
            } else {
                return make()->template Get<T>();
            }
        },
        .onTake = [onTake](Ref<T> item) { onTake(ObjectOf(item)); },
        .onReturn = [onReturn](Ref<T> item) { onReturn(ObjectOf(item)); },
        .discard = [](Ref<T> item) { Destroy(ObjectOf(item)); },
        .defaultCapacity = capacity,
        .maxKept = maxKept,
    });
}

Pool<Trash> MakeTrashPool(const std::vector<Template>& set) {
    // The pick happens on creation only: a piece that is taken again keeps the variant it was made
    // as.
    return MakePool<Trash>([&set] { return Instantiate(Random::Pick(set)); }, Show, HideAndDetach, 200, 1000);
}

}  // namespace

// The pools refer to the template fields, which the scene fills afterwards and which live as long as they do.
PoolManager::PoolManager() {
    // The inner lambda's reference binds to the field itself, not to the parameter, so it stays
    // valid after copyOf returns.
    const auto copyOf = [](const Template& source) { return [&source] { return Instantiate(source); }; };
    const auto scatteredMoney = [&source = collectableMoneyPrefab] {
        return Instantiate(source, Vec3(0), AngleAxis(Random::Range(0.0f, 360.0f), AxisY));
    };

    TrashPoolFood1 = MakeTrashPool(trashFood1Prefabs);
    TrashPoolFood2 = MakeTrashPool(trashFood2Prefabs);
    TrashPoolVIPFood1 = MakeTrashPool(trashVIPFood1Prefabs);
    TrashPoolVIPFood2 = MakeTrashPool(trashVIPFood2Prefabs);
    CollectableMoneyPool = MakePool<Object>(scatteredMoney, Show, HideAndDetach, 50, 50);
    MoneyPool = MakePool<Object>(copyOf(moneyPrefab), Show, Hide, 100, 100);
    GemPool = MakePool<Object>(copyOf(gemPrefab), Show, Hide, 20, 20);
    AddMoneyEffectPool = MakePool<MoneyIncomeEffect>(copyOf(addMoneyEffectPrefab), ShowAtFullSize, Hide, 100, 100);
    AddGemEffectPool = MakePool<Object>(copyOf(addGemEffectPrefab), ShowGemAmount, Hide, 10, 20);
}

}  // namespace game

/*
 * Fills the loader scene's root with the managers for saving, loading, sound, boosters, the shop
 * and retention. The restaurant plans supply the star limits and the number of restaurants, and
 * the catalogues supply the shop's items.
 */
#include "content/scenes/LoaderScene.h"

#include "content/scenes/Manager.h"
#include "content/screens/Screens.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Pickups.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/retention/OfflineEarningManager.h"
#include "progression/retention/QuestManager.h"
#include "progression/retention/UnifiedNotificationManager.h"
#include "progression/shop/ShopManager.h"
#include "tuning/RemoteConfigManager.h"

namespace content {

void AssembleLoader(const std::vector<RestaurantPlan>& plans, const Catalogues& catalogues, bool autoLoad,
                    Ref<Object> root) {
    const auto prefs = AddManager<PlayerPrefsManager>(root, "PlayerPrefsManager");
    // The slot is the restaurant's own number, not its place in the list, so plans may come in any
    // order. A number beyond the array throws.
    for (const RestaurantPlan& plan : plans)
        prefs->areasMaxProgress.at(static_cast<size_t>(plan.restaurant)) = plan.maxStars;
    AddManager<RemoteConfigManager>(root, "RemoteConfigManager");

    const auto loader = AddManager<Loader>(root, "Loader");
    // With three plans, the restaurants take scene indices 2 to 4.
    loader->firstAreaIndex = FirstRestaurantIndex;
    loader->availableRestaurantCount = static_cast<int>(plans.size());
    loader->autoLoadScene = autoLoad;
    AddLoaderScreen(loader);
    root->Attach(MakeAudioManager());

    const auto meta = AddManager<MetaManager>(root, "MetaManager");
    // These are functions rather than finished objects, so each call builds a new pickup.
    meta->freeMoneyPrefab = [] { return MakeBoosterPickup(BoosterType::FreeMoney); };
    meta->speedBoosterPrefab = [] { return MakeBoosterPickup(BoosterType::Skateboard); };
    meta->stackBoosterPrefab = [] { return MakeBoosterPickup(BoosterType::Stack2X); };

    AddManager<ShopManager>(root, "ShopManager")->shopItems = catalogues.shopItems;
    AddManager<QuestManager>(root, "QuestManager");
    AddManager<OfflineEarningManager>(root, "OfflineEarningManager");
    AddManager<UnifiedNotificationManager>(root, "UnifiedNotificationManager");
}

}  // namespace content

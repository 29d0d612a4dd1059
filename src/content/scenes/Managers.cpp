/*
 * Adds the managers of one restaurant scene to its root and hands them templates, most of them
 * functions that build an object when called. The foods are read from the queues once and feed
 * both the pools and the dishes. The game manager comes first, because the guests' templates
 * depend on a flag it holds. The game, customer and block managers are also stored in the site.
 */
#include "content/models/Items.h"
#include "content/scenes/Daylight.h"
#include "content/scenes/Manager.h"
#include "content/scenes/RestaurantScene.h"
#include "content/screens/IncomeEffects.h"
#include "content/templates/Effects.h"
#include "content/templates/Guests.h"
#include "content/templates/Orders.h"
#include "content/templates/Pickups.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "progression/retention/RateUsManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/FoodManager.h"

namespace content {
namespace {

/// In the order of the queues.
std::vector<FoodType> FoodsOf(const Site& site) {
    // Keeps one entry for each queue, so two queues with the same food list it twice.
    std::vector<FoodType> foods;
    for (const Piece* queue : site.PiecesOfKind("queue")) foods.push_back(queue->food);
    return foods;
}

void AddGameManager(Site& site) {
    // AddManagers reads extraFoodEnabled back through the site, and AddPlayer sets petParent
    // there, so this must run before both.
    const auto game = site.game = AddManager<GameManager>(site.root, "GameManager");
    game->extraFoodEnabled = !site.PiecesOfKind("foodMachine").empty();
    // About four pieces a guest: a table is an armful or two, and an assistant can keep up with a few.
    game->trashGeneratorInterval = 4;
    game->createBlockVFX = OneShotEffect(Effect::Confetti);
    game->dirtyBlockVFX = OneShotEffect(Effect::DirtCloud);
    game->cleanBlockParticleVFX = OneShotEffect(Effect::Sparkle);
    game->puffVFX = OneShotEffect(Effect::Puff);
    using enum ServiceType;
    for (const ServiceType item :
         {Hamber, Fish, Pizza, Coffe, Spray, ExtraFoodSoda, ExtraFoodDonut, ExtraFoodFrenchFries}) {
        // An item type left out of the list above gets no template or icon here.
        game->producerItems.push_back({item, ItemTemplate(item, site.theme), ItemIcon(item, site.theme)});
    }
}

std::vector<Template> LeftoverTemplates(FoodType food, bool vip) {
    std::vector<Template> all;
    for (int look = 0; look < LeftoverLookCount; ++look) {
        // Captures by value, because the template is called after the loop variable and the
        // parameters are gone. Each call gives a new piece its own Trash, marked with the food and
        // the VIP flag.
        all.emplace_back([=] {
            const Ref<Object> piece = MakeLeftoverModel(food, vip, look);
            const auto trash = piece->Add<Trash>();
            trash->foodtype = food;
            trash->isVIP = vip;
            return piece;
        });
    }
    return all;
}

void AddPools(Ref<Object> parent, const std::vector<FoodType>& foods) {
    const auto pools = AddManager<PoolManager>(parent, "PoolManager");
    // The site needs at least one queue, or front and back have nothing to refer to. Queues for
    // pizza and fish give food 1 and food 2, while a single pizza queue gives pizza for both.
    pools->trashFood1Prefabs = LeftoverTemplates(foods.front(), false);
    pools->trashFood2Prefabs = LeftoverTemplates(foods.back(), false);
    pools->trashVIPFood1Prefabs = LeftoverTemplates(foods.front(), true);
    pools->trashVIPFood2Prefabs = LeftoverTemplates(foods.back(), true);
    pools->collectableMoneyPrefab = MakeLooseCoin;
    pools->moneyPrefab = MakeCoinModel;
    pools->gemPrefab = MakeGemModel;
    pools->addMoneyEffectPrefab = MakeMoneyIncomeEffect;
    pools->addGemEffectPrefab = MakeGemIncomeEffect;
}

void AddDishes(Ref<Object> parent, const std::vector<FoodType>& foods) {
    const auto dishes = AddManager<FoodManager>(parent, "FoodManager");
    dishes->extraFoodYSpace = ItemHeight;
    for (const FoodType food : foods) {
        // Copies the food into the function, since the meal is made after this loop has moved on.
        dishes->foods.push_back({food, [food] { return MakeMealModel(food); }});
        dishes->vipFoods.push_back({food, [food] { return MakeMealModel(food, true); }});
    }
}

}  // namespace

void AddManagers(Site& site) {
    const Ref<Object> root = site.root;
    const std::vector<FoodType> foods = FoodsOf(site);
    AddGameManager(site);
    AddPools(root, foods);
    AddDishes(root, foods);
    AddManager<EventManager>(root, "EventManager");
    AddManager<RateUsManager>(root, "RateUsManager");
    AddManager<CleanersUpgradeManager>(root, "CleanersUpgradeManager");
    AddManager<CustomersUpgradeManager>(root, "CustomersUpgradeManager");
    AddManager<CleanBotUpgradeManager>(root, "CleanBotUpgradeManager");

    site.customers = AddManager<CustomerManager>(root, "CustomerManager");
    // True when the site has a food machine, as AddGameManager worked out above.
    site.customers->customersPrefab = GuestTemplates(site.game->extraFoodEnabled);
    site.customers->customersParent = root->AddChild("Customers");
    site.blocks = AddManager<BlockManager>(root, "BlockManager");
    AddDaylight(root);
}

}  // namespace content

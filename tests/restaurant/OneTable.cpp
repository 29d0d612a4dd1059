/*
 * Builds in code the small restaurant that tests play in. FurnishRestaurant sets up the managers
 * and their prefabs, then the entrance and queue that the customer manager is given, then the
 * table, whose Block stays in `table`, and the bin. It ends with AddMore, through which a derived
 * fixture adds its own objects to the furnished room. Prefabs are plain functions here, so their
 * objects come into being only when one is called.
 */
#include "restaurant/OneTable.h"

#include "core/PoolManager.h"
#include "core/Tags.h"
#include "engine/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "player/Item.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/cleaning/TrashGenerator.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/EntranceManager.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/Station.h"

namespace test {
namespace {

using namespace game;

// Serves as a prefab when passed without being called: each call makes a new object and returns
// that object, not the component on it.
template <class T>
Ref<Object> MakeBare() {
    return Object::Create("Thing")->Add<T>()->Owner();
}

Ref<Object> MakeCustomer() {
    const auto body = Object::Create("Customer");
    body->tag = Tags::Customer;
    body->Add<NavAgent>();
    body->Add<SphereCollider>()->isTrigger = true;
    // The Animator sits on the child "Model", so `anim` is linked to it here.
    body->Add<Customer>()->anim = body->AddChild("Model")->Add<Animator>();
    return body;
}

Ref<Station> AddStation(Ref<Object> parent, StationType type, Vec3 at) {
    const auto station = parent->AddChild("Station", at)->Add<Station>();
    station->stationType = type;
    station->customerDestinations = {station->Owner()->AddChild("Spot")->Add<GeneralCustomerIntract>()};
    return station;
}

}  // namespace

Ref<BoxCollider> OneTable::AddTrigger(Ref<Object> object, float side) {
    const auto trigger = object->Add<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vec3(side);
    return trigger;
}

// The cost goes to the Builder component on the child "Spot", while `block->builder` holds the
// child object itself. `building` is left for the caller to set.
Ref<Block> OneTable::AddBlock(Ref<Object> parent, std::string name, Vec3 at, int cost) {
    const auto block = parent->AddChild(std::move(name), at)->Add<Block>();
    block->visibleFromScrach = true;
    block->builder = block->Owner()->AddChild("Spot");
    block->builder->Add<Builder>()->cost = cost;
    AddTrigger(block->builder, 1);
    return block;
}

Ref<TakerGiver> OneTable::AddContainer(Ref<Object> parent, int slots) {
    const auto container = parent->AddChild("Container")->Add<TakerGiver>();
    container->serviceType = ServiceType::Spray;
    // The container is its own items parent, so the slots become its direct children: 3 slots add
    // 3 children, 0 adds none.
    container->itemsParent = container->Owner();
    for (int i = 0; i < slots; ++i) container->itemsParent->AddChild("Slot");
    return container;
}

void OneTable::FurnishRestaurant(Ref<Object> root) {
    AddGround(root, 40);
    // Keeps the avatar away from the triggers of the entrance, the table and the bin until a test
    // moves it.
    root->FindChild("Avatar")->SetLocalPosition(Nowhere);
    root->GetInChildren<GameManager>(Hidden::Include)->producerItems = {{ServiceType::Spray, MakeBare<Item>}};

    const auto managers = root->AddChild("Managers");
    managers->Add<CustomersUpgradeManager>();
    managers->Add<CleanersUpgradeManager>();
    managers->Add<CleanBotUpgradeManager>();
    managers->Add<BlockManager>();
    const auto pools = managers->Add<PoolManager>();
    pools->trashFood1Prefabs = pools->trashVIPFood1Prefabs = {MakeBare<Trash>};
    pools->moneyPrefab = [] { return Object::Create("Coin"); };

    // Has to exist before `managerData` is filled, which pairs the queue with this station.
    const auto entrance = AddStation(root, StationType::Entrance, {0, 0, 10});
    AddTrigger(entrance->Owner(), 3);
    entrance->Owner()->Add<EntranceManager>();
    const auto customers = managers->Add<CustomerManager>();
    customers->foodTypes = {FoodType::Burger};
    customers->managerData = {{AddStation(root, StationType::CustomerQ, {0, 0, 4}), entrance}};
    customers->customersPrefab = {MakeCustomer};

    table = root->AddChild("Table", {8, 0, 0})->Add<Block>();
    table->isRelaxPosition = table->unlockedFromScrach = true;
    table->building = table->Owner()->AddChild("Building");
    const auto top = table->building->AddChild("Top");
    AddTrigger(top, 4);
    table->trashGenerator = top->Add<TrashGenerator>();
    const auto station = table->Owner()->Add<Station>();
    station->stationType = StationType::Table;
    // The seats stand at local x -1 and 1, 2 apart, so their triggers of side 0.8 do not overlap.
    for (const float side : {-1.0f, 1.0f}) {
        const auto seat = top->AddChild("Seat", {side, 0, 0});
        AddTrigger(seat, 0.8f);
        station->customerDestinations.push_back(seat->Add<GeneralCustomerIntract>());
    }

    const auto bin = root->AddChild("Bin", {8, 0, -8});
    bin->tag = Tags::TrashBin;
    AddTrigger(bin, 2);
    bin->Add<Station>();
    bin->Add<TrashBinManager>()->trashDestination = bin;
    AddMore(root);
}

}  // namespace test

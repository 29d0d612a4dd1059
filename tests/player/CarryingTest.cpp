/*
 * Moves goods between the player's front stack, the back stack, containers, the bin and the saved
 * totals, and checks the counts afterwards. The fixture builds trigger objects far from the
 * origin, then teleports the player onto them, and the transfers happen while simulated time runs.
 * Where a container's bookkeeping alone matters, a test calls Take, Give and Use directly instead.
 * Trash and money are handed straight to the StackManager, so these tests need no customers or
 * dirty tables. Results are read after a wait, because transfers, payments and destruction take
 * some frames.
 */
#include "core/BareRestaurant.h"
#include "core/PoolManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "player/FrontStackManager.h"
#include "player/StackManager.h"
#include "player/TakerGiver.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/customers/CustomerManager.h"

namespace test {
namespace {

using namespace game;

constexpr ServiceType Soda = ServiceType::ExtraFoodSoda;
constexpr ServiceType Donut = ServiceType::ExtraFoodDonut;

class Carrying : public BareRestaurant {
protected:
    // Launches with this area flag already set. ClearingRemovesTheCarriedPiecesAndNothingElse
    // turns to the opposite state with SetCurrentAreaDirtyIsDone(false).
    void SetUp() override { Launch({{"Restaurant1_Z1_Done", 1}}); }

    /// A trigger out of the player's reach.
    static Ref<Object> Place(const char* tag) {
        const Ref<Object> place = Spawn(tag);
        place->tag = tag;
        // Inactive while it is assembled, so that the trigger first goes live with its position
        // and isTrigger flag in place. Otherwise it could touch the player at the spawn point.
        place->SetActive(false);
        // Both coordinates are at least 20, so a place lies at least about 28 units from the
        // origin. The spot differs from run to run, so a test must go by the returned reference
        // and not by coordinates.
        place->SetPosition({Random::Range(20.0f, 900.0f), 0, Random::Range(20.0f, 900.0f)});
        place->Add<BoxCollider>()->isTrigger = true;
        place->SetActive(true);
        return place;
    }

    // The slots must exist before the filling loop, because Take hangs each item under a free
    // child of itemsParent. Keep filled no larger than slots: a container without a free slot
    // refuses the item, and the result is not checked here.
    static Ref<TakerGiver> Container(TakerGiverType role, ServiceType type, int slots, int filled = 0) {
        const auto container = Place(role == TakerGiverType::Taker ? Tags::Taker : Tags::Giver)->Add<TakerGiver>();
        container->type = role;
        container->serviceType = type;
        container->capacity = slots;
        container->itemsParent = container->Owner()->AddChild("Slots");
        for (int i = 0; i < slots; ++i) container->itemsParent->AddChild("Slot");
        for (int i = 0; i < filled; ++i) container->Take(NewItem(type));
        return container;
    }

    static Ref<Item> NewItem(ServiceType type) {
        const auto item = Spawn("Item")->Add<Item>();
        item->serviceType = type;
        return item;
    }

    // Puts the piece on the back without any trigger and without regard to capacity: the bin test
    // loads 21 pieces this way. The VIP flag has to be set before the piece is handed over.
    static Ref<Trash> GiveTrash(bool isVIP = false) {
        const auto trash = Spawn("Trash")->Add<Trash>();
        trash->isVIP = isVIP;
        StackManager::Instance()->TakeTrash(trash, GiverType::Other);
        return trash;
    }

    // Teleports, so nothing between the two spots is touched. The transfers run during the wait,
    // which makes the seconds a limit on how many items can move. Passing Game() serves to take
    // the player away from a place.
    void StandAt(Ref<Component> place, double seconds) {
        Player()->Owner()->SetPosition(place->Position());
        world->Wait(seconds);
    }

    static int InHand() { return FrontStackManager::Instance()->GetCurrentStackCount(); }
};

TEST_F(Carrying, AContainerFillsTheLowestSlotAndOffersTheHighest) {
    const auto shelf = Container(TakerGiverType::Giver, Soda, 3, 3);
    // With the capacity out of the way, the refusal below can come only from the lack of a free
    // slot.
    shelf->capacity = 99;
    EXPECT_FALSE(shelf->Take(NewItem(Soda)));

    // Emptying slot 1 leaves items in 0 and 2. Give must then pick 2, and the next Take must pick
    // 1. The given item still hangs in its slot when Give returns, so its parent tells which slot
    // was chosen.
    const Ref<Object> middle = shelf->itemsParent->Child(1);
    middle->Child(0)->SetParent({});
    EXPECT_EQ(shelf->Give()->Owner()->Parent(), shelf->itemsParent->Child(2));
    const auto item = NewItem(Soda);
    EXPECT_TRUE(shelf->Take(item));
    EXPECT_EQ(item->Owner()->Parent(), middle);

    // Slots 0 and 1 are filled at this point, so the empty result is due to the busy flag alone.
    shelf->SetIsGivingBusy(true);
    EXPECT_FALSE(shelf->Give());
}

TEST_F(Carrying, AContainerCountsEachUsedItemOnce) {
    const auto shelf = Container(TakerGiverType::Taker, Soda, 5, 4);
    shelf->label = shelf->Owner()->Add<Text>();
    // Three uses without any time between them must claim three different items: 4 - 3 leaves 1.
    // The label then reads x4, the free places out of five, and not the stock.
    shelf->Use(true);
    shelf->Use(true);
    shelf->Use(false);
    world->Wait(0.3);
    EXPECT_EQ(shelf->OccupiedCount(), 1);
    EXPECT_EQ(shelf->label->text, "x4");

    // The item in use is removed together with the rest before its use has run its course, and
    // then an empty container is used. Neither may take the stock below 0.
    shelf->Use(true);
    shelf->RemoveItemsFromItemParent();
    EXPECT_TRUE(shelf->IsEmpty());
    shelf->Use(false);
    world->Wait(0.3);
    EXPECT_EQ(shelf->currentStock, 0);
}

TEST_F(Carrying, TheHandsHoldFiveAndGiveOnlyWhatIsAskedFor) {
    // The donut goes in first and lies at the bottom. The hands then have room for 4 of the 8
    // sodas, which leaves 4 in the fountain.
    StandAt(Container(TakerGiverType::Giver, Donut, 1, 1), 0.5);
    const auto fountain = Container(TakerGiverType::Giver, Soda, 8, 8);
    StandAt(fountain, 1);
    EXPECT_EQ(InHand(), 5);
    EXPECT_EQ(fountain->OccupiedCount(), 4);

    const auto order = Container(TakerGiverType::Taker, Donut, 3);
    StandAt(order, 1);
    EXPECT_EQ(order->OccupiedCount(), 1);
    ASSERT_EQ(InHand(), 4);
    // The donut was taken from under the sodas, so the stack has to close up until its new front
    // item sits at height 0.
    EXPECT_NEAR(FrontStackManager::Instance()->objectStack.front()->Owner()->LocalPosition().y, 0, 0.001f);
}

TEST_F(Carrying, LeavingTheLatestPlaceGoesBackToOneStillInReach) {
    const auto shelf = Container(TakerGiverType::Giver, Soda, 5, 5);
    const auto order = Container(TakerGiverType::Taker, Donut, 1);
    // Both triggers now share one spot, and the player enters them together. The order counts as
    // the current place and wants a donut, so the sodas stay on the shelf.
    order->Owner()->SetPosition(shelf->Position());
    StandAt(shelf, 0.5);
    EXPECT_EQ(InHand(), 0) << "the order was entered last";

    // The place moves and the player does not, so the shelf is not entered anew. It has to be
    // remembered as still in reach.
    order->Owner()->SetPosition(shelf->Position() + AxisX * 50.0f);
    world->Wait(1);
    EXPECT_EQ(InHand(), 5);
}

TEST_F(Carrying, AContainerThatWasHiddenTakesNothingFromAfar) {
    StandAt(Container(TakerGiverType::Giver, Soda, 3, 3), 1);
    const auto order = Container(TakerGiverType::Taker, Soda, 1);
    StandAt(order, 0.5);
    // Hidden with the player inside, then emptied so that it has room again. If it still took the
    // player for present when it reappears, it would fetch a second soda and leave 1 in hand
    // instead of 2.
    order->SetActive(false);
    order->RemoveItemsFromItemParent();
    StandAt(Game(), 0.5);
    order->SetActive(true);
    world->Wait(0.5);
    EXPECT_EQ(InHand(), 2);
}

TEST_F(Carrying, TrashPaysAtTheBinUntilThePlayerLeaves) {
    const auto back = StackManager::Instance();
    EXPECT_EQ(back->GetCapacity(), 3 + back->upgradeManager->StackCount());
    for (int i = 0; i < 20; ++i) GiveTrash();
    GiveTrash(true);

    // The bin returns the pieces to the pool of their food type.
    Spawn("Pools")->Add<PoolManager>();
    Spawn("Customers")->Add<CustomerManager>()->foodTypes = {FoodType::Burger};
    const auto bin = Place(Tags::TrashBin)->Add<TrashBinManager>();
    bin->trashDestination = bin->Owner();
    StandAt(bin, 0.4);
    // Pieces already on their way get a second to arrive. About 10 pieces match the 0.4 s at the
    // bin; unloading that went on after the player left would give far more.
    StandAt(Game(), 1);
    const int unloaded = 21 - back->GetCurrentStackCount();
    EXPECT_NEAR(unloaded, 10, 1);
    // A piece earns 1 at the first profit level, times the skin's 1.5, and a VIP piece half as much again.
    constexpr float Piece = 1 * 1.5f;
    // The VIP piece was stacked last and is counted among the unloaded ones. With 10 unloaded this
    // is 1.5 * 9 + 2.25 = 15.75.
    EXPECT_FLOAT_EQ(Game()->CoinAmount(), Piece * static_cast<float>(unloaded - 1) + Piece * 1.5f);
}

TEST_F(Carrying, ClearingRemovesTheCarriedPiecesAndNothingElse) {
    const auto back = StackManager::Instance();
    const auto trash = GiveTrash();
    back->ClearStack();
    // Destruction shows after a frame, and the reference to the piece then tests false.
    world->Frames();
    EXPECT_FALSE(trash);
    EXPECT_TRUE(back->stackParent);

    // In this state a piece handed to the stack disappears by itself, with no call to ClearStack.
    Game()->SetCurrentAreaDirtyIsDone(false);
    const auto early = GiveTrash();
    world->Frames();
    EXPECT_FALSE(early);
    EXPECT_EQ(back->GetCurrentStackCount(), 0);
}

TEST_F(Carrying, CollectedMoneyIsSavedAndRemoved) {
    const Ref<Object> bill = Spawn("Bill"), gem = Spawn("Gem");
    StackManager::Instance()->TakeMoney(bill, 7, CurrencyType::Money);
    StackManager::Instance()->TakeMoney(gem, 2, CurrencyType::Gem);
    world->Wait(1);
    // The amounts arrive as they were given; the factor 1.5 of the bin does not apply here.
    EXPECT_EQ(Prefs::GetInt("CoinAmount"), 7);
    EXPECT_EQ(Prefs::GetInt("GemAmount"), 2);
    EXPECT_FALSE(bill || gem);
}

}  // namespace
}  // namespace test

/*
 * Drives the shop, the coin store and the offer panels of a launched game and checks what they
 * pay, save and log. The fixture puts a six-entry catalogue into the loader scene, and its helpers
 * build each window in code, wire its fields and attach it last. Tests then press the window's
 * handlers and read coins, preferences and labels. A video is asked for by one call and answered
 * by a later one, so a test can change the selection or close the window in between.
 */
#include "platform/bridge/KestGameModule.h"
#include "progression/ProgressionTest.h"
#include "progression/meta/MetaManager.h"
#include "progression/shop/OfferPanel.h"
#include "progression/shop/ShopItemPrefab.h"
#include "progression/shop/ShopManager.h"
#include "progression/shop/ShopPopup.h"
#include "progression/shop/StorePopup.h"

namespace test {
namespace {

using namespace game;

class Shop : public ProgressionTest {
protected:
    // These are positions in the list that FurnishLoader fills, and also child positions in the
    // shop window, so all three must keep one order.
    enum Catalogue { Plain, Chef, Star, Diver, NoPet, Cat };

    static Ref<ShopManager> Manager() { return ShopManager::Instance(); }
    // Returns a reference into the manager's own list, which lets a test compare addresses. It
    // holds good until that list is replaced.
    static const ShopItem& Item(Catalogue index) { return Manager()->shopItems[index]; }

    void FurnishLoader(Ref<Object> root) override {
        using enum VersionName;
        const Template cat = [] { return Object::Create("Cat"); };
        // Diver costs a single coin but belongs to Restaurant2, so when 499 coins can't buy it,
        // the lock is the cause and not the price.
        root->GetInChildren<ShopManager>(Hidden::Include)->shopItems = {
            {},
            {.version = Version1, .activeMethod = ActiveMethod::Coin, .price = 500, .speedMultiplier = 1.2f},
            {.version = Version2, .activeMethod = ActiveMethod::Ad, .requiredAd = 2},
            {.unlockRestaurant = RestaurantName::Restaurant2,
             .version = Version3,
             .activeMethod = ActiveMethod::Coin,
             .price = 1},
            {.type = ShopItemType::Pet},
            {.type = ShopItemType::Pet, .version = Version1, .prefab = cat},
        };
    }

    void FurnishRestaurant(Ref<Object> root) override {
        root->GetInChildren<GameManager>(Hidden::Include)->petParent = root->AddChild("PetSpot");
    }

    Ref<ShopPopup> OpenShop() {
        const Ref<Object> object = Object::Create("Shop");
        const auto window = object->Add<ShopPopup>();
        // Both tabs share one content object. The cells of skins and pets therefore stand in one
        // row, and Cat is found as child 5.
        window->skinTabContent = window->petTabContent = object->AddChild("Cells");
        window->shopItemSkinPrefab = window->shopItemPetPrefab = [] {
            const Ref<Object> cell = Object::Create("Cell");
            cell->Add<UIRect>();
            cell->Add<Image>();
            cell->Add<ShopItemPrefab>();
            return cell;
        };
        window->Item3DParent = object->AddChild("Stage");
        // The loop runs over addresses because the assignment must reach the window's own fields;
        // a loop over the Refs would fill copies.
        for (Ref<Text>* label : {&window->txtSpeed, &window->txtAdCount}) *label = Add<Text>(object);
        for (Ref<Button>* button :
             {&window->btnBuyWithCoin, &window->btnDisabledBuy, &window->btnGetWithAd, &window->btnDisableAd}) {
            *button = Add<Button>(object);
        }
        // Attaching comes after the wiring, so whatever the window does on entering the scene or
        // in the next frame finds its widgets set.
        object->SetParent({});
        world->Frames();
        return window;
    }

    static void Choose(Ref<ShopPopup> window, Catalogue index) {
        window->skinTabContent->Child(index)->Get<ShopItemPrefab>()->OnItemClicked();
    }

    template <class T>
    Ref<T> OpenPanel(const std::function<void(T&)>& wire) {
        // T can't be deduced from a lambda, so callers name it. The wire function is called
        // unconditionally and must not be empty.
        const Ref<T> panel = Object::Create("Panel")->Add<T>();
        wire(*panel);
        panel->Owner()->SetParent({});
        world->Frames();
        return panel;
    }

    Ref<StorePopup> OpenStore() {
        return OpenPanel<StorePopup>([](StorePopup& store) {
            store.boosterSkateboard = store.Owner()->AddChild("Skateboard");
            store.skateboardPrice = Add<Text>(store.Owner());
            store.money3Price = Add<Text>(store.Owner());
        });
    }
};

TEST_F(Shop, UnknownSavedChoicesFallBack) {
    // Neither number matches an entry: 44 is past the six of the catalogue and -3 is negative.
    Launch({{"SelectedSkin", 44}, {"SelectedPet", -3}});
    EXPECT_EQ(Manager()->SelectedSkinItem(), &Item(Plain));
    EXPECT_EQ(Manager()->SelectedPetVersion(), VersionName::None);
}

TEST_F(Shop, SellsWhatIsUnlockedAndAffordableOnce) {
    // One coin less than the 500 that Chef costs.
    Launch({{"CoinAmount", 499}});
    const auto window = OpenShop();
    Choose(window, Diver);
    EXPECT_TRUE(IsShown(window->btnDisableAd) && IsShown(window->btnDisabledBuy));
    Choose(window, Chef);
    EXPECT_TRUE(IsShown(window->btnGetWithAd) && IsShown(window->btnDisabledBuy));
    // The multiplier 1.2 is shown as its gain, (1.2 - 1) * 100 = 20 percent.
    EXPECT_EQ(window->txtSpeed->text, "+%20 速度");
    // Nothing can be bought yet: Chef is a coin short, Star is earned by ads and Diver is locked.
    EXPECT_FALSE(Manager()->ShopHasBuyableItems());

    // Enough for two purchases at 500, so the 500 coins left after two presses show that the
    // second press took nothing.
    Game()->SetCoinAmount(1000);
    EXPECT_TRUE(Manager()->ShopHasBuyableItems());
    window->OnBtnBuyWithCoin();
    window->OnBtnBuyWithCoin();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Prefs::GetInt("SkinVersion1IsActive"), 1);
    EXPECT_EQ(Prefs::GetInt("SelectedSkin"), 1);
    EXPECT_TRUE(world->Logged("self_unlock = skin:4"));
}

TEST_F(Shop, AnAdCountsForTheItemThatItWasAskedFor) {
    UseChannelWithAds();
    Launch();
    const auto window = OpenShop();
    Choose(window, Star);
    window->OnBtnAd();
    // The selection moves to Chef while the video for Star is still open. The reply must credit
    // the item of the request, not the one now selected.
    Choose(window, Chef);
    FinishVideo("skin_mfzs");
    EXPECT_EQ(Item(Chef).WatchedAd(), 0);

    Choose(window, Star);
    EXPECT_EQ(window->txtAdCount->text, "1/2");
    window->OnBtnAd();
    // The second video is answered after the window has gone. It is the last of the two that Star
    // requires, so the reply alone has to unlock and select it.
    window->DestroyPopup();
    world->Frames();
    FinishVideo("skin_mfzs");
    EXPECT_TRUE(Item(Star).IsActive() && Item(Star).IsSelected());
}

TEST_F(Shop, ANewPetArrivesHoweverTheWindowCloses) {
    Launch();
    const auto window = OpenShop();
    // The open window has registered itself here, which gives the check for an empty set further
    // down its meaning.
    EXPECT_FALSE(KestGameModule::Instance()->InitFullPopupHashSet.Empty());
    Choose(window, Cat);
    window->OnBtnSelectClicked();
    // Destroys the object directly instead of calling DestroyPopup, so the clean-up can't depend
    // on the closing handler.
    Destroy(window->Owner());
    world->Wait(3);

    EXPECT_EQ(Game()->petParent->ChildCount(), 1);
    EXPECT_TRUE(Manager()->ShopItemSelectionChanged.Empty());
    EXPECT_TRUE(KestGameModule::Instance()->InitFullPopupHashSet.Empty());

    // Going down with the scene, or with the game, touches nothing that is gone.
    OpenShop();
    ReloadRestaurant();
    OpenShop();
    world->Engine().Quit();
}

TEST_F(Shop, ACoinPackPaysAtItsThresholdAndCountsAnew) {
    Launch();
    const auto store = OpenStore();
    // No channel with ads is set, so each click counts at once. The third pays 8000 and resets the
    // label, and the fourth starts a new count without paying.
    for (const auto& [label, coins] : {std::pair("1/3", 0), {"2/3", 0}, {"0/3", 8000}, {"1/3", 8000}}) {
        store->OnBtnMoney3Click();
        EXPECT_EQ(store->money3Price->text, label);
        EXPECT_EQ(Coins(), coins);
    }
    store->OnBtnMoney1Click();
    EXPECT_EQ(Coins(), 9000);
    EXPECT_TRUE(world->Logged("get_money = time:2"));
}

TEST_F(Shop, AnOfferAndTheStoreEarnABoostTogetherUntilItExpires) {
    Launch();
    // The offer and the store share one count: this reward is the first of two, and the click in
    // the store is the second.
    OpenPanel<OfferPanel>([](OfferPanel& offer) { offer.shopType = ShopType::Skateboard; })->GetReward();
    const auto store = OpenStore();
    EXPECT_EQ(store->skateboardPrice->text, "1/2");

    store->OnBtnSkateboardClick();
    EXPECT_EQ(MetaManager::Instance()->PlayerSpeedMultiplier(), 1.8f);
    EXPECT_FALSE(store->boosterSkateboard->ActiveSelf());
    EXPECT_TRUE(world->Logged("get_prop = speed:1"));

    // Moves the boost's running time to its limit instead of waiting it out. The frames after it
    // let the module end the boost and the store show its button again.
    KestGameModule::Instance()->skateboardActiveTime = KestGameModule::UnlockSeconds;
    world->Frames(2);
    EXPECT_TRUE(store->boosterSkateboard->ActiveSelf());
    EXPECT_EQ(store->skateboardPrice->text, "0/2");
}

TEST_F(Shop, TheSpecialOfferRestartsItsIntervalAndPaysALateReply) {
    UseChannelWithAds();
    Launch();
    const auto module = KestGameModule::Instance();
    // There is nothing to wire, but OpenPanel still needs a function to call.
    const auto offer = OpenPanel<OfferPanel>([](OfferPanel&) {});
    EXPECT_TRUE(module->isSpecialOfferOpen);

    offer->GetDoubleReward();
    // Five seconds lie between opening and closing, far more than the tolerance of 0.1, so the
    // time checked below must have been taken at the close.
    world->Wait(5);
    offer->OnClose();
    world->Frames();
    EXPECT_FALSE(module->isSpecialOfferOpen);
    EXPECT_NEAR(module->lastSpecialOfferShowTime, Time::Wall(), 0.1);
    // The panel is gone by now, and the reward is still paid.
    FinishVideo("double_mfzs");
    EXPECT_EQ(Coins(), 2000);
}

}  // namespace
}  // namespace test

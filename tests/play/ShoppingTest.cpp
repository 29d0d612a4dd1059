/*
 * Spends coins and watches videos in the shop, the store and the special offer, then checks what
 * the player owns, wears and keeps after a restart. Saves and publisher settings set the scene,
 * button presses do the buying, and the result is read from the managers, the walking player or
 * the saved values. On the "common" channel a press on a store shelf pays at once, while on
 * AdChannel the reward waits for the video's reply, so those tests use Watch or let time pass.
 */
#include "core/UIManager.h"
#include "play/Panels.h"
#include "player/CharacterMovement.h"
#include "player/PetFollow.h"
#include "player/StackManager.h"
#include "playtest/Walker.h"
#include "progression/meta/MetaManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/shop/ShopPopup.h"

namespace test {
namespace {

using namespace game;

bool HasPet() { return bool(GameManager::Instance()->petParent->GetInChildren<PetFollow>()); }
// Reads the first child under the skin's parent, so the model must already be in place when this
// is called.
std::string WornModel() { return CharacterMovement::Instance()->skinParent->Child(0)->name; }

/// Units a second along the floor, with the joystick held just inside its rim: the median frame of a short walk
/// towards that object, so that a frame spent sliding along something does not count.
float WalkingSpeed(PlayTest& game, std::string_view towards) {
    const auto player = CharacterMovement::Instance();
    // The player may be held still at first, and frames counted then would drag the speed down.
    EXPECT_TRUE(game.RunUntil([&] { return !player->Stop(); }));
    playtest::Walker thumb;
    std::vector<float> speeds;
    Vec3 last = player->Position();
    thumb.GoTo(game, game.Find(towards)->Position(), [&] {
        // exchange hands back the previous position while storing the new one, so a sample is the
        // distance of a single frame divided by the frame's time.
        const Vec3 before = std::exchange(last, player->Position());
        speeds.push_back(playtest::FloorDistance(before, last) / static_cast<float>(PlayTest::FrameTime.count()));
        // Becomes true with the 31st sample, enough for a steady median.
        return speeds.size() > 30;
    });
    thumb.LetGo(game);
    // With 31 samples this is index 15, which has 15 values on either side. nth_element puts the
    // right value there without sorting the rest.
    const auto middle = speeds.begin() + std::ssize(speeds) / 2;
    std::ranges::nth_element(speeds, middle);
    return *middle;
}

TEST(ShoppingPlay, ASkinAndAPetAreBoughtAndStillWornAfterARestart) {
    // Speed level 1 walks 3.5 + 0.6 units a second; the cowboy, skin 3, adds a twentieth.
    constexpr float PlainSpeed = 4.1f;
    // That is 4.305 against 4.1. The gap of 0.205 is far wider than the 0.03 allowed below, so one
    // speed cannot pass for the other.
    constexpr float CowboySpeed = PlainSpeed * 1.05f;
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 100'000}});
    // Capacity and model are noted before anything is bought, to compare with after the restart.
    const int plainCapacity = StackManager::Existing()->GetCapacity();
    const std::string plainModel = WornModel();
    EXPECT_NEAR(WalkingSpeed(game, "BurgerTable2"), PlainSpeed, 0.03f);
    Press(game, "ShopButton");

    Press(game, "SkinVersion5");
    EXPECT_FALSE(IsShown("BuyButton")) << "it belongs to a later restaurant";
    Press(game, "SkinVersion3");
    Press(game, "BuyButton");
    Press(game, "PetsTab");
    Press(game, "PetVersion1");
    // Kept past the closing of the window on purpose: the reference must then turn false, which
    // shows that the preview was destroyed.
    const auto turntable = game.Find<ShopPopup>("Shop")->Item3DParent;
    EXPECT_LT(glm::length(turntable->Child(0)->LocalPosition()), 0.5f) << "the previewed pet stays on its pedestal";
    Press(game, "BuyButton");
    Press(game, "Close");
    EXPECT_TRUE(game.RunUntil(HasPet));
    EXPECT_FALSE(turntable) << "the preview goes with the window";

    game.KillAndLaunch();
    game.Wait(1s);
    const ShopItem* skin = ShopManager::Instance()->SelectedSkinItem();
    EXPECT_EQ(skin->version, VersionName::Version3);
    // Prices come from the shop's own items, so the sum stays right when they change. It also
    // shows that the restart did not charge or refund anything.
    EXPECT_EQ(Coins(), 100'000 - skin->price - ShopManager::Instance()->SelectedPetItem()->price);
    EXPECT_EQ(StackManager::Existing()->GetCapacity(), plainCapacity + skin->stackCount);
    EXPECT_NE(WornModel(), plainModel);
    EXPECT_TRUE(HasPet());
    EXPECT_NEAR(WalkingSpeed(game, "BurgerTable2"), CowboySpeed, 0.03f);
}

TEST(ShoppingPlay, EachLaterRestaurantGivesItsSkinOnceWithItsFirstAssistant) {
    for (const int restaurant : {2, 3, 4}) {
        SCOPED_TRACE(restaurant);
        // The first assistant in the restaurant's plan. The result of find is used unchecked, so
        // each of these plans must have one.
        const auto& helper = *std::ranges::find(PlanOf(restaurant).blocks, "assistant", &content::Piece::kind);
        // The save is built up to the assistant's parent, with exactly the coins the assistant
        // costs, so walking to it is all that is left to do.
        PlayTest game = OpenRestaurant(SaveUpTo(restaurant, {helper.parent}),
                                       {{"CoinAmount", helper.cost}, {"Builder_" + helper.name + "_Unlocked", 1}});
        game.Walk(helper.name);
        ASSERT_TRUE(game.RunUntil([] { return IsShown("SkinOfferPanel"); }, 20s));

        Press(game, "TryOnButton");
        // The skin offered has twice the restaurant's number: 4, 6 and 8 for restaurants 2, 3 and
        // 4.
        Press(game, fmt::format("SkinVersion{}", 2 * restaurant));
        Press(game, "SelectButton");
        EXPECT_EQ(game.Saved<int>("SelectedSkin"), 2 * restaurant);

        game.KillAndLaunch();
        // The assistant is still there after the restart, but the offer must not come again; 5 s
        // are given for it to show up wrongly.
        EXPECT_FALSE(game.RunUntil([] { return IsShown("SkinOfferPanel"); }, 5s));
    }
}

TEST(ShoppingPlay, ADayOfSkatingIsEarnedKeptAndExpires) {
    for (const char* channel : {"common", AdChannel}) {
        SCOPED_TRACE(channel);
        PlayTest game = OpenOnChannel(channel);
        const auto openBoosts = [&] {
            Press(game, "StoreButton");
            Press(game, "BoostsTab");
        };
        openBoosts();
        Watch(game, "SkateboardButton");
        EXPECT_TRUE(Reads(game, "1/2"));
        // One video of two gives nothing yet, so the speed stays plain.
        EXPECT_EQ(MetaManager::Instance()->PlayerSpeedMultiplier(), 1);
        Watch(game, "SkateboardButton");
        EXPECT_FALSE(IsShown("SkateboardShelf"));

        // The time is changed while the game is not running, and read at the next launch. A day
        // has 86,400 s, so 86,390 used leaves 10 s, and the 12 s wait below sees it run out.
        game.Quit();
        game.Set({{"UserSkateboardActiveTime", 86'390.f}});
        game.Launch();
        openBoosts();
        EXPECT_EQ(MetaManager::Instance()->PlayerSpeedMultiplier(), MetaManager::SpeedMultiplier);
        EXPECT_TRUE(IsShown("SkateboardTimerBox"));
        EXPECT_FALSE(IsShown("SkateboardShelf"));

        EXPECT_TRUE(game.RunUntil([] { return IsShown("SkateboardShelf"); }, 12s));
        EXPECT_FALSE(IsShown("SkateboardTimerBox"));
        // The purchase and the count of videos both go back to 0, so another day takes two new
        // videos.
        EXPECT_EQ(game.Saved<int>("SkBPur"), 0);
        EXPECT_EQ(game.Saved<int>("UserSkateBoardAdCount"), 0);
    }
}

TEST(ShoppingPlay, EveryShelfOfTheStoreGivesWhatItShows) {
    PlayTest game = OpenOnChannel("common");
    Press(game, "StoreButton");
    // The number of videos is both the shelf's number and the presses it takes: Money1Button once
    // for 1000, Money2Button twice for 3000, Money3Button three times for 8000.
    for (int videos = 1; const int coins : {1000, 3000, 8000}) {
        const int before = Coins();
        for (int i = 0; i < videos; ++i) Press(game, fmt::format("Money{}Button", videos));
        // Compared with the coins before this shelf, because the earlier shelves' coins stay in
        // the balance.
        EXPECT_EQ(Coins() - before, coins);
        ++videos;
    }

    Press(game, "BoostsTab");
    for (const auto& [boost, flag] : std::map<std::string, std::string>{
             {"DoubleCapacity", "DCapPur"}, {"CleanBot", "CBPur"}, {"OfflineEarning", "OErPur"}}) {
        // A boost takes two videos, after which it is saved as bought and its shelf disappears.
        for (int i = 0; i < 2; ++i) Press(game, boost + "Button");
        EXPECT_EQ(game.Saved<int>(flag), 1) << boost;
        EXPECT_FALSE(IsShown(boost + "Shelf"));
    }
}

TEST(ShoppingPlay, OnlyAnAdvertisementThatWasWatchedPays) {
    PlayTest game = OpenOnChannel(AdChannel);
    Press(game, "StoreButton");

    // Three ways to earn nothing: a failed video, one that never replies, and one that would
    // succeed but whose placement is not ready.
    for (const char* publisher : {R"({"videoReply": "failure"})", R"({"videoReply": "none"})",
                                  R"({"videoReply": "success", "notReady": ["coin_mfzs"]})"}) {
        game.MergeSettings(fmt::format(R"({{"publisher": {}}})", publisher));
        Watch(game, "Money1Button");
        EXPECT_EQ(Coins(), 0) << publisher;
    }

    // Settings are merged, so the "success" of the last round stays in force and clearing the list
    // is enough to make the next video pay.
    game.MergeSettings(R"({"publisher": {"notReady": []}})");
    // Pressed without Watch, so that the coins can be checked while the video runs and again after
    // it.
    Press(game, "Money1Button");
    EXPECT_EQ(Coins(), 0) << "it is still playing";
    game.Wait(2s);
    EXPECT_EQ(Coins(), 1000);
}

TEST(ShoppingPlay, AReplyAfterTheWindowIsGoneStillCounts) {
    // One video of this pet's count is already saved, so a single further one completes it.
    PlayTest game = OpenOnChannel(AdChannel, {{"PetVersion2AdWatchedCount", 1}});
    game.MergeSettings(R"({"publisher": {"videoSeconds": 4}})");
    const auto askAndLeave = [&](const char* button) {
        Press(game, button);
        Press(game, "Close");
        // Longer than the 4 s video, so the reply arrives when the window that asked for it is
        // already closed.
        game.Wait(5s);
    };

    Press(game, "StoreButton");
    askAndLeave("Money1Button");
    EXPECT_EQ(Coins(), 1000);

    Press(game, "ShopButton");
    Press(game, "PetsTab");
    Press(game, "PetVersion2");
    askAndLeave("WatchButton");
    EXPECT_TRUE(game.RunUntil(HasPet));
}

TEST(ShoppingPlay, TheSpecialOfferReturnsAtThePublishersInterval) {
    PlayTest game;
    // Set before the launch, so the game starts with this interval. The 25 s and 15 s waits below
    // lie on either side of the 20 given here.
    game.MergeSettings(fmt::format(R"({{"publisher": {{"channel": "{}", "switches": {{"jg": "20"}}}}}})", AdChannel));
    game.Set(SaveIn(1));
    game.Launch();
    const auto isOffered = [] { return IsShown("SpecialOffer"); };

    ASSERT_TRUE(game.RunUntil(isOffered, 25s));
    Watch(game);
    EXPECT_EQ(Coins(), 2000);

    // Coming back within 15 s would be too early; the wait after it then lets the offer return.
    EXPECT_FALSE(game.RunUntil(isOffered, 15s));
    ASSERT_TRUE(game.RunUntil(isOffered));
    Press(game, "CollectButton");
    // The second offer is collected without a video and adds 1000 to the 2000 that the watched one
    // gave.
    EXPECT_EQ(Coins(), 3000);
}

}  // namespace
}  // namespace test

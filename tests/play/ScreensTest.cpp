/*
 * Plays the game through its screens by tapping objects by name, letting game time pass, and then
 * reading panels, coins and saved values. A test starts from a chosen save and works on a running
 * game; the singletons behind the widgets are asked for through Instance(), and several tests
 * relaunch the game to see what was stored. The waits matter, because panels, fades and queued
 * popups need frames to come and go before the next tap or check. Until the free upgrade is taken
 * the upgrade panel cannot be closed, so tests that need to leave it go through TakeFreeUpgrade
 * first.
 */
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/UIManager.h"
#include "engine/ui/Fonts.h"
#include "play/Panels.h"
#include "player/StackManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "progression/upgrades/UpgradeRows.h"

namespace test {
namespace {

using namespace game;
using playtest::IsReachable;

Ref<UIManager> Hud() { return UIManager::Instance(); }
bool IsOpen(Ref<Object> panel) { return panel->ActiveInHierarchy(); }

// Expects a save in which the free upgrade is still to be had. Taking it also closes the panel, so
// the caller gets back an unobstructed screen and must tap UpgradeButton again to buy more.
void TakeFreeUpgrade(PlayTest& game) {
    game.Tap("UpgradeButton");
    game.Wait(0.5s);
    game.Tap("FreeUpgradeButton");
    game.Wait(1s);
}

TEST(UpgradeScreen, TheFreeUpgradeIsTheOnlyWayOutAndComesOnce) {
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 500}});
    game.Tap("UpgradeButton");
    game.Wait(0.5s);
    const auto panel = UpgradePanel::Instance();
    // While the free offer stands, neither buying a stat nor closing the panel may work, which
    // leaves the free button as the one thing to tap.
    EXPECT_FALSE(IsReachable(game.Find("PlayerUpgradeSpeed")));
    EXPECT_FALSE(panel->closeButton->interactable);

    game.Tap("FreeUpgradeButton");
    EXPECT_FALSE(IsOpen(Hud()->upgradePanel));
    // The gift raises the stack level to 2 and costs nothing: the 500 coins of the save are still
    // there.
    EXPECT_EQ(panel->playerUpgradeManager->StackLevel(), 2);
    EXPECT_EQ(GameManager::Instance()->CoinAmount(), 500);

    game.Tap("UpgradeButton");
    EXPECT_FALSE(IsOpen(panel->freeBox));
}

TEST(UpgradeScreen, EveryStatIsBoughtWithCoinsAndWithAnAdvertisement) {
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 1'000'000}});
    TakeFreeUpgrade(game);
    game.Tap("UpgradeButton");
    game.Wait(0.5s);

    const auto panel = UpgradePanel::Instance();
    // Ties a tab to the row it shows and to the model that keeps the levels and prices. The models
    // are held by their common type, so one loop can buy from all four tabs.
    const std::tuple<const char*, Ref<UpgradeRow>, Ref<UpgradeModel>> tabs[] = {
        {"PlayerTab", panel->playerUpgradeRow, panel->playerUpgradeManager},
        {"CleanerTab", panel->cleanersUpgradeRow, CleanersUpgradeManager::Instance()},
        {"CustomerTab", panel->customersUpgradeRow, CustomersUpgradeManager::Instance()},
        {"CleanBotTab", panel->cleanBotUpgradeRow, CleanBotUpgradeManager::Instance()},
    };
    for (const auto& [tab, row, model] : tabs) {
        game.Tap(tab);
        for (const StatWidgets& stat : row->Stats()) {
            SCOPED_TRACE(stat.offer);
            const int level = model->Level(stat.stat);
            // Worked out before the tap, since the price is asked for the level of the moment and
            // may differ once one is bought. The advertisement must cost no coins, so this one
            // figure holds after both taps.
            const float left = GameManager::Instance()->CoinAmount() - static_cast<float>(model->Cost(stat.stat));
            game.Tap(stat.offer);
            // The advertisement's button is named after the coin button with "Ad" added.
            game.Tap(stat.offer + std::string("Ad"));
            EXPECT_EQ(GameManager::Instance()->CoinAmount(), left);
            // Two levels were gained, one by each tap: a stat that stood at 1 must now read 3
            // before the slash.
            EXPECT_EQ(stat.level->text, fmt::format("{}/{}", level + 2, model->MaxLevel(stat.stat)));
        }
    }
    game.Tap("Close");
    EXPECT_FALSE(IsOpen(Hud()->upgradePanel));
    // The free level, one for coins and one for an advertisement: 3 + 2 for each of four levels.
    EXPECT_EQ(StackManager::Instance()->GetCapacity(), 11);
}

TEST(UpgradeScreen, ARobotLevelBeyondItsPriceListReadsAsItIs) {
    // Restaurant 1 lists nine prices of active time, which make level 10 the most.
    PlayTest game = OpenRestaurant(1, {{"Restaurant1Player-STK", 2}, {"Restaurant1_CleanBot-ACTIM", 15}});
    // The save already holds stack level 2, the level the free upgrade gives, so the tabs are
    // pressed without TakeFreeUpgrade.
    Press(game, "UpgradeButton");
    Press(game, "CleanBotTab");

    // The saved level 15 is above the maximum of 10 and must be shown as saved, not cut down to
    // "10/10".
    EXPECT_TRUE(Reads(game, "15/10"));
    EXPECT_EQ(UpgradePanel::Instance()->cleanBotUpgradeRow->txtActiveTimeLevel->text, "15/10");
    // At or past the maximum there is no level left to sell, so the advertisement's button must be
    // out of reach.
    EXPECT_FALSE(IsReachable(game.Find("CleanBotUpgradeActiveTimeAd")));
}

TEST(SettingsScreen, EachSwitchIsSavedAndShownAtTheNextLaunch) {
    PlayTest game = OpenRestaurant(1);
    for (const auto& [name, key] : {std::pair("SoundSwitch", "SET_SFX"), std::pair("MusicSwitch", "SET_MUS"),
                                    std::pair("VibrationSwitch", "SET_VIB")}) {
        SCOPED_TRACE(name);
        // A switch counts as on when its knob lies at a positive x. The row is looked up at every
        // call, because the relaunch between the two checks builds the screen anew.
        const auto knobIsOn = [&, row = name] { return game.Find(row)->FindDescendant("Knob")->LocalPosition().x > 0; };
        game.Tap("SettingsButton");
        EXPECT_TRUE(knobIsOn());
        game.Tap(name);
        // The game is killed with the panel still open, so the value must have been stored by the
        // tap and not by closing the panel.
        game.KillAndLaunch();

        EXPECT_EQ(game.Saved<int>(key), 0);
        game.Tap("SettingsButton");
        EXPECT_FALSE(knobIsOn());
        // Clears the screen for the next switch, whose round begins by tapping SettingsButton
        // again.
        game.Tap("Close");
    }
}

TEST(MapScreen, OnlyOpenRestaurantsHaveACardAndCanBeTravelledTo) {
    PlayTest game = OpenRestaurant(1, {{"Restaurant2_ULCK", 1}});
    EXPECT_TRUE(IsOpen(Hud()->mapHint->Owner()));
    Hud()->OpenMap(true);
    // Finds the lock afresh at each call, so it can be used for any place number that has a map
    // object.
    const auto lockOf = [&](int place) { return game.Find(fmt::format("MapPlace{}", place))->FindChild("Lock"); };
    EXPECT_FALSE(IsOpen(lockOf(1)));
    EXPECT_FALSE(IsOpen(lockOf(2))) << "unlocked, though never entered";
    EXPECT_TRUE(IsOpen(lockOf(3)));
    game.Tap("MapPlace3");
    EXPECT_FALSE(IsOpen(game.Find("Restaurant3Card")));

    game.Tap("MapPlace1");
    game.Wait(0.5s);
    game.Tap("GoButton");
    // Restaurant 1 is where the player already is, so confirming the trip just has to put the
    // panel away. The real journey follows with place 2.
    EXPECT_FALSE(IsOpen(Hud()->taxiPanel));

    Hud()->OpenMap(true);
    game.Tap("MapPlace2");
    game.Wait(0.5s);
    game.Tap("GoButton");
    // Short enough to land in the middle of the fade; the 2 s wait further down then lets the
    // journey finish.
    game.Wait(0.2s);
    EXPECT_FALSE(IsReachable(game.Find("MapPlace1"))) << "The fade should take the touches";
    game.Wait(2s);
    EXPECT_EQ(GameManager::Instance()->CurrentArea(), RestaurantName::Restaurant2);
    EXPECT_FALSE(IsOpen(Loader::Instance()->fadePanel->Owner()));
    // A fade panel left active would go on taking the touches, so a button beneath it is tried as
    // well.
    EXPECT_TRUE(IsReachable(game.Find("SettingsButton")));
}

TEST(QuitScreen, TheBackKeyAsksOverAnyPanelBeforeQuitting) {
    PlayTest game = OpenRestaurant(1);
    game.Tap("StoreButton");
    // The store is open at this point, and the question must still come up above it, or
    // KeepPlayingButton could not be tapped.
    game.Key(Key::Back);
    game.Tap("KeepPlayingButton");
    EXPECT_FALSE(IsOpen(Hud()->KestQuitGamePanel));

    // Asked a second time, to show that declining once does not use the question up.
    game.Key(Key::Back);
    game.Tap("QuitButton");
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsRunning(); }));
}

TEST(CharacterScreen, TheFirstLaunchAloneOffersTheChoice) {
    // Launched without any save, unlike the other tests here, because the choice belongs to a
    // player with no history.
    PlayTest game;
    game.Launch();
    game.Tap("GirlButton");
    EXPECT_EQ(game.Saved<int>("SelectedSkin"), 1);
    game.KillAndLaunch();
    EXPECT_TRUE(playtest::ObjectsNamed("GirlButton").empty());
}

TEST(DeveloperScreens, WorkWhenOpened) {
    // Starting from 0 coins makes the saved amount after one tap exactly 1000.
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 0}});
    Hud()->ShowDebugPanel();
    game.Tap("Add1KCoins");
    game.Tap("SaveDeviceIdButton");
    game.Tap("Close");
    EXPECT_EQ(game.Saved<int>("CoinAmount"), 1000);
    EXPECT_EQ(game.Saved<std::string>("DeviceID").size(), 32u);

    // Goes to restaurant 3 although this save does not unlock it; the map's test shows its lock
    // closed for a similar save.
    Hud()->OnAllSceneButtonClicked();
    game.Tap("Area3Button");
    game.Wait(2s);
    EXPECT_EQ(GameManager::Instance()->CurrentArea(), RestaurantName::Restaurant3);
}

TEST(PopupQueue, AWaitingRequestFollowsTheMapAndTheOthersTakeTurns) {
    PlayTest game = OpenRestaurant(1);
    Hud()->OpenMap(true);
    // Both requests are made while the map covers the screen. The clean bot's panel has to hold
    // back for as long as the map is open, here 2 s, and appear within 2 s of its closing.
    Hud()->ShowOfflineEarningPanel();
    Hud()->ShowCleanBotPanel();
    game.Wait(2s);
    EXPECT_FALSE(IsOpen(Hud()->cleanBotPanel));

    game.Tap("Close");
    ASSERT_TRUE(game.RunUntil([] { return IsOpen(Hud()->cleanBotPanel); }, 2s));
    Hud()->ShowTicketPanel();
    // The ticket's object can be found as soon as it is requested, though it is not yet active;
    // at(0) throws if there is none.
    const auto ticket = playtest::ObjectsWith("TicketPanel").at(0);
    game.Wait(3s);
    EXPECT_FALSE(IsOpen(ticket));

    // Declining frees the screen, and the ticket that waited behind the clean bot's panel takes
    // its turn.
    game.Tap("Decline");
    EXPECT_TRUE(game.RunUntil([&] { return IsOpen(ticket); }, 2s));
    EXPECT_FALSE(Hud()->IsQueued(Hud()->offlineEarningPanel));
}

TEST(Hud, FlyingIconsRemoveThemselves) {
    PlayTest game = OpenRestaurant(1);
    const auto countIcons = [] {
        return std::ranges::count_if(playtest::AllObjects(), [](auto o) { return o->name.starts_with("Flying"); });
    };
    Hud()->UIIncomeEffect(20);
    Hud()->UIGemEffect(10);
    Hud()->UIGetStarEffect(5);
    Hud()->UITicketEffect(1);
    // Counted before any frame runs, so the icons must exist at once: 20 + 10 + 5 + 1 = 36.
    EXPECT_EQ(countIcons(), 36);
    // Called after the count, so its icons are not part of the 36, yet they too must be gone 3 s
    // later.
    Hud()->UIVideoMoneyEffect();
    game.Wait(3s);
    EXPECT_EQ(countIcons(), 0);
}

TEST(Hud, EveryButtonOpensItsPanelAndEveryPanelClosesOnAnyScreen) {
    const std::pair<const char*, const char*> buttons[] = {
        {"UpgradeButton", "UpgradePanel"},   {"ShopButton", "ShopPopup"},
        {"StoreButton", "StorePopup"},       {"QuestButton", "DailyQuestPanel"},
        {"SettingsButton", "SettingsPanel"}, {"DailyRewardButton", "DailyRewardPopup"},
    };
    // Three upright screens of different proportions and one lying on its side; a new game is
    // started for each.
    for (const IVec2& screen : {IVec2(1080, 1920), IVec2(1080, 2400), IVec2(1536, 2048), IVec2(1280, 720)}) {
        PlayTest game({.screenSize = screen});
        game.Set(SaveIn(1));
        game.Launch();
        game.Wait(2s);
        // Without this the upgrade panel, first in the list, would refuse to close and block the
        // buttons after it.
        TakeFreeUpgrade(game);
        for (const auto& [button, panel] : buttons) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", button, screen.x, screen.y));
            // Searches again at every call and accepts any open object of that type, so a panel
            // may be created or destroyed between the checks.
            const auto isShown = [type = panel] { return std::ranges::any_of(playtest::ObjectsWith(type), IsOpen); };
            game.Tap(button);
            game.Wait(2s);
            EXPECT_TRUE(isShown());
            game.Tap("Close");
            game.Wait(1s);
            EXPECT_FALSE(isShown());
        }
        game.Tap("ZoomButton");
        game.Wait(1s);
        EXPECT_EQ(Hud()->zoomImage->sprite, Hud()->zoomIn);
    }
}

TEST(Hud, TheFindsCounterStandsBesideTheMapsHintAndATimerNotUnderThem) {
    // Something found before, a day of skating and a next restaurant to go to.
    PlayTest game = OpenRestaurant(SaveIn(2), {{"LostObjectFound", 1}, {"CoinAmount", 2000}, {"SkBPur", 1}});
    game.Wait(2s);
    // The counter is measured by the box around its text, hence the parent.
    const std::vector<Ref<Object>> shown{Hud()->lostObjectText->Owner()->Parent(), Hud()->mapHint->Owner(),
                                         Hud()->skateboardTimerBox};
    std::vector<UIArea> areas;
    for (const Ref<Object>& widget : shown) {
        ASSERT_TRUE(widget->ActiveInHierarchy()) << widget->name;
        areas.push_back(playtest::ScreenArea(widget).value());
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        // Starting j after i compares every pair once: 0 with 1, 0 with 2, 1 with 2.
        for (size_t j = i + 1; j < areas.size(); ++j) {
            EXPECT_TRUE(areas[i].Within(areas[j]).IsEmpty()) << shown[i]->name << " over " << shown[j]->name;
        }
    }
}

TEST(Hud, NoTextOfAnyRestaurantLacksAGlyph) {
    Fonts fonts;
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        PlayTest game = OpenRestaurant(restaurant);
        const auto hud = Hud();
        // Panels write some of their texts only when they are shown.
        for (const Template& source :
             {hud->shopPrefab, hud->storePrefab, hud->specialOfferPanel, hud->characterSelectionPanel, hud->ticketPanel,
              hud->skateboardPurchasePanel, hud->doubleCapacityPurchasePanel, hud->cleanBotPurchasePanel}) {
            // Copies the templates straight under the panels instead of asking the HUD to show
            // them, so that all are up together and none waits its turn.
            Instantiate(source, hud->panels)->SetActive(true);
        }
        for (const Ref<Object>& panel : {hud->upgradePanel, hud->taxiPanel, hud->settingsPanel}) panel->SetActive(true);
        hud->ShowDailyQuestPanel();
        // Gives the panels just activated time to write their texts before they are read.
        game.Frames(2);

        for (const Ref<Object>& object : playtest::ObjectsWith("Text")) {
            EXPECT_EQ(fonts.MissingGlyphs(object->Get<Text>()->text), "") << object->name;
        }
    }
}

}  // namespace
}  // namespace test

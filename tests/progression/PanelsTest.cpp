/*
 * Exercises the smaller panels and interface effects: settings, the map card, the device ID, a
 * popup that opens by proximity, shaking and typed text. The panel tests run in a restaurant whose
 * loader also has audio and offline earnings. The last two need no game and use a plain TestWorld
 * with a single component. Delays are probed in the middle of an effect as well as after it.
 */
#include "core/AudioManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/physics/Collider.h"
#include "platform/bridge/KestGameModule.h"
#include "progression/ProgressionTest.h"
#include "progression/panels/AreaReportPanel.h"
#include "progression/panels/DebugPanel.h"
#include "progression/panels/LetterByLetterText.h"
#include "progression/panels/SettingsPanel.h"
#include "progression/panels/UIPopupOpener.h"
#include "progression/panels/UIShake.h"
#include "progression/retention/OfflineEarningManager.h"

namespace test {
namespace {

using namespace game;

class Panels : public ProgressionTest {
protected:
    void FurnishLoader(Ref<Object> root) override {
        Add<AudioManager>(root);
        Add<OfflineEarningManager>(root);
    }
};

TEST_F(Panels, SettingsShowAndSaveTheSwitches) {
    // The channel decides whether the button for more OPPO games is part of the window.
    services.bridge.channel = "OPPO";
    Launch({{"SET_SFX", 0}});
    const auto settings = Panel("Settings")->Add<SettingsPanel>();
    const Ref<Object> window = settings->Owner();
    settings->handleSfx = Add<Image>(window)->Get<UIRect>();
    settings->emailTxt = Add<Text>(window);
    settings->btnOppoMore = window->AddChild("More");
    // Shown only after its parts are attached, because opening is what puts the switches in place
    // and registers the window as a secondary popup.
    window->SetActive(true);

    // The handle stands at -50 for off and at 50 for on. Here it shows the saved 0, and after the
    // click it needs a moment to slide across.
    EXPECT_EQ(settings->handleSfx->AnchoredPosition().x, -50);
    EXPECT_FALSE(IsShown(settings->emailTxt));
    EXPECT_TRUE(settings->btnOppoMore->ActiveSelf());
    EXPECT_TRUE(KestGameModule::Instance()->SecondaryPopupHashSet.Contains(window));

    settings->OnSFXButtonClicked();
    world->Wait(0.3);
    EXPECT_EQ(settings->handleSfx->AnchoredPosition().x, 50);
    EXPECT_EQ(Prefs::GetInt("SET_SFX"), 1);

    // Closing must take the window out of the set again, or it would still count as open.
    settings->OnCloseSettingsButtonClicked();
    EXPECT_TRUE(KestGameModule::Instance()->SecondaryPopupHashSet.Empty());
}

TEST_F(Panels, AMapCardTravelsOnlyToAnOpenRestaurant) {
    Launch();
    const auto card = Spawn("Card")->Add<AreaReportPanel>();
    card->areaName = RestaurantName::Restaurant2;
    card->OnGoButtonClicked();
    world->Wait(1);
    // This key is written on departure, so its absence shows that the click on a locked restaurant
    // did nothing at all.
    EXPECT_FALSE(Prefs::Has("Restaurant1_Comp"));

    PlayerPrefsManager::SetRestaurantUnlocked(RestaurantName::Restaurant2);
    card->OnGoButtonClicked();
    world->Wait(1);
    EXPECT_EQ(Prefs::GetInt("Restaurant1_Comp"), 1);
    EXPECT_EQ(Game()->CurrentArea(), RestaurantName::Restaurant2);
}

TEST_F(Panels, ASavedDeviceIdWinsOverTheDevices) {
    services.bridge.answers["getString"] = std::string("abc");
    Launch();
    // The ID is computed from the device's answer and is not the answer itself. An ID set by hand
    // is returned unchanged.
    EXPECT_EQ(DebugPanel::DeviceID(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(services.bridge.CallsOf("getString"), std::vector<std::string>{R"(getString(null, "android_id"))"});
    DebugPanel::SetDeviceID("mine");
    EXPECT_EQ(DebugPanel::DeviceID(), "mine");
}

TEST_F(Panels, ComingBackToAnOpenerCancelsItsShrinking) {
    Launch();
    const auto opener = Panel("Opener")->Add<UIPopupOpener>();
    opener->ui = Spawn("Menu");
    opener->Owner()->Add<BoxCollider>()->isTrigger = true;
    opener->SetActive(true);
    // Moves the opener instead of the player: x = 0 is within reach and x = 10 is not.
    const auto standAt = [&](float x, double seconds) {
        opener->Owner()->SetPosition({x, 0, 0});
        world->Wait(seconds);
    };

    standAt(0, 0.5);
    // Too short for the menu to finish shrinking. On the return the old shrinking must not run on,
    // as it would hide the menu or leave it below full size.
    standAt(10, 0.1);
    standAt(0, 0.5);
    EXPECT_TRUE(opener->ui->ActiveSelf());
    EXPECT_EQ(opener->ui->LocalScale(), Vec3(1));
    standAt(10, 0.5);
    EXPECT_FALSE(opener->ui->ActiveSelf());
}

TEST(Widgets, AStoppedShakeFinishesItsBurstAndComesToRest) {
    TestWorld world;
    const auto shake = Spawn("Box")->Add<UIShake>();
    const auto isAway = [&] { return shake->Owner()->LocalPosition() != Vec3(0); };
    shake->StartShake();
    // Stopped in the same frame, yet the burst already begun plays out: the box is still displaced
    // after 0.4 s and at rest by 0.6 s. No further burst may follow.
    shake->StopShake();
    world.Wait(0.4);
    EXPECT_TRUE(isAway());
    world.Wait(0.2);
    EXPECT_FALSE(world.RunUntil(isAway, 3));
}

TEST(Widgets, TheTypewriterNeverSplitsALetter) {
    TestWorld world;
    const auto label = Spawn("Label")->Add<Text>();
    // The middle letter takes three bytes in UTF-8, so typing byte by byte would show broken text
    // on the way.
    label->text = "a你b";
    label->Owner()->Add<LetterByLetterText>();
    world.Frames();
    for (const char* typed : {"a", "a你", "a你b"}) {
        // Letters come every 0.1 s. Waiting half a step before and after each check reads the
        // label midway between two letters.
        world.Wait(0.05);
        EXPECT_EQ(label->text, typed);
        world.Wait(0.05);
    }
}

}  // namespace
}  // namespace test

/*
 * Drives the HUD's popup queue through a running restaurant: panels open one at a time, and the
 * next waits until the open one is hidden. Tests hide or destroy panels by hand where a player
 * would close them. The waits leave room for the queue to notice, so shortening them can make a
 * check run too early.
 */
#include "core/BareRestaurant.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestGameModule.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"

namespace test {
namespace {

using namespace game;

using Popups = BareRestaurant;

TEST_F(Popups, OpenOneAfterTheOther) {
    Launch();
    const Ref<Object> first = Panel("First"), gone = Panel("Gone"), second = Panel("Second");
    for (const Ref<Object>& panel : {first, gone, second}) Hud()->AddToPopupQ({panel, false});
    // A panel that dies while queued must be passed over, or the second would never get its turn.
    Destroy(gone);
    world->Wait(3);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(Hud()->HasPopup());

    first->SetActive(false);
    world->Wait(1.6);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());

    second->SetActive(false);
    world->Wait(1.1);
    EXPECT_FALSE(Hud()->HasPopup());
}

TEST_F(Popups, VitalOnesWaitWhileOthersAreDropped) {
    Launch();
    const auto module = KestGameModule::Instance();
    const Ref<Object> store = Spawn("Store");
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { on ? module->InitFullPopupHashSet.Add(store) : module->InitFullPopupHashSet.Remove(store); },
        [&](bool on) { on ? module->ActiveFullPopupHashSet.Add(store) : module->ActiveFullPopupHashSet.Remove(store); },
        [](bool on) { MetaManager::Instance()->SetIsInvestorActive(on); },
    };
    const auto hud = Hud();
    // The array's order is the order in which the panels are requested below, and so the order in
    // which they must open.
    const Ref<Object> vital[] = {hud->dayFinishPanel = Panel("Dusk"), hud->dayStartPanel = Panel("Dawn"),
                                 hud->cleanBotPanel = Panel("Robot")};
    hud->offlineEarningPanel = Panel("Offline");

    for (const auto& obstruct : obstacles) {
        obstruct(true);
        // Requested first, so if it were kept it would open ahead of the others and hold them up,
        // as nothing here hides it.
        hud->ShowOfflineEarningPanel();
        hud->ShowDayFinishPanel();
        // The repeated request must not queue the panel twice: a second opening would keep the
        // next one from showing within its 2 s.
        hud->ShowDayFinishPanel();
        hud->ShowDayStartPanel();
        hud->ShowCleanBotPanel();
        world->Wait(2);
        EXPECT_FALSE(hud->dayFinishPanel->ActiveSelf());

        obstruct(false);
        for (const Ref<Object>& panel : vital) {
            ASSERT_TRUE(world->RunUntil([&] { return panel->ActiveSelf(); }, 2)) << panel->name;
            panel->SetActive(false);
        }
        world->Wait(2);
        EXPECT_FALSE(hud->HasPopup());
    }
}

TEST_F(Popups, WaitForTheCameraAndBringTheBannerBack) {
    Launch();
    const Ref<Object> panel = Panel("Panel");
    // The camera's stop of 3 s holds the queue back: the panel is still hidden at 3 s and open by
    // 5 s.
    ZoomManager::Instance()->SetPauseTime(3);
    ZoomManager::Instance()->zoomArray.push_back(Spawn("Sight"));
    Hud()->AddToPopupQ({panel, false});
    KestGameModule::Instance()->SecondaryPopupHashSet.Add(panel);
    world->Wait(3);
    EXPECT_FALSE(panel->ActiveSelf());
    world->Wait(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(KestAdsManager::Instance()->isBannerAdActive);

    // Destroyed without being hidden or taken out of the set, so an entry for a dead object must
    // not keep the banner away.
    Destroy(panel);
    world->Wait(0.6);
    EXPECT_TRUE(KestAdsManager::Instance()->isBannerAdActive);
}

}  // namespace
}  // namespace test

/*
 * Starts the game at a saved tutorial step and checks how it moves on, also after a relaunch that
 * plays the part of a kill. The fixture wires the manager, its trigger and the skin offer, while
 * milestoneReached stays with the test across launches and releases the steps that wait for
 * progress.
 */
#include "engine/physics/Collider.h"
#include "progression/ProgressionTest.h"
#include "progression/shop/SkinOfferPanel.h"
#include "progression/tutorial/TutorialCollider.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/building/Block.h"

namespace test {
namespace {

using namespace game;

class Tutorial : public ProgressionTest {
protected:
    Ref<TutorialManager> tutorial;
    Ref<SkinOfferPanel> skinOffer;
    bool milestoneReached = false;

    void FurnishRestaurant(Ref<Object> root) override {
        tutorial = Add<TutorialManager>(root);
        tutorial->cashier = root->AddChild("Cashier")->Add<Block>();
        // Both conditions read the flag through this, so a test can change it while the game runs.
        tutorial->upgradePanelTutIsDue = tutorial->skinTutIsDue = [this] { return milestoneReached; };

        const auto trigger = AddHidden<TutorialCollider>(root);
        trigger->Owner()->Add<BoxCollider>()->isTrigger = true;
        trigger->destroyOnPlayerEnter = true;
        trigger->minTutorialStep = TutorialStep::UseBin;
        tutorial->trashBinTutCollider = trigger->Owner();

        const auto hud = root->GetInChildren<UIManager>(Hidden::Include);
        hud->skinOfferPanel = skinOffer = AddHidden<SkinOfferPanel>(root);
        hud->leftButtons = root->AddChild("Buttons");
    }
};

TEST_F(Tutorial, HidesTheButtonsOnlyAtItsBeginning) {
    // The buttons are hidden at step 3 and shown at step 5.
    for (const int step : {3, 5}) {
        Launch({{"TutStep", step}});
        EXPECT_EQ(Hud()->leftButtons->ActiveSelf(), step > 3);
    }
}

TEST_F(Tutorial, ATriggerEndsExactlyOneStep) {
    Launch({{"TutStep", TutorialStep::UseBin}});
    world->Wait(2);
    EXPECT_EQ(Prefs::GetInt("TutStep"), TutorialStep::WashTable);
    // The trigger destroys its object when the player enters, and a Ref to a destroyed object
    // tests false.
    EXPECT_FALSE(tutorial->trashBinTutCollider);
}

TEST_F(Tutorial, AKillBeforeTheCashierAppearsDoesNotLoseIt) {
    Launch({{"TutStep", TutorialStep::RevealCashier}});
    world->Wait(2);
    EXPECT_FALSE(tutorial->cashier->IsBuilderUnlocked());

    // Launch without values keeps what the last run saved, so the interrupted step must start
    // over.
    Launch();
    world->Wait(2);
    EXPECT_TRUE(tutorial->cashier->IsBuilderUnlocked());
    EXPECT_EQ(tutorial->Step(), TutorialStep::AwaitUpgrades);

    milestoneReached = true;
    world->Wait(2);
    EXPECT_EQ(tutorial->Step(), TutorialStep::FreeUpgrade);
}

TEST_F(Tutorial, TheSkinOfferComesBackAfterAKill) {
    milestoneReached = true;
    Launch({{"TutStep", TutorialStep::AwaitSkin}});
    ASSERT_TRUE(world->RunUntil([this] { return IsShown(skinOffer); }));

    // The offer was shown but not answered, so its step must not count as done.
    Launch();
    ASSERT_TRUE(world->RunUntil([this] { return IsShown(skinOffer); }));
    skinOffer->OnBtnFreeTutorialClicked();
    world->Wait(2);
    EXPECT_EQ(tutorial->Step(), TutorialStep::Finished);
}

}  // namespace
}  // namespace test
